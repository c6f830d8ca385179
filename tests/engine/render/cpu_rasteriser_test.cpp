#include "engine/render/cpu_rasteriser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Vertex = CpuRasteriser::Vertex;
using std::uint32_t;

struct Point {
  float x = 0, y = 0;
};

/// Premultiplied 0xAARRGGBB from its channels.
constexpr uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

/// Channel `shift` of a pixel.
int At(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 255); }

struct Texture {
  int width = 0, height = 0;
  std::vector<uint32_t> texels;
  CpuRasteriser::Pixels Pixels() { return {texels.data(), width, width, height}; }
};

Texture White() { return {1, 1, {0xffffffffu}}; }

/// Texels that differ from one another, some clear, some half clear.
Texture Noise(int width, int height) {
  Texture texture{width, height, {}};
  uint32_t seed = 12345;
  for (int i = 0; i < width * height; ++i) {
    seed = seed * 1103515245 + 12345;
    const uint32_t alpha = (seed >> 8) % 3 == 0 ? 0 : (seed >> 8) % 3 == 1 ? 255 : 90 + (seed >> 20) % 100;
    const auto channel = [&](int shift) { return (seed >> shift) % (alpha + 1); };
    texture.texels.push_back(Argb(alpha, channel(3), channel(11), channel(19)));
  }
  return texture;
}

/// A picture, its pixels counted up from the bottom, and calls to draw into it.
class Frame {
 public:
  Frame(int width, int height, uint32_t background = 0)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, background) {}

  uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(height - 1 - y) * width + x]; }
  CpuRasteriser::Target Target() { return {{pixels.data(), width, width, height}, true}; }

  /// Opens a call with the texture, whose shapes follow.
  CpuRasteriser::Call& Begin(Texture& texture, bool isNearest = false, bool blends = true) {
    CpuRasteriser::Call& call = calls.emplace_back();
    call.texture = texture.Pixels();
    call.isNearest = isNearest;
    call.blends = blends;
    call.viewport = call.scissor = {0, 0, width, height};
    call.first = static_cast<int>(vertices.size());
    call.isFourCorners = isFourCorners;
    return call;
  }
  /// A quad as the batcher sends it, corners 0 1 2, 0 2 3, in pixels, with texel coordinates at its corners.
  void Quad(const std::array<Point, 4>& corners, const std::array<Point, 4>& uv,
            uint32_t colour = 0xffffffffu) {
    if (calls.back().isFourCorners) {
      for (int i : {0, 1, 2, 3}) Add(corners[i], uv[i], colour);
    } else {
      for (int i : {0, 1, 2, 0, 2, 3}) Add(corners[i], uv[i], colour);
    }
  }
  /// An upright quad over the whole texture.
  void Rectangle(float left, float bottom, float right, float top, uint32_t colour = 0xffffffffu) {
    Quad({{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
         colour);
  }
  void Triangle(Point a, Point b, Point c, uint32_t colour = 0xffffffffu) {
    calls.back().isFourCorners = false;
    Add(a, {}, colour);
    Add(b, {}, colour);
    Add(c, {}, colour);
  }
  CpuRasteriser::Effects& Effects() {
    CpuRasteriser::Effects& effects = _effects.emplace_back();
    calls.back().effects = &effects;
    return effects;
  }

  void Draw(CpuRasteriser& rasteriser, const std::vector<PixelBox>& boxes, int threads = 1) {
    rasteriser.Draw(vertices, {}, calls, Target(), boxes, threads);
  }
  void Draw(CpuRasteriser& rasteriser) { Draw(rasteriser, {PixelBox{0, 0, width, height}}); }

  int width, height;
  /// Quads go as their four corners, else as six vertices.
  bool isFourCorners = false;
  std::vector<uint32_t> pixels;
  std::vector<Vertex> vertices;
  std::vector<CpuRasteriser::Call> calls;

 private:
  void Add(Point at, Point uv, uint32_t colour) {
    const auto channel = [&](int shift) { return static_cast<float>(colour >> shift & 255) / 255; };
    vertices.push_back({{at.x * 2 / static_cast<float>(width) - 1, at.y * 2 / static_cast<float>(height) - 1},
                        {uv.x, uv.y},
                        {channel(16), channel(8), channel(0), channel(24)}});
    calls.back().count = static_cast<int>(vertices.size()) - calls.back().first;
  }

  std::deque<CpuRasteriser::Effects> _effects;
};

/// Adds 1 to each channel of every pixel that a shape covers, whatever lies beneath it.
constexpr uint32_t kOnce = Argb(0, 1, 1, 1);

/// Fails unless every pixel whose centre is inside `inside` is covered once, every other pixel never, except
/// those whose centres lie on the union's outline, which are covered at most once.
void ExpectOnce(const Frame& frame, const std::function<int(float, float)>& inside, const std::string& what) {
  int wrong = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const int count = At(frame.Pixel(x, y), 0);
      const int expected = inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      if (expected >= 0 ? count != expected : count > 1) {
        if (++wrong < 5)
          ADD_FAILURE() << what << ": pixel " << x << ", " << y << " covered " << count << " times";
      }
    }
  }
  EXPECT_EQ(wrong, 0) << what;
}

