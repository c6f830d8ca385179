/*
 * Checks sprites from their source to the picture: measures read from SVG, faults that name file
 * and line, decoding of PNG and JPEG, cuts of a sprite whose pixels change, drawing in bands, and
 * how long measured ink and parsed outlines are held. Several tests put SVG text under a path with
 * `Content::Provide`, load a drawing as `path#id` and inspect the sprite, its artwork or a drawn
 * frame. `HalfInked` replaces a real drawing where the number of rasterisations matters. Lifetimes
 * are watched through weak pointers, so that the test does not itself keep the ink alive.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "engine/content/files.h"
#include "engine/content/templates.h"
#include "engine/render/artwork.h"
#include "engine/render/bitmap.h"
#include "engine/render/ink_map.h"
#include "engine/render/offscreen.h"
#include "engine/render/sheet.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/svg_outline.h"
#include "tests/engine/render/picture_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Sprites = PictureTest;

Bitmap Plain(int width, int height, Pixel pixel) {
  return {width, height, std::vector(width * height, pixel)};
}

TEST_F(Sprites, AreMeasuredAroundTheirPivotsFromInkOrBox) {
  Content::Provide("measures/art.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
    <style>.thick { stroke: red; stroke-width: 54 }</style>
    <defs><rect id="plank" x="-27" y="-243" width="108" height="216"/></defs>
    <g id="post" transform="translate(900 700)"><use href="#plank" class="thick"/></g>
    <g id="panel" data-box="0 0 540 270" data-border="54 0 108 27"><circle r="5"/></g>
  </svg>)svg");
  // The stroke of 54 adds 27 on every side of the plank, so ink runs from -54 to 108 across and
  // from -270 to 0 down. At 540 SVG units to the world unit that is 0.3 by 0.5, starting at -0.1.
  // The group's own translation does not count: its origin is the pivot.
  const Sprite post = Sprite::Load("measures/art#post");
  EXPECT_EQ(post.Bounds().Min(), (Vec2{-0.1f, 0}));
  EXPECT_EQ(post.Size(), (Vec2{0.3f, 0.5f}));

  // Here `data-box` decides, not the small circle: the origin is the box's top left corner, hence
  // the pivot (0, 1). The border's third and fourth numbers are right and bottom: 108 / 540 = 0.2
  // and 27 / 540 = 0.05.
  const Sprite panel = Sprite::Load("measures/art#panel");
  EXPECT_EQ(panel.Pivot(), (Vec2{0, 1}));
  EXPECT_FLOAT_EQ(panel.Border().right, 0.2f);
  EXPECT_FLOAT_EQ(panel.Border().bottom, 0.05f);

  // `art#post` is found beside the template, in `measures/`. The flip comes before the turn: y
  // from 0 to 0.5 becomes -0.5 to 0, then 90 degrees takes (x, y) to (-y, x), giving 0 to 0.5
  // across and -0.1 to 0.2 up, and `at` adds 1 to x.
  const auto node = Templates::FromText("{at: [1, 0], angle: 90, Sprite: {sprite: art#post, flipY: true}}",
                                        "measures/level.yaml");
  const auto renderer = node->GetComponent<SpriteRenderer>();
  EXPECT_EQ(renderer->sprite, post);
  EXPECT_EQ(renderer->Bounds().Min(), (Vec2{1, -0.1f}));
  EXPECT_EQ(renderer->Bounds().Max(), (Vec2{1.5f, 0.2f}));
}

TEST_F(Sprites, FaultsNameTheirFileAndLine) {
  const std::pair<std::string, std::string> sheets[] = {
      {"<g id='a'>\n</svg>", "bad.svg:3: mismatched tag"},
      {"<g id='a'/>\n<g id='a'/></svg>", "bad.svg:3: the id 'a' is used twice"},
      {"<g id='a'>\n<path fill='url(#gone)'/></g></svg>", "bad.svg:3: nothing has the id 'gone'"},
      {"<g id='a' data-box='1 2 3'/></svg>", "bad.svg:2: data-box needs four numbers"},
  };
  for (const auto& [body, message] : sheets) {
    EXPECT_THAT([&] { Sheet("bad.svg", "<svg>\n" + body); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
  Content::Provide("empty.svg", "<svg/>");
  // The sheet itself parses; the fault lies in the reference, so the message names the template
  // and the line of its `Sprite`.
  EXPECT_THAT([] { Templates::FromText("z: 1\nSprite: empty#loaf", "shop.yaml"); },
              ThrowsMessage<ContentError>(AllOf(HasSubstr("shop.yaml:2"), HasSubstr("no sprite 'loaf'"))));
}

TEST_F(Sprites, AllInTheContentHaveASize) {
  for (const std::string& file : Content::List("", ".svg")) {
    for (const auto& [id, sprite] : Sheet::Open(file).Sprites()) {
      EXPECT_GT(sprite.Size().x * sprite.Size().y, 0) << file << "#" << id;
    }
  }
}

TEST_F(Sprites, DecodeWhatWasEncodedAndRefuseTheRest) {
  const Bitmap glass = Plain(200, 100, {10, 20, 30, 40});
  EXPECT_EQ(Bitmap::Decode(glass.EncodePng())->pixels, glass.pixels);
  // JPEG is lossy and has no alpha, so the size is compared and not the pixels: 200 by 100 pixels
  // make 2 by 1 units around a centred pivot.
  EXPECT_EQ(Sprite::Decode(glass.EncodeJpeg()).Bounds(), (Rect{-1, -0.5f, 2, 1}));

  EXPECT_FALSE(Sprite::Decode("<html>"));
  // Thirty bytes end within the PNG's header chunk, which with the signature takes 33.
  EXPECT_FALSE(Sprite::Decode(glass.EncodePng().substr(0, 30)));
  // One pixel too wide but a single row high, so it is the length of a side that is refused, not
  // the area.
  const Bitmap huge = Plain(Bitmap::kMaxSide + 1, 1, {});
  EXPECT_FALSE(Sprite::Decode(huge.EncodePng()));
  EXPECT_FALSE(Sprite::Decode(huge.EncodeJpeg()));
}

TEST_F(Sprites, ACutShowsItsRectangleAndFollowsAVideo) {
  Bitmap frame = Plain(20, 20, kRed);
  // The first 200 pixels are the upper ten rows of twenty, which leaves the lower half red.
  std::fill_n(frame.pixels.begin(), 200, kBlue);
  const Sprite video = Sprite::FromPixels(frame);
  // The cut's rectangle counts y from the bottom, so it takes the red rows. At 20 pixels to the
  // unit it covers 1 by 0.5 units up and right of its pivot, which is why the probes at y = 0.6
  // and x = -0.1 see the background.
  const Sprite lowerHalf = video.Cut({.pixels = Rect{0, 0, 20, 10}, .pivot = {0, 0}, .pixelsPerUnit = 20});
  EXPECT_NE(lowerHalf, video);
  Spawn<SpriteRenderer>("Sprite: ~")->sprite = lowerHalf;
  ExpectPicture({{{0.5f, 0.4f}, kRed}, {{0.5f, 0.6f}, kBlack}, {{-0.1f, 0.1f}, kBlack}});

  // The new frame has another size, yet the cut made earlier shows it over the same area: (0.9,
  // 0.4) is still covered.
  video.SetPixels(Plain(8, 8, kGreen));
  ExpectPicture({{{0.9f, 0.4f}, kGreen}});
}

/// A square with ink on its left half, that counts how often it is rasterised.
class HalfInked : public Artwork {
 public:
  Rect Box() const override { return {0, 0, 100, 100}; }
  Raster Rasterise(float /*scale*/) const override {
    ++rasters;
    Raster raster(100, 100);
    for (int y = 0; y < raster.Height(); ++y) std::fill_n(raster.Row(y), 50, 0xff000000);
    raster.RepeatEdges();
    return raster;
  }

  // Counted inside a const method, hence mutable, and atomic because a worker thread may add to it
  // while the test polls it.
  mutable std::atomic<int> rasters = 0;
};