TEST(CpuRasteriser, ShapesThatShareEdgesCoverEachPixelOnce) {
  Texture white = White();
  CpuRasteriser rasteriser(0);
  {
    // A strip of tiles between pixels, and one whose edges go through pixel centres.
    for (const float offset : {0.3f, 0.5f}) {
      Frame frame(64, 64);
      frame.Begin(white);
      for (int i = 0; i < 7; ++i) {
        const float left = 3 + offset + static_cast<float>(i) * 7.25f;
        frame.Rectangle(left, 5 + offset, left + 7.25f, 20.75f, kOnce);
      }
      frame.Draw(rasteriser);
      const float right = 3 + offset + 7 * 7.25f;
      ExpectOnce(
          frame,
          [&](float x, float y) {
            const bool isInside = x > 3 + offset && x < right && y > 5 + offset && y < 20.75f;
            const bool isOnEdge = x == 3 + offset || x == right || y == 5 + offset || y == 20.75f;
            return isOnEdge ? -1 : isInside;
          },
          "strip at " + std::to_string(offset));
    }
  }
  {
    // A fan of triangles about a point between pixels, corners on a circle: each pair is one convex shape.
    Frame frame(64, 64);
    frame.Begin(white);
    const Point centre{31.3f, 30.7f};
    constexpr int kSpokes = 13;
    std::vector<Point> rim;
    for (int i = 0; i <= kSpokes; ++i) {
      const double angle = 2 * M_PI * (i % kSpokes) / kSpokes;
      rim.push_back({centre.x + static_cast<float>(25 * std::cos(angle)),
                     centre.y + static_cast<float>(25 * std::sin(angle))});
    }
    for (int i = 0; i < kSpokes; ++i) frame.Triangle(centre, rim[i], rim[i + 1], kOnce);
    frame.Draw(rasteriser);
    // Every pixel well inside the polygon once, none outside the circle.
    ExpectOnce(
        frame,
        [&](float x, float y) {
          const float distance = std::hypot(x - centre.x, y - centre.y);
          return distance < 23.5f ? 1 : distance > 25 ? 0 : -1;
        },
        "fan");
  }
  {
    // Turned pictures that meet, a grid of quads with shared corners between pixels.
    Frame frame(64, 64);
    frame.Begin(white);
    const auto corner = [](int i, int j) {
      return Point{10.1f + static_cast<float>(i) * 9.3f + static_cast<float>(j) * 2.7f,
                   10.2f - static_cast<float>(i) * 2.1f + static_cast<float>(j) * 10.4f};
    };
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        frame.Quad({corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)},
                   {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, kOnce);
      }
    }
    frame.Draw(rasteriser);
    int twice = 0, covered = 0;
    for (const uint32_t pixel : frame.pixels) {
      twice += At(pixel, 0) > 1;
      covered += At(pixel, 0) == 1;
    }
    EXPECT_EQ(twice, 0);
    // The grid's area, 4 x 4 cells of |(9.3, -2.1) x (2.7, 10.4)| = 102.39 pixels each, to within its
    // outline.
    EXPECT_NEAR(covered, 16 * 102.39, 80);
    // Inside the grid, no pixel missed.
    for (int y = 14; y < 42; ++y) {
      for (int x = 22; x < 40; ++x) EXPECT_EQ(At(frame.Pixel(x, y), 0), 1) << x << ", " << y;
    }
  }
}

TEST(CpuRasteriser, EdgesThroughPixelCentresTakeThemOnTheLeftAndAtTheBottom) {
  Texture white = White();
  CpuRasteriser rasteriser(0);
  // From 2.5 to 5.5 both ways: centres 2.5, 3.5, 4.5 are in, 5.5 out; as a quad and as two triangles the
  // other way round, and with its corners in the other order. Corners half a step of the snap beyond, at
  // 640.5 and 1408.5 of 1/256, snap to even, back onto the centres.
  for (const int way : {0, 1, 2, 3}) {
    Frame frame(16, 16);
    frame.Begin(white);
    if (way == 0) frame.Rectangle(2.5f, 2.5f, 5.5f, 5.5f, kOnce);
    if (way == 1) {
      frame.Triangle({2.5f, 2.5f}, {5.5f, 5.5f}, {2.5f, 5.5f}, kOnce);
      frame.Triangle({2.5f, 2.5f}, {5.5f, 2.5f}, {5.5f, 5.5f}, kOnce);
    }
    if (way == 2) {
      frame.Quad({{{2.5f, 2.5f}, {2.5f, 5.5f}, {5.5f, 5.5f}, {5.5f, 2.5f}}},
                 {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}, kOnce);
    }
    constexpr float kHalfStep = 1.0f / 512;
    if (way == 3)
      frame.Rectangle(2.5f + kHalfStep, 2.5f + kHalfStep, 5.5f + kHalfStep, 5.5f + kHalfStep, kOnce);
    frame.Draw(rasteriser);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const bool isInside = x >= 2 && x <= 4 && y >= 2 && y <= 4;
        EXPECT_EQ(At(frame.Pixel(x, y), 0), isInside ? 1 : 0) << "way " << way << ": " << x << ", " << y;
      }
    }
  }
}

TEST(CpuRasteriser, ShapesThatReachFarBeyondThePictureAreCutAndDrawnAsTheyLie) {
  Texture white = White();
  CpuRasteriser rasteriser(0);
  // Corners ten million pixels off, where the edges' products in 1/256 would pass 2^63, and corners beyond
  // anything that fixed point holds; the edge y = 2x + 16 that crosses the picture lies on no pixel centre.
  struct Case {
    const char* what;
    std::vector<Point> triangles;
    std::function<bool(int, int)> isInside;
  };
  const std::vector<Case> cases{
      {"an edge from ten million pixels off",
       {{-1e7f, -2e7f + 16}, {1e7f, 2e7f + 16}, {-1e7f, 2e7f + 16}},
       [](int x, int y) { return y >= 2 * x + 17; }},
      {"the same corners the other way round",
       {{-1e7f, -2e7f + 16}, {-1e7f, 2e7f + 16}, {1e7f, 2e7f + 16}},
       [](int x, int y) { return y >= 2 * x + 17; }},
      {"a quad over everything, corners at 1e30",
       {{-1e30f, -1e30f}, {1e30f, -1e30f}, {1e30f, 1e30f}, {-1e30f, -1e30f}, {1e30f, 1e30f}, {-1e30f, 1e30f}},
       [](int, int) { return true; }},
  };
  for (const Case& test : cases) {
    Frame frame(32, 32);
    frame.Begin(white);
    for (std::size_t i = 0; i + 2 < test.triangles.size(); i += 3)
      frame.Triangle(test.triangles[i], test.triangles[i + 1], test.triangles[i + 2], kOnce);
    frame.Draw(rasteriser);
    ExpectOnce(
        frame, [&](float x, float y) { return test.isInside(static_cast<int>(x), static_cast<int>(y)); },
        test.what);
  }
}

/// The last call through a rounded rectangle, upright about `centre`, with an outline.
CpuRasteriser::Effects& Rounded(Frame& frame, std::array<float, 2> centre, std::array<float, 2> halfSize,
                                std::array<float, 4> radii, float outline) {
  CpuRasteriser::Effects& effects = frame.Effects();
  effects.features = CpuRasteriser::Effects::kShaped;
  effects.pixelToShape = {1, 0, 0, 1, -centre[0], -centre[1]};
  effects.halfSize = halfSize;
  effects.radii = radii;
  effects.outlineThickness = outline;
  effects.outlineColor = {0.5f, 0.25f, 0, 0.5f};
  return effects;
}