// Gives up after 5000 sleeps of a millisecond or more. The count rises as rasterising begins, so
// the ink may not be ready yet on return. A failed assertion leaves this function alone, and the
// calling test goes on.
void AwaitRasters(const HalfInked& art, int count) {
  for (int i = 0; art.rasters < count; ++i) {
    ASSERT_LT(i, 5000) << "the ink ordered ahead was never measured";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

/// Begins drawing before any sheet is opened, then leaves slow drawings of one to the raster workers, more
/// than they can finish before the program has ended.
[[noreturn]] void EndWhileSlowDrawingsAreRasterised() {
  Offscreen::DrawAsWindow();
  constexpr int kDrawings = 48;
  std::string sheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <filter id="soft"><feGaussianBlur stdDeviation="30"/></filter>)svg";
  // Each drawing has its own id and radius, so no two are the same picture.
  for (int drawing = 0; drawing < kDrawings; ++drawing)
    sheet +=
        fmt::format(R"svg(<g id="d{}" filter="url(#soft)"><circle r="{}"/></g>)svg", drawing, 100 + drawing);
  Content::Provide("ending/slow.svg", sheet + "</svg>");
  for (int drawing = 0; drawing < kDrawings; ++drawing)
    Spawn(fmt::format("Sprite: {{sprite: ending/slow#d{}, size: 2}}", drawing));
  Offscreen::DrawAsWindow();
  // Exit runs the destructors of static objects and does not wait for detached work by itself, so
  // whatever the workers still use must outlive them or be waited for. A crash here would end the
  // program with another status than 0.
  std::exit(0);
}

TEST_F(Sprites, AreStillRasterisedSafelyAsTheProgramEndsAfterDrawingBeganBeforeTheirSheetsWereOpened) {
  // In a program of its own, started afresh, so that no sheet was opened before.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndWhileSlowDrawingsAreRasterised(), testing::ExitedWithCode(0), "");
}

TEST(Ink, IsMeasuredOnceUntilLetGoAndThenAheadAgainWhenOrdered) {
  const auto art = std::make_shared<HalfInked>();
  Artwork::MeasureInkAhead(art);
  AwaitRasters(*art, 1);
  // A weak pointer, since a shared one would keep the ink alive and the wait for `expired` below
  // could not end.
  const std::weak_ptr<const InkMap> first = art->Ink();
  // Ordering ink that is already held must not start a second rasterisation, as the count of 1
  // confirms.
  Artwork::MeasureInkAhead(art);
  EXPECT_EQ(art->Ink(), first.lock());
  EXPECT_EQ(art->Ink()->DistanceAt({25, 50}), 0);
  // Ink covers x from 0 to 50, so x = 75 lies 25 away from it; the margin allows for measuring in
  // whole cells or texels.
  EXPECT_NEAR(art->Ink()->DistanceAt({75, 50}), 25, 1.5f);
  EXPECT_EQ(art->rasters, 1);

  art->LetGoOfInk();
  // The thread that measured it may still be dropping the copy that it was handed.
  for (int i = 0; !first.expired(); ++i) {
    ASSERT_LT(i, 5000) << "the ink let go is still held";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Artwork::MeasureInkAhead(art);
  AwaitRasters(*art, 2);
  EXPECT_NEAR(art->Ink()->DistanceAt({75, 50}), 25, 1.5f);
  EXPECT_EQ(art->rasters, 2);
}

// Copies the frame around the raster along with its inside, so a comparison also covers the
// repeated edges.
std::vector<std::uint32_t> Texels(const Raster& raster) {
  return {raster.FramedTexels(), raster.FramedTexels() + raster.FramedWidth() * raster.FramedHeight()};
}

// Three sheets play different parts: `left` is shown first, `next` is shown by the second scene,
// and `given` is never shown but has its file replaced after it was parsed.
TEST_F(Sprites, TheInkAndOutlineOfASceneAreLetGoByTheFirstFrameOfOneThatShowsNoneOfItsSheet) {
  Content::Provide("inked/left.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <g id="ring"><circle r="100" fill="none" stroke="#000" stroke-width="20"/></g>
    <g id="other"><rect width="50" height="50"/></g>
  </svg>)svg");
  Content::Provide("inked/next.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <g id="dot"><circle r="50"/></g>
  </svg>)svg");
  Content::Provide("inked/given.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <g id="dot"><circle r="40"/></g>
  </svg>)svg");
  const Sprite given = Sprite::Load("inked/given#dot");
  const ArtworkPtr ring = Sprite::Load("inked/left#ring").Art();
  const ArtworkPtr other = Sprite::Load("inked/left#other").Art();
  const ArtworkPtr dot = Sprite::Load("inked/next#dot").Art();
  const auto left = Spawn("Sprite: inked/left#ring");
  Offscreen::Draw();
  // The stroke of 20 around radius 100 begins at 90, the distance from the centre to the nearest
  // ink.
  const float inTheRing = ring->Ink()->DistanceAt({0, 0});
  EXPECT_NEAR(inTheRing, 90, 3);
  const std::weak_ptr<const InkMap> ringInk = ring->Ink();
  // `other` is never drawn, so its ink exists because it is asked for here. It must go together
  // with the rest of its sheet.
  const std::weak_ptr<const InkMap> otherInk = other->Ink();
  const std::weak_ptr<const InkMap> dotInk = dot->Ink();
  const std::weak_ptr<const SvgOutline> leftOutline = Sheet::Open("inked/left.svg").Outline();
  const std::weak_ptr<const SvgOutline> nextOutline = Sheet::Open("inked/next.svg").Outline();
  // Held as returned and not weakly, to be compared later with what the sheet still gives.
  const auto givenOutline = Sheet::Open("inked/given.svg").Outline();
  // Taken while the first outline is alive, to show later that parsing the file again yields the
  // same texels.
  const auto otherTexels = Texels(other->Rasterise(1));
  // A file given anew: what was parsed before is what the sprites were made from.
  Content::Provide("inked/given.svg", "<svg/>");
  Offscreen::Draw();
  EXPECT_FALSE(ringInk.expired()) << "a scene keeps what it measured";
  EXPECT_FALSE(leftOutline.expired());

  // The next scene, with a camera of its own.
  left->Destroy();
  camera->GetNode().Destroy();
  StepFrames();
  // Assigned to the fixture's member because the probes' camera was destroyed with the old scene.
  camera = Spawn<Camera>("Camera: {background: '#000000', layers: Default}");
  Spawn("Sprite: inked/next#dot");
  Offscreen::Draw();
  EXPECT_TRUE(ringInk.expired());
  EXPECT_TRUE(otherInk.expired()) << "what the scene did not show, but its sheet holds";
  EXPECT_FALSE(dotInk.expired()) << "what the new scene shows";
  EXPECT_EQ(ring->Ink()->DistanceAt({0, 0}), inTheRing) << "measured again as before";

  EXPECT_TRUE(leftOutline.expired());
  EXPECT_FALSE(nextOutline.expired()) << "the new scene's sheet";
  // Its file now holds an empty drawing, so parsing again would lose the dot; the outline
  // therefore has to be the same one as before.
  EXPECT_EQ(Sheet::Open("inked/given.svg").Outline(), givenOutline);
  EXPECT_EQ(Texels(other->Rasterise(1)), otherTexels) << "parsed again from the file";
  // Letting go of outlines does not replace sprites or artwork: loading again gives the objects
  // that were handed out earlier.
  EXPECT_EQ(Sprite::Load("inked/left#other").Art(), other);
  EXPECT_EQ(Sprite::Load("inked/given#dot"), given);
}

// Painted a band of rows at a time, a drawing is what it is painted whole, but for a few texels rounded
// otherwise, by 2 in 255 at the most: the toy warehouse's room as a bomb's zoom has it made, in bands of
// about a megabyte, and a small drawing of curves, gradients and thin lines at other scales and bands.
TEST_F(Sprites, PaintedInBandsOfRowsADrawingIsWithinTwoIn255OfItPaintedWhole) {
  Content::Provide("banded/art.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <defs><linearGradient id="fade" x2="0" y2="1"><stop offset="0" stop-color="#f80"/>
      <stop offset="1" stop-color="#08f" stop-opacity="0.3"/></linearGradient></defs>
    <g id="curves"><circle cx="60" cy="50" r="47" fill="url(#fade)"/>
      <path d="M3 90 C 40 10, 80 10, 117 90" fill="none" stroke="#123" stroke-width="1.3"/>
      <rect x="10" y="20" width="100" height="0.7" fill="#0a0" opacity="0.6"/></g>
  </svg>)svg");
  struct Case {
    const char* sprite;
    float scale;
    int rows;
  };
  // The rows rarely divide a height evenly, and the last case goes to the limit, with bands of a
  // single row.
  for (const auto [sprite, scale, rows] :
       {Case{"halls/clothes_toys/warehouse/room#room", 1, 107}, Case{"banded/art#curves", 2.37f, 64},
        Case{"banded/art#curves", 0.667f, 7}, Case{"banded/art#curves", 5, 1}}) {
    const ArtworkPtr art = Sprite::Load(sprite).Art();
    // `RasteriseRows` is compared only for drawings that say they can be painted this way.
    ASSERT_TRUE(art->PaintsInBands());
    const Raster whole = art->Rasterise(scale);
    for (int first = 0; first < whole.Height(); first += rows) {
      // The last band may be shorter: of 20 rows in bands of 7, it has 6.
      const int count = std::min(rows, whole.Height() - first);
      const Raster band = art->RasteriseRows(scale, first, count);
      ASSERT_EQ(band.Width(), whole.Width());
      ASSERT_EQ(band.Height(), count);
      // Negative rows and those from `count` on are the frame. For a band from row 7 with 7 rows,
      // y = -1 is compared with row 7 of the whole, not row 6.
      for (int y = -Raster::kFrame; y < count + Raster::kFrame; ++y) {
        // The band's frame repeats its own edge rows, the whole's only at its top and bottom.
        const int wholeRow = std::clamp(first + y, first, first + count - 1);
        // Compared byte by byte, since a channel off by one could change the packed 32-bit value
        // by far more than 2. Starting `kFrame` texels before the row takes in the frame at the
        // left, and `FramedWidth` that at the right.
        const auto* painted = reinterpret_cast<const std::uint8_t*>(band.Row(y) - Raster::kFrame);
        const auto* wanted = reinterpret_cast<const std::uint8_t*>(whole.Row(wholeRow) - Raster::kFrame);
        for (int byte = 0; byte < 4 * band.FramedWidth(); ++byte) {
          const int error = std::abs(painted[byte] - wanted[byte]);
          ASSERT_LE(error, 2) << sprite << " at " << scale << ", row " << first + y << ", byte " << byte;
        }
      }
    }
  }
}

}  // namespace