/// A frame of every kind of picture over a background: turned, scaled, mirrored, tinted, blended or not,
/// nearest and filtered, with colours that vary, cut by a scissor, and through the effects.
Frame Everything(Texture& art, Texture& white, Texture& mask, bool isFourCorners = false) {
  Frame frame(300, 200, Argb(255, 20, 40, 60));
  frame.isFourCorners = isFourCorners;
  frame.Begin(white);
  frame.Rectangle(0, 0, 300, 120, Argb(255, 80, 120, 200));
  frame.Begin(art, true, false);
  frame.Rectangle(10, 10, 10 + static_cast<float>(art.width), 10 + static_cast<float>(art.height));
  frame.Begin(art, true);
  frame.Rectangle(150 + static_cast<float>(art.width), 20, 150, 20 + static_cast<float>(art.height),
                  Argb(200, 200, 100, 50));
  frame.Begin(art);
  frame.Rectangle(40.3f, 90.6f, 240.8f, 180.1f);
  frame.Quad({{{30.4f, 20.2f}, {190.7f, 60.9f}, {160.2f, 170.3f}, {12.6f, 120.5f}}},
             {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, Argb(128, 100, 20, 128));
  frame.Begin(art, false, false).scissor = {50, 30, 170, 111};
  frame.Quad({{{100.5f, 10}, {280.1f, 50.5f}, {250, 190.2f}, {80.3f, 160}}},
             {{{-0.2f, 1.1f}, {1.2f, 1}, {1, 0}, {0, -0.3f}}});
  frame.Begin(art);
  frame.Triangle({200, 5}, {295, 30}, {260, 150}, Argb(255, 255, 0, 0));
  frame.vertices.back() = {{0.6f, 0.4f}, {0.8f, 0.3f}, {0, 0, 1, 1}};
  frame.Begin(art);
  frame.Rectangle(180.2f, 100.7f, 290.6f, 195.3f);
  CpuRasteriser::Effects& rounded = Rounded(frame, {235.4f, 148}, {55.2f, 47.3f}, {20, 0, 9.5f, 30}, 3.5f);
  rounded.features |= CpuRasteriser::Effects::kDesaturated;
  rounded.saturation = 0.3f;
  frame.Begin(art);
  frame.Rectangle(5.5f, 130.5f, 120.5f, 198.5f);
  CpuRasteriser::Effects& masked = frame.Effects();
  masked.features = CpuRasteriser::Effects::kMasked;
  masked.pixelToMask = {1 / 100.0f, 0, 0, 1 / 60.0f, -0.1f, -135 / 60.0f};
  masked.maskRegion = {0, 0, 1, 1};
  masked.mask = mask.Pixels();
  return frame;
}

TEST(CpuRasteriser, APixelIsTheSameInAnyBoxOnAnyThreadAndHoweverItsQuadsCome) {
  Texture art = Noise(37, 29), white = White(), mask = Noise(23, 17);
  CpuRasteriser rasteriser(3);
  Frame whole = Everything(art, white, mask);
  whole.Draw(rasteriser);
  // In boxes of 7x5 pixels and of 61x43, over another colour, on four threads; then on two, in bands.
  for (const auto& [w, h, threads] : {std::tuple{7, 5, 4}, {61, 43, 4}, {300, 32, 2}, {300, 200, 4}}) {
    Frame boxed = Everything(art, white, mask);
    std::vector<PixelBox> boxes;
    for (int y = 0; y < boxed.height; y += h) {
      for (int x = 0; x < boxed.width; x += w) boxes.push_back({x, y, x + w, y + h});
    }
    boxed.Draw(rasteriser, boxes, threads);
    EXPECT_EQ(rasteriser.LastThreads(), threads);
    int differ = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) differ += whole.pixels[i] != boxed.pixels[i];
    EXPECT_EQ(differ, 0) << "boxes of " << w << "x" << h << " on " << threads << " threads";
  }
  // Quads as their four corners, as six vertices.
  Frame corners = Everything(art, white, mask, true);
  corners.Draw(rasteriser);
  EXPECT_EQ(corners.vertices.size() + 8 * 2, whole.vertices.size());
  EXPECT_TRUE(corners.pixels == whole.pixels);
  // Nothing outside the boxes changes.
  Frame some = Everything(art, white, mask);
  const uint32_t before = some.Pixel(150, 150);
  some.Draw(rasteriser, {PixelBox{0, 0, 100, 100}, PixelBox{200, 0, 300, 200}});
  EXPECT_EQ(some.Pixel(150, 150), before);
  EXPECT_EQ(some.Pixel(50, 50), whole.Pixel(50, 50));
  EXPECT_EQ(some.Pixel(250, 150), whole.Pixel(250, 150));
  // The picture differs from its background where drawn: the frame draws.
  EXPECT_NE(whole.Pixel(250, 150), Argb(255, 20, 40, 60));
}

TEST(CpuRasteriser, ThreadsAreTakenByTheFramesPixels) {
  CpuRasteriser rasteriser(7);
  Texture white = White();
  for (const auto& [width, height, threads] : {std::tuple{1280, 720, 1}, {2560, 1440, 4}, {3840, 2160, 8}}) {
    Frame frame(width, height);
    frame.Begin(white);
    frame.Rectangle(0, 0, static_cast<float>(width), static_cast<float>(height), Argb(255, 1, 2, 3));
    const PixelBox whole{0, 0, width, height};
    rasteriser.Draw(frame.vertices, {}, frame.calls, frame.Target(), {&whole, 1});
    EXPECT_EQ(rasteriser.LastThreads(), threads) << width << "x" << height;
    EXPECT_EQ(frame.Pixel(width - 1, height - 1), Argb(255, 1, 2, 3));
  }
}

TEST(CpuRasteriser, FiltersAndBlendsAsAGpuRoundsThem) {
  CpuRasteriser rasteriser(0);
  {
    // A 4x4 texture drawn at twice its size: samples a quarter and three quarters between texels, the
    // weights rounded to 1/256, rows mixed first, each mix rounded; clamped at the texture's edges.
    Texture art{4, 4, {}};
    const int red[16] = {0, 255, 10, 200, 255, 0, 100, 7, 30, 60, 90, 120, 255, 255, 0, 0};
    for (const int r : red) art.texels.push_back(Argb(255, static_cast<uint32_t>(r), 0, 0));
    // Pixel (x, y) counted from the top: texel coordinates (x + 0.5) / 2 - 0.5.
    const auto texel = [&](int x, int y) { return red[std::clamp(y, 0, 3) * 4 + std::clamp(x, 0, 3)]; };
    const auto mix = [](int a, int b, int w) { return (a * (256 - w) + b * w + 128) >> 8; };
    // Drawn whole, where its rows reach the clamped edges, and in the box whose rows do not.
    Frame drawnWhole(8, 8);
    for (const PixelBox& box : {PixelBox{0, 0, 8, 8}, PixelBox{2, 2, 6, 6}}) {
      Frame frame(8, 8);
      frame.Begin(art, false, false);
      frame.Rectangle(0, 0, 8, 8);
      frame.Draw(rasteriser, {box});
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          const int tx = (x - 1) >> 1, ty = (y - 1) >> 1, wx = x % 2 ? 64 : 192, wy = y % 2 ? 64 : 192;
          const int expected = mix(mix(texel(tx, ty), texel(tx + 1, ty), wx),
                                   mix(texel(tx, ty + 1), texel(tx + 1, ty + 1), wx), wy);
          if (x >= box.left && x < box.right && 7 - y >= box.bottom && 7 - y < box.top)
            EXPECT_EQ(At(frame.Pixel(x, 7 - y), 16), expected) << x << ", " << y;
        }
      }
      if (box.left == 0) drawnWhole = frame;
    }
    const Frame& frame = drawnWhole;
    // Worked out by hand: between 0, 255 (above) and 255, 0 (below), a quarter of the way both ways; the
    // corner clamped to its texel; between 255, 10 and 0, 100: 194 and 25 mixed, 152.
    EXPECT_EQ(At(frame.Pixel(1, 6), 16), 96);
    EXPECT_EQ(At(frame.Pixel(0, 7), 16), 0);
    EXPECT_EQ(At(frame.Pixel(3, 6), 16), 152);
  }
  {
    // A half-clear picture over an opaque colour: its colour plus the colour beneath times 127/255, rounded;
    // one texel to a pixel, filtered at another size, and turned, all alike, and tinted by half.
    Texture half{8, 8, std::vector<uint32_t>(64, Argb(128, 128, 64, 0))};
    Frame frame(64, 64, Argb(255, 0, 0, 255));
    frame.Begin(half, true);
    frame.Rectangle(0, 0, 8, 8);
    frame.Begin(half);
    frame.Rectangle(10.3f, 0.7f, 31.1f, 22.9f);
    frame.Quad({{{40, 2}, {60, 10}, {52, 30}, {32, 22}}}, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}});
    frame.Rectangle(0.5f, 40.5f, 20.5f, 60.5f, Argb(128, 128, 128, 128));
    frame.Draw(rasteriser);
    for (const auto& [x, y] : {std::pair{3, 3}, {20, 10}, {46, 16}})
      EXPECT_EQ(frame.Pixel(x, y), Argb(255, 128, 64, 127));
    // Half of the texel is (64, 64, 32, 0); the blue beneath times 191/255 is 191.
    EXPECT_EQ(frame.Pixel(10, 50), Argb(255, 64, 32, 191));
  }
}

TEST(CpuRasteriser, TexelsOneToAPixelAreTakenForwardsMirroredAndClamped) {
  CpuRasteriser rasteriser(0);
  Texture row = Noise(11, 1);
  Texture opaque = row;
  for (uint32_t& texel : opaque.texels) texel |= 0xff000000u;
  for (const bool isBlended : {false, true}) {
    for (const bool isMirrored : {false, true}) {
      for (const uint32_t colour : {0xffffffffu, Argb(255, 255, 128, 0)}) {
        Texture& texture = isBlended ? row : opaque;
        Frame frame(16, 4, Argb(255, 9, 9, 9));
        frame.Begin(texture, true, isBlended);
        // On row 1 from pixel 2 to 12; on row 2 to 13, the texture's last texel stretched over the pixel
        // beyond it, as clamped.
        for (const int y : {1, 2}) {
          const float u = y == 1 ? 1 : 12.0f / 11, right = y == 1 ? 13 : 14;
          const float top = static_cast<float>(y + 1), bottom = static_cast<float>(y);
          if (isMirrored) {
            frame.Quad({{{2, bottom}, {right, bottom}, {right, top}, {2, top}}},
                       {{{u, 1}, {0, 1}, {0, 0}, {u, 0}}}, colour);
          } else {
            frame.Quad({{{2, bottom}, {right, bottom}, {right, top}, {2, top}}},
                       {{{0, 1}, {u, 1}, {u, 0}, {0, 0}}}, colour);
          }
        }
        frame.Draw(rasteriser);
        for (int i = 0; i < 23; ++i) {
          const int y = i < 11 ? 1 : 2, texel = i < 11 ? i : i - 11, last = y == 1 ? 12 : 13;
          uint32_t expected = texture.texels[std::min(texel, 10)];
          if (colour != 0xffffffffu) {
            const auto times = [&](int shift) {
              const int v = At(expected, shift) * At(colour, shift);
              return static_cast<uint32_t>((v + 128 + ((v + 128) >> 8)) >> 8);
            };
            expected = Argb(times(24), times(16), times(8), times(0));
          }
          if (isBlended) {
            const auto over = [&](int shift) {
              const int v = 9 * (255 - At(expected, 24)) + 128;
              return static_cast<uint32_t>(At(expected, shift) + ((v + (v >> 8)) >> 8));
            };
            expected = Argb(255, over(16), over(8), over(0));
          }
          const int x = isMirrored ? last - texel : 2 + texel;
          EXPECT_EQ(frame.Pixel(x, y), expected)
              << "texel " << texel << " of row " << y << (isMirrored ? " mirrored" : "")
              << (isBlended ? " blended" : "") << std::hex << " colour " << colour;
        }
        for (const int y : {1, 2}) {
          EXPECT_EQ(frame.Pixel(1, y), Argb(255, 9, 9, 9));
          EXPECT_EQ(frame.Pixel(y == 1 ? 13 : 14, y), Argb(255, 9, 9, 9));
        }
      }
    }
  }
}

TEST(CpuRasteriser, EffectsShapeMaskAndGreyThePicture) {
  CpuRasteriser rasteriser(0);
  Texture white = White();
  constexpr uint32_t kBackground = Argb(255, 0, 0, 0);
  {
    // A rounded rectangle of 40x30 about (32, 32), its top left corner rounded by 10, an outline 1.5 wide.
    Frame frame(64, 64, kBackground);
    frame.Begin(white);
    frame.Rectangle(12, 17, 52, 47);
    Rounded(frame, {32, 32}, {20, 15}, {10, 0, 0, 0}, 1.5f).outlineColor = {0, 0, 1, 1};
    frame.Draw(rasteriser);
    EXPECT_EQ(frame.Pixel(32, 32), 0xffffffffu);
    // Inside the outline, away from its edges.
    EXPECT_EQ(frame.Pixel(12, 32), Argb(255, 0, 0, 255));
    EXPECT_EQ(frame.Pixel(51, 20), Argb(255, 0, 0, 255));
    // The square corners are whole; the rounded one is cut, at its centre's (22, 37) distance of 10.
    EXPECT_EQ(frame.Pixel(51, 46), Argb(255, 0, 0, 255));
    EXPECT_EQ(frame.Pixel(12, 46), kBackground);
    EXPECT_EQ(frame.Pixel(14, 44), kBackground);
    // Pixel (16, 45)'s centre lies 0.12 pixels outside the curve: 0.38 of it is drawn, in the outline's
    // colour.
    const float outside = std::hypot(22 - 16.5f, 37 - 45.5f) - 10;
    EXPECT_NEAR(outside, 0.12f, 0.01f);
    EXPECT_EQ(frame.Pixel(16, 45),
              Argb(255, 0, 0, static_cast<uint32_t>(std::lround((0.5f - outside) * 255))));
    // The outline's inner edge, where it fades into the picture: 1.5 pixels in, half of each.
    const uint32_t between = frame.Pixel(32, 45);
    EXPECT_EQ(between, Argb(255, 128, 128, 255)) << std::hex << between;
  }
  {
    // A mask whose alpha rises along x, over the lower left quarter of the picture; nothing beyond it.
    Texture mask{4, 1, {Argb(0, 0, 0, 0), Argb(85, 0, 0, 0), Argb(170, 0, 0, 0), Argb(255, 0, 0, 0)}};
    Frame frame(16, 8, kBackground);
    frame.Begin(white);
    frame.Rectangle(0, 0, 16, 8, Argb(255, 255, 255, 255));
    CpuRasteriser::Effects& effects = frame.Effects();
    effects.features = CpuRasteriser::Effects::kMasked;
    effects.pixelToMask = {1 / 8.0f, 0, 0, 1 / 4.0f, 0, 0};
    effects.maskRegion = {0, 0, 1, 1};
    effects.mask = mask.Pixels();
    frame.Draw(rasteriser);
    // Pixel x's centre is (x + 0.5) / 8 across the mask: its texel coordinate 4 times that, less a half.
    const int expected[8] = {0, 21, 64, 106, 149, 191, 234, 255};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(frame.Pixel(x, 3), 16), expected[x]) << x;
    for (int x = 8; x < 16; ++x) EXPECT_EQ(frame.Pixel(x, 3), kBackground) << x;
    for (int x = 0; x < 8; ++x) EXPECT_EQ(frame.Pixel(x, 4), kBackground) << x;
  }
  {
    // Greyed by 0.299, 0.587 and 0.114 of red, green and blue, all of it and by half.
    Texture colour{1, 1, {Argb(255, 200, 100, 50)}};
    Frame frame(8, 2);
    for (const float saturation : {0.0f, 0.5f}) {
      frame.Begin(colour, true, false);
      frame.Rectangle(saturation * 8, 0, saturation * 8 + 4, 2);
      CpuRasteriser::Effects& effects = frame.Effects();
      effects.features = CpuRasteriser::Effects::kDesaturated;
      effects.saturation = saturation;
    }
    frame.Draw(rasteriser);
    // 124.2 grey; half way, 162.1, 112.1, 87.1.
    EXPECT_EQ(frame.Pixel(1, 1), Argb(255, 124, 124, 124));
    EXPECT_EQ(frame.Pixel(5, 1), Argb(255, 162, 112, 87));
  }
}

}  // namespace
