#include "engine/render/batcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/platform/screen.h"
#include "engine/render/ink_cells.h"
#include "engine/render/shaders.h"

namespace {

/// What moves on top is drawn alone over the picture of what lies under it where it reaches over more than so
/// many times what moves beneath it: confetti and balloons over a level whose things stir here and there.
constexpr long kTopOverBeneath = 2;

/// Below this share of the view, sparing an opaque sprite the blending is not worth a draw call.
constexpr float kMinUnblendedShare = 0.1f;
/// How many calls a call that is drawn again may be drawn before, to join an earlier one.
constexpr std::size_t kMostJoinedBack = 64;

/// Rasters are stored top row first.
Affine ArtToUv(const Artwork& art, const Rect& uv) {
  return Mapping(art.Area(), {uv.x, uv.y + uv.height, uv.width, -uv.height});
}

float ScaleOf(const DrawList::Mesh& mesh, const Batcher::Target& target) {
  return mesh.unitsPerPixel * Magnification(target.worldToPixels);
}

float ScaleOf(const DrawList::Mask& mask, const Batcher::Target& target) {
  return Magnification(target.worldToPixels * mask.sourceToWorld);
}

bool HasEffects(const DrawList::Mesh& mesh) { return mesh.effect || mesh.clipping.mask; }

Vec2 Lower(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Upper(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

/// Whether the edge from `from` to `to` of a shape lies on a line between screen pixels, where the effect's
/// soft edge covers exactly the pixels that plain drawing fills.
bool IsOnPixelBoundary(Vec2 from, Vec2 to, const Affine& shapeToPixels) {
  constexpr float kTolerance = 0.001f;
  const Vec2 a = shapeToPixels.Apply(from);
  const Vec2 b = shapeToPixels.Apply(to);
  const auto whole = [](float value) { return std::abs(value - std::round(value)) < kTolerance; };
  if (std::abs(a.x - b.x) < kTolerance) return whole(a.x) && whole(b.x);
  if (std::abs(a.y - b.y) < kTolerance) return whole(a.y) && whole(b.y);
  return false;
}

/// Of a shape that only rounds its corners, a quad that keeps away from every rounded corner, and whose edges
/// on the shape's edges lie between pixels, looks the same without the effect. A panel is mostly such quads,
/// and drawn plainly they can cover what lies beneath.
bool LooksAlikePlainly(const DrawList::Quad& quad, const DrawList::Effect& effect,
                       const Affine& worldToPixels) {
  const auto toShape = effect.shapeToWorld.Inverse();
  if (!toShape) return false;
  Rect box = Rect::Between(toShape->Apply(quad[0].position), toShape->Apply(quad[0].position));
  for (const auto& vertex : quad) {
    const Vec2 point = toShape->Apply(vertex.position);
    box = Rect::Between(Lower(box.Min(), point), Upper(box.Max(), point));
  }
  const Material& material = effect.material;
  const Rect& shape = effect.shape;
  const float reach = material.cornerRadius + 1;
  const auto touchesCorner = [&](bool isRounded, Vec2 corner, Vec2 inwards) {
    return isRounded && box.Overlaps(Rect::Between(Lower(corner, corner + inwards * reach),
                                                   Upper(corner, corner + inwards * reach)));
  };
  if (touchesCorner(material.roundTopLeft, {shape.Left(), shape.Top()}, {1, -1}) ||
      touchesCorner(material.roundTopRight, {shape.Right(), shape.Top()}, {-1, -1}) ||
      touchesCorner(material.roundBottomRight, {shape.Right(), shape.Bottom()}, {-1, 1}) ||
      touchesCorner(material.roundBottomLeft, {shape.Left(), shape.Bottom()}, {1, 1})) {
    return false;
  }
  const Affine shapeToPixels = worldToPixels * effect.shapeToWorld;
  const float pixel = 1 / Magnification(shapeToPixels);
  const auto edgeIsSharp = [&](float quadSide, float shapeSide, Vec2 from, Vec2 to) {
    return std::abs(quadSide - shapeSide) > pixel || IsOnPixelBoundary(from, to, shapeToPixels);
  };
  const Vec2 bottomLeft = shape.Min();
  const Vec2 topRight = shape.Max();
  const Vec2 topLeft{shape.Left(), shape.Top()};
  const Vec2 bottomRight{shape.Right(), shape.Bottom()};
  return edgeIsSharp(box.Left(), shape.Left(), bottomLeft, topLeft) &&
         edgeIsSharp(box.Right(), shape.Right(), bottomRight, topRight) &&
         edgeIsSharp(box.Bottom(), shape.Bottom(), bottomLeft, bottomRight) &&
         edgeIsSharp(box.Top(), shape.Top(), topLeft, topRight);
}

bool OnlyRoundsCorners(const DrawList::Mesh& mesh) {
  if (!mesh.effect || mesh.clipping.mask) return false;
  const Material& material = mesh.effect->material;
  return material.outlineThickness <= 0 && material.saturation == 1;
}

bool IsLargeAndSolid(std::span<const DrawList::Quad> quads, const Batcher::Target& target) {
  float area = 0;
  for (const auto& quad : quads) {
    if (std::ranges::any_of(quad, [](const auto& vertex) { return vertex.color.a < 1; })) return false;
    area += std::abs(Cross(quad[1].position - quad[0].position, quad[3].position - quad[0].position));
  }
  const float pixelsPerUnit = Magnification(target.worldToPixels);
  return area * pixelsPerUnit * pixelsPerUnit >=
         kMinUnblendedShare * target.viewport.width * target.viewport.height;
}

/// Whether the quad is a rectangle upright on the screen, and so fills the box around it.
bool IsUpright(const DrawList::Quad& quad, const Affine& worldToPixels) {
  constexpr float kTolerance = 0.001f;
  for (std::size_t corner = 0; corner < quad.size(); ++corner) {
    const Vec2 a = worldToPixels.Apply(quad[corner].position);
    const Vec2 b = worldToPixels.Apply(quad[(corner + 1) % quad.size()].position);
    if (std::abs(a.x - b.x) > kTolerance && std::abs(a.y - b.y) > kTolerance) return false;
  }
  return true;
}

/// Whether a quad covers the middle of a pixel of the box, or may: its bounds on the screen reach into it.
bool ReachesInto(const DrawList::Quad& quad, const Affine& worldToPixels, const PixelBox& box) {
  Vec2 lowest = worldToPixels.Apply(quad[0].position);
  Vec2 highest = lowest;
  for (const auto& vertex : quad) {
    const Vec2 pixel = worldToPixels.Apply(vertex.position);
    lowest = Lower(lowest, pixel);
    highest = Upper(highest, pixel);
  }
  return highest.x > static_cast<float>(box.left) && highest.y > static_cast<float>(box.bottom) &&
         lowest.x < static_cast<float>(box.right) && lowest.y < static_cast<float>(box.top);
}

// Off by so little, the texel's neighbours weigh nothing.
constexpr float kTexelTolerance = 1.0f / 1024;

bool IsWhole(Vec2 shift) {
  return std::abs(shift.x) < kTexelTolerance && std::abs(shift.y) < kTexelTolerance;
}

/// Where the quads are shown one texel to a pixel, the texture's rows and columns along the screen's (either
/// way round), all of them alike off whole pixels: the move, of less than half a pixel each way, that puts
/// the centre of each texel on the centre of a pixel. Empty where they are not. Quads outside the view draw
/// nothing and are not asked: a long strip reaches far from the view, where the pixels' floats are too coarse
/// for the test.
std::optional<Vec2> ShiftOntoTexels(std::span<const DrawList::Quad> quads, const Affine& sourceToUv,
                                    Vec2 texels, const Affine& worldToPixels, const Rect& viewport) {
  const auto texelOf = [&](const DrawList::Vertex& vertex) {
    const Vec2 uv = sourceToUv.Apply(vertex.source);
    return Vec2{uv.x * texels.x, uv.y * texels.y};
  };
  const auto fraction = [](float value) { return value - std::round(value); };
  std::optional<Vec2> shift;
  const Rect near{viewport.x - 1, viewport.y - 1, viewport.width + 2, viewport.height + 2};
  for (const DrawList::Quad& quad : quads) {
    const Vec2 firstPixel = worldToPixels.Apply(quad[0].position);
    Vec2 lowest = firstPixel;
    Vec2 highest = firstPixel;
    for (const auto& vertex : quad) {
      const Vec2 pixel = worldToPixels.Apply(vertex.position);
      lowest = Lower(lowest, pixel);
      highest = Upper(highest, pixel);
    }
    if (!near.Overlaps(Rect::Between(lowest, highest))) continue;
    const Vec2 firstTexel = texelOf(quad[0]);
    const Vec2 pixelAcross = worldToPixels.Apply(quad[2].position) - firstPixel;
    const Vec2 texelAcross = texelOf(quad[2]) - firstTexel;
    const Vec2 flip{texelAcross.x * pixelAcross.x < 0 ? -1.0f : 1.0f,
                    texelAcross.y * pixelAcross.y < 0 ? -1.0f : 1.0f};
    const Vec2 offset = firstTexel - Vec2{flip.x * firstPixel.x, flip.y * firstPixel.y};
    // The other corners are moved by the same texels, so the triangles between them are too.
    for (const auto& vertex : quad) {
      const Vec2 pixel = worldToPixels.Apply(vertex.position);
      const Vec2 away = texelOf(vertex) - Vec2{flip.x * pixel.x, flip.y * pixel.y} - offset;
      if (std::abs(away.x) >= kTexelTolerance || std::abs(away.y) >= kTexelTolerance) return std::nullopt;
    }
    const Vec2 quadShift{flip.x * fraction(offset.x), flip.y * fraction(offset.y)};
    const bool isAlike = !shift || (IsWhole(*shift) && IsWhole(quadShift)) ||
                         (std::abs(shift->x - quadShift.x) < kTexelTolerance &&
                          std::abs(shift->y - quadShift.y) < kTexelTolerance);
    if (!isAlike) return std::nullopt;
    shift = quadShift;
  }
  return shift.value_or(Vec2{});
}

/// Whether every pixel of the quads has the centre of a texel on its centre: there linear filtering takes
/// that texel alone, and taking the nearest is the same picture for less work.
bool LandsOnTexels(std::span<const DrawList::Quad> quads, const Affine& sourceToUv, Vec2 texels,
                   const Affine& worldToPixels, const Rect& viewport) {
  const auto shift = ShiftOntoTexels(quads, sourceToUv, texels, worldToPixels, viewport);
  return shift && IsWhole(*shift);
}

/// The quads moved onto whole pixels, where that would land them on texels and they are not there yet; else
/// empty.
std::vector<DrawList::Quad> OnWholePixels(std::span<const DrawList::Quad> quads, const Affine& sourceToUv,
                                          Vec2 texels, const Affine& worldToPixels, const Rect& viewport) {
  const auto shift = ShiftOntoTexels(quads, sourceToUv, texels, worldToPixels, viewport);
  const auto toWorld = worldToPixels.Inverse();
  if (!shift || IsWhole(*shift) || !toWorld) return {};
  const Vec2 worldShift = toWorld->ApplyToVector(*shift);
  std::vector<DrawList::Quad> moved(quads.begin(), quads.end());
  for (DrawList::Quad& quad : moved) {
    for (auto& vertex : quad) vertex.position = vertex.position + worldShift;
  }
  return moved;
}

/// Of a picture that moves by a pixel or more a frame, upright, whose raster is its size on the screen
/// rounded to whole texels (a drawing of 380 art pixels is 253.33 pixels at 1280x720 and has 253 texels): the
/// quads where they are, showing the art one texel to a pixel with the texels' centres on the pixels', at
/// most half a pixel from where its rounded raster, filtered, puts them in the middle and three quarters at
/// its edges, as a picture moved onto whole pixels is. Their pixels are those of the quads as they are, so
/// what meets them edge to edge still does; along their edges they read the texels that frame the raster,
/// which repeat the edge. The tiles of a strip are shown so where they meet one another only along an axis
/// on which each is shown one texel to a pixel already, and lie alike off whole pixels: there one texel
/// follows another across their seams, as within a tile. Along the other axis they are one row, which each
/// shows alike. Empty where it is not so. Quads outside the view draw nothing and are not asked.
std::vector<DrawList::Quad> OneTexelToAPixel(std::span<const DrawList::Quad> quads, const Affine& sourceToUv,
                                             Vec2 texels, const Affine& worldToPixels, const Rect& viewport) {
  const auto toSource = sourceToUv.Inverse();
  if (quads.empty() || !toSource) return {};
  const auto texelOf = [&](const DrawList::Vertex& vertex) {
    const Vec2 uv = sourceToUv.Apply(vertex.source);
    return Vec2{uv.x * texels.x, uv.y * texels.y};
  };
  const auto fraction = [](float value) { return value - std::round(value); };
  /// Of a quad, along each axis: the texel at pixel 0 of the screen, were the art shown one to one about
  /// its middle, and which way the art runs along the screen's.
  struct Layout {
    Vec2 offset, flip, lowest, highest;
    bool isExactX, isExactY;
  };
  const auto layoutOf = [&](const DrawList::Quad& quad) -> std::optional<Layout> {
    if (!IsUpright(quad, worldToPixels)) return std::nullopt;
    const Vec2 firstPixel = worldToPixels.Apply(quad[0].position);
    const Vec2 firstTexel = texelOf(quad[0]);
    const Vec2 pixelAcross = worldToPixels.Apply(quad[2].position) - firstPixel;
    const Vec2 texelAcross = texelOf(quad[2]) - firstTexel;
    // Each axis of the art along the same axis of the screen, within half a texel of its size there.
    const auto isRounded = [](float pixels, float texels) {
      return std::abs(texels) >= 1 && std::abs(std::abs(pixels) - std::abs(texels)) <= 0.5f;
    };
    if (!isRounded(pixelAcross.x, texelAcross.x) || !isRounded(pixelAcross.y, texelAcross.y))
      return std::nullopt;
    const Vec2 flip{texelAcross.x * pixelAcross.x < 0 ? -1.0f : 1.0f,
                    texelAcross.y * pixelAcross.y < 0 ? -1.0f : 1.0f};
    const Vec2 scale{texelAcross.x / pixelAcross.x, texelAcross.y / pixelAcross.y};
    Vec2 lowest = firstPixel;
    Vec2 highest = firstPixel;
    for (const auto& vertex : quad) {
      const Vec2 pixel = worldToPixels.Apply(vertex.position);
      const Vec2 away = texelOf(vertex) - firstTexel;
      const Vec2 along = pixel - firstPixel;
      if (std::abs(away.x - scale.x * along.x) >= kTexelTolerance ||
          std::abs(away.y - scale.y * along.y) >= kTexelTolerance) {
        return std::nullopt;
      }
      lowest = Lower(lowest, pixel);
      highest = Upper(highest, pixel);
    }
    const Vec2 middlePixel = firstPixel + pixelAcross * 0.5f;
    const Vec2 middleTexel = firstTexel + texelAcross * 0.5f;
    return Layout{.offset = {middleTexel.x - flip.x * middlePixel.x, middleTexel.y - flip.y * middlePixel.y},
                  .flip = flip,
                  .lowest = lowest,
                  .highest = highest,
                  .isExactX = std::abs(std::abs(pixelAcross.x) - std::abs(texelAcross.x)) < kTexelTolerance,
                  .isExactY = std::abs(std::abs(pixelAcross.y) - std::abs(texelAcross.y)) < kTexelTolerance};
  };
  const Rect near{viewport.x - 1, viewport.y - 1, viewport.width + 2, viewport.height + 2};
  std::optional<Layout> first;
  // Along each axis, whether the quads in view are one row there, and whether each is shown one to one.
  bool isRowX = true;
  bool isRowY = true;
  bool isExactX = true;
  bool isExactY = true;
  bool isAlikeX = true;
  bool isAlikeY = true;
  const auto isSame = [](float a, float b) { return std::abs(a - b) < kTexelTolerance; };
  for (const DrawList::Quad& quad : quads) {
    Vec2 lowest = worldToPixels.Apply(quad[0].position);
    Vec2 highest = lowest;
    for (const auto& vertex : quad) {
      lowest = Lower(lowest, worldToPixels.Apply(vertex.position));
      highest = Upper(highest, worldToPixels.Apply(vertex.position));
    }
    if (!near.Overlaps(Rect::Between(lowest, highest))) continue;
    const auto layout = layoutOf(quad);
    if (!layout) return {};
    if (!first) {
      first = layout;
    } else if (layout->flip.x != first->flip.x || layout->flip.y != first->flip.y) {
      return {};
    }
    isRowX =
        isRowX && isSame(layout->lowest.x, first->lowest.x) && isSame(layout->highest.x, first->highest.x);
    isRowY =
        isRowY && isSame(layout->lowest.y, first->lowest.y) && isSame(layout->highest.y, first->highest.y);
    isExactX = isExactX && layout->isExactX;
    isExactY = isExactY && layout->isExactY;
    isAlikeX = isAlikeX && std::abs(fraction(layout->offset.x - first->offset.x)) < kTexelTolerance;
    isAlikeY = isAlikeY && std::abs(fraction(layout->offset.y - first->offset.y)) < kTexelTolerance;
  }
  if (!first) return {};
  if (!(isRowX || (isExactX && isAlikeX)) || !(isRowY || (isExactY && isAlikeY))) return {};
  // Along an axis where the quads meet, one shift for all of them; along one where they are a row, each its
  // own, which is the same.
  const Vec2 shift{isRowX ? 0 : fraction(first->offset.x), isRowY ? 0 : fraction(first->offset.y)};
  std::vector<DrawList::Quad> shown(quads.begin(), quads.end());
  for (DrawList::Quad& quad : shown) {
    const auto layout = layoutOf(quad);
    if (!layout) continue;
    const Vec2 origin{std::round(layout->offset.x - shift.x), std::round(layout->offset.y - shift.y)};
    for (auto& vertex : quad) {
      const Vec2 pixel = worldToPixels.Apply(vertex.position);
      const Vec2 texel{origin.x + first->flip.x * pixel.x, origin.y + first->flip.y * pixel.y};
      vertex.source = toSource->Apply(Vec2{texel.x / texels.x, texel.y / texels.y});
    }
  }
  return shown;
}

/// Whether the transform keeps what is upright upright, exactly: each coordinate of a point it maps depends
/// on one of the point's own alone.
bool KeepsUpright(const Affine& transform) {
  return (transform.xAxis.y == 0 && transform.yAxis.x == 0) ||
         (transform.xAxis.x == 0 && transform.yAxis.y == 0);
}

/// A quad is cut into no more parts than this: where its ink would take more, it is drawn over the rectangles
/// around the pieces of its ink that lie apart, or over the one around all of it.
constexpr int kMostInkedParts = 12;
/// Upright on the screen, a large quad may take a part more for every so many of its pixels: a wheel's rim
/// and spokes, or a shelf of jars in one drawing, have many runs of ink in a row, and the clear cells between
/// them are most of what it would shade.
constexpr float kPixelsPerUprightPart = 64 * 64;
/// Each part costs the rasteriser two triangles more, about as much as shading so many pixels: a quad that
/// its clear cells would spare less is drawn whole.
constexpr float kPixelsPerPart = 256;
/// How far a sample may lie beyond the raster's edge, in texels, and still read only its frame: filtered, it
/// reads the texels on either side of it as well; sampled the nearest way, the one that it lies in.
constexpr float kFrameReach = 0.25f;
constexpr float kNearestFrameReach = 0.99f;

/// The box, in pixels, around the corners given to it.
struct Reach {
  Vec2 lowest{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Vec2 highest{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

  void Add(Vec2 pixel) {
    lowest = Lower(lowest, pixel);
    highest = Upper(highest, pixel);
  }
  void Add(const DrawList::Quad& quad, const Affine& worldToPixels) {
    for (const auto& vertex : quad) Add(worldToPixels.Apply(vertex.position));
  }
};

using Cells = InkCells::Cells;

/// Each quad of a fan costs the rasteriser two triangles, as a part does.
constexpr float kPixelsPerOutlinePart = kPixelsPerPart;

/// How many quads of the index order 0, 1, 2, 0, 2, 3 a fan of so many corners takes.
constexpr int FanQuads(std::size_t corners) { return static_cast<int>(corners - 1) / 2; }

/// So many rasters' outlines are kept, and then forgotten all at once.
constexpr std::size_t kMostInkOutlines = 512;

/// The convex hull of `points` (the corners of the inked cells), cut by the lines beyond which the ink does
/// not reach (`extents`), and then made simpler outward: an edge whose neighbours, carried on, meet within
/// the texels that the quad shows, from `low` to `high`, is replaced by the corner where they meet, the one
/// that adds least first, so that every polygon on the way holds the one before and all of the ink. Of them,
/// for each count of quads of a fan up to `mostParts`, the first, which is the least.
void OutlinesOf(std::vector<Vec2> points, const Vec2 low, const Vec2 high, const InkCells::Extents& extents,
                int mostParts, InkOutlines& outlines) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Andrew's monotone chain: the lower chain, then the upper, counter-clockwise with y up as x and y run
  // here.
  std::vector<Vec2> hull(2 * points.size());
  std::size_t count = 0;
  const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a) > 0; };
  for (const Vec2 point : points) {
    while (count >= 2 && !turnsLeft(hull[count - 2], hull[count - 1], point)) --count;
    hull[count++] = point;
  }
  for (std::size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
    while (count >= lower && !turnsLeft(hull[count - 2], hull[count - 1], points[i])) --count;
    hull[count++] = points[i];
  }
  hull.resize(count > 1 ? count - 1 : count);
  // Cut by how far the ink reaches along x, y and the diagonals, which the cells take in only roughly: each
  // line keeps what lies on the side of it where the ink is.
  const std::array<Vec2, 4> alongs{Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, -1}};
  for (std::size_t i = 0; i < alongs.size(); ++i) {
    for (const float sign : {-1.0f, 1.0f}) {
      const Vec2 along = alongs[i] * sign;
      const float limit = sign > 0 ? extents.most[i] : -extents.least[i];
      const auto beyond = [&](Vec2 point) { return Dot(along, point) - limit; };
      if (hull.size() < 3 || std::ranges::all_of(hull, [&](Vec2 point) { return beyond(point) <= 0; }))
        continue;
      std::vector<Vec2> kept;
      for (std::size_t k = 0; k < hull.size(); ++k) {
        const Vec2 a = hull[k];
        const Vec2 b = hull[(k + 1) % hull.size()];
        const float atA = beyond(a);
        const float atB = beyond(b);
        if (atA <= 0) kept.push_back(a);
        if ((atA <= 0) != (atB <= 0)) kept.push_back(a + (b - a) * (atA / (atA - atB)));
      }
      hull.clear();
      for (const Vec2 point : kept) {
        if (hull.empty() || (point - hull.back()).Length() > 1e-4f) hull.push_back(point);
      }
      while (hull.size() > 1 && (hull.front() - hull.back()).Length() <= 1e-4f) hull.pop_back();
    }
  }
  if (hull.size() < 3) return;
  float area = 0;
  for (std::size_t i = 0; i < hull.size(); ++i) area += Cross(hull[i], hull[(i + 1) % hull.size()]);
  area /= 2;
  const auto keep = [&] {
    const int quads = FanQuads(hull.size());
    if (quads > mostParts || (!outlines.corners.empty() && FanQuads(outlines.corners.back().size()) <= quads))
      return;
    outlines.corners.push_back(hull);
    outlines.areas.push_back(area);
  };
  keep();
  // The corner that the edge from corner i to the next would be replaced by, and the area that it adds.
  struct Joined {
    Vec2 corner;
    float added = std::numeric_limits<float>::infinity();
  };
  const auto joinedOf = [&](std::size_t i) {
    const std::size_t n = hull.size();
    const Vec2 before = hull[(i + n - 1) % n];
    const Vec2 a = hull[i];
    const Vec2 b = hull[(i + 1) % n];
    const Vec2 after = hull[(i + 2) % n];
    const Vec2 into = a - before;
    const Vec2 outOf = after - b;
    const float turn = Cross(into, outOf);
    Joined joined;
    if (!(turn > 0)) return joined;
    const float along = Cross(b - a, outOf) / turn;
    if (!(along >= 0)) return joined;
    const Vec2 corner = a + into * along;
    constexpr float kSlack = 1e-3f;
    if (corner.x < low.x - kSlack || corner.y < low.y - kSlack || corner.x > high.x + kSlack ||
        corner.y > high.y + kSlack) {
      return joined;
    }
    joined.corner = {std::clamp(corner.x, low.x, high.x), std::clamp(corner.y, low.y, high.y)};
    joined.added = Cross(joined.corner - a, b - a) / 2;
    if (!(joined.added >= 0)) joined.added = 0;
    return joined;
  };
  std::vector<Joined> joins(hull.size());
  for (std::size_t i = 0; i < hull.size(); ++i) joins[i] = joinedOf(i);
  while (hull.size() > 3) {
    const auto least = std::ranges::min_element(joins, {}, &Joined::added);
    if (!std::isfinite(least->added)) break;
    const std::size_t i = static_cast<std::size_t>(least - joins.begin());
    const std::size_t n = hull.size();
    area += least->added;
    // Corner i takes the joined corner, and corner i + 1 goes.
    hull[i] = least->corner;
    const std::size_t gone = (i + 1) % n;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(gone));
    joins.erase(joins.begin() + static_cast<std::ptrdiff_t>(gone));
    const std::size_t m = hull.size();
    const std::size_t at = gone < i ? i - 1 : i;
    for (const std::size_t k : {at + m - 2, at + m - 1, at, at + 1}) joins[k % m] = joinedOf(k % m);
    keep();
  }
}

/// The parts of a quad that lie over the cells of its raster where a sample may find ink, in its place: a
/// sample anywhere else is 0 and leaves its pixel as it was. A part reaches the quad's own edges exactly
/// where the quad does, so that the pixels along them are the same. Where the quad stands upright on the
/// screen, each run of inked cells of a row is a part, rows with the same runs merged: their edges are all on
/// the same rows and columns of the screen, and no pixel along them is drawn twice or missed. Turned, either
/// the runs, cut where those of other rows begin and end so that parts that touch share whole edges, or a
/// fan of triangles over a convex outline of the ink, whichever costs less. None where no sample finds ink;
/// the quad itself where that cannot be told, or where it would spare too little. `reach` takes in the
/// pixels where a sample may find ink, however the quad is drawn: those of the inked cells, and, turned,
/// those of the outline too. The quad drawn whole, its runs or the rectangle around them reach further, over
/// clear texels.
/// `frameReach` is how far beyond the raster's edge, in texels, the quad may show and still read its frame.
void AddInked(const DrawList::Quad& quad, const Rect& area, const InkCells& ink, std::uint64_t serial,
              const Affine& worldToPixels, float frameReach,
              std::unordered_map<std::uint64_t, InkOutlines>& inkOutlines, InkScratch& scratch,
              std::vector<DrawList::Quad>& parts, Reach& reach) {
  const auto whole = [&] {
    parts.push_back(quad);
    reach.Add(quad, worldToPixels);
  };
  // The art's rectangle that the quad shows, and which of its corners is at which end of each axis.
  float lowX = quad[0].source.x;
  float highX = lowX;
  float lowY = quad[0].source.y;
  float highY = lowY;
  for (const auto& vertex : quad) {
    lowX = std::min(lowX, vertex.source.x);
    highX = std::max(highX, vertex.source.x);
    lowY = std::min(lowY, vertex.source.y);
    highY = std::max(highY, vertex.source.y);
  }
  if (!ink.IsKnown() || !(lowX < highX) || !(lowY < highY)) return whole();
  /// Of each corner, whether it is at the high end of x and of y.
  std::array<std::pair<bool, bool>, 4> ends{};
  /// By their ends: low x and low y, high x, high y, both high.
  std::array<const DrawList::Vertex*, 4> corners{};
  const Color& color = quad[0].color;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const DrawList::Vertex& vertex = quad[i];
    const bool isHighX = vertex.source.x == highX;
    const bool isHighY = vertex.source.y == highY;
    const std::size_t index = (isHighX ? 1 : 0) + (isHighY ? 2 : 0);
    if ((!isHighX && vertex.source.x != lowX) || (!isHighY && vertex.source.y != lowY) || corners[index])
      return whole();
    if (vertex.color.r != color.r || vertex.color.g != color.g || vertex.color.b != color.b ||
        vertex.color.a != color.a) {
      return whole();
    }
    corners[index] = &vertex;
    ends[i] = {isHighX, isHighY};
  }
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const auto& [x, y] = ends[i];
    const auto& [nextX, nextY] = ends[(i + 1) % ends.size()];
    if ((x != nextX) == (y != nextY)) return whole();
  }
  const Vec2 p00 = corners[0]->position;
  const Vec2 p10 = corners[1]->position;
  const Vec2 p01 = corners[2]->position;
  const Vec2 p11 = corners[3]->position;
  // Only where the art lies evenly over the quad do its two triangles show it as its parts would.
  constexpr float kSkew = 1e-5f;
  if ((p00 + p11 - p10 - p01).Length() > kSkew * ((p10 - p00).Length() + (p01 - p00).Length()))
    return whole();

  // In texels of the raster, from its top left corner.
  const float width = static_cast<float>(ink.Width());
  const float height = static_cast<float>(ink.Height());
  const float left = (lowX - area.x) / area.width * width;
  const float right = (highX - area.x) / area.width * width;
  const float top = (area.Top() - highY) / area.height * height;
  const float bottom = (area.Top() - lowY) / area.height * height;
  if (left < -frameReach || top < -frameReach || right > width + frameReach || bottom > height + frameReach) {
    return whole();
  }
  const auto firstCell = [](float texel, int cell, int cells) {
    return std::clamp(static_cast<int>(std::floor(texel / static_cast<float>(cell))), 0, cells - 1);
  };
  const auto lastCell = [](float texel, int cell, int cells) {
    return std::clamp(static_cast<int>(std::ceil(texel / static_cast<float>(cell))) - 1, 0, cells - 1);
  };
  const int firstColumn = firstCell(left, ink.CellWidth(), ink.Columns());
  const int lastColumn = std::max(firstColumn, lastCell(right, ink.CellWidth(), ink.Columns()));
  const int firstRow = firstCell(top, ink.CellHeight(), ink.Rows());
  const int lastRow = std::max(firstRow, lastCell(bottom, ink.CellHeight(), ink.Rows()));
  const InkCells::Bits columnsShown = InkCells::ColumnsOf({firstColumn, lastColumn, firstRow, lastRow});

  /// Rows one after another with the same cells of ink: their first and last row, and those cells.
  struct Band {
    int firstRow, lastRow;
    InkCells::Bits bits;
  };
  // At most one for each row of cells.
  std::array<Band, InkCells::kMostCellsPerSide> bandsOfRows{};
  std::size_t bandCount = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    const InkCells::Bits bits = ink.Row(row) & columnsShown;
    if (bits == 0) continue;
    if (bandCount > 0 && bandsOfRows[bandCount - 1].lastRow == row - 1 &&
        bandsOfRows[bandCount - 1].bits == bits) {
      bandsOfRows[bandCount - 1].lastRow = row;
    } else {
      bandsOfRows[bandCount++] = {row, row, bits};
    }
  }
  const std::span<const Band> bands(bandsOfRows.data(), bandCount);
  if (bands.empty()) return;
  const bool isUpright = KeepsUpright(worldToPixels) &&
                         ((p00.y == p10.y && p01.y == p11.y && p00.x == p01.x && p10.x == p11.x) ||
                          (p00.x == p10.x && p01.x == p11.x && p00.y == p01.y && p10.y == p11.y));
  // Upright, the parts' edges lie on the screen's rows and columns, where one that ends on another's edge
  // meets it exactly. Turned, such an edge would not be quite the same line as the other's: a part is cut
  // wherever a part of another band begins or ends, so that parts that touch share whole edges.
  // Bit `column` of the cuts is set where a run begins at that column or ends just before it.
  std::uint64_t cuts = 0;
  // A run at a time, from the first column on: its first cell is the lowest bit left, and adding that bit
  // clears the run, its carry running through it.
  const auto eachRun = [](InkCells::Bits bits, const auto& take) {
    while (bits != 0) {
      const int first = std::countr_zero(bits);
      take(first, first + std::countr_one(bits >> first) - 1);
      bits &= bits + (bits & (~bits + 1));
    }
  };
  if (!isUpright) {
    for (const Band& band : bands) {
      const std::uint64_t bits = band.bits;
      cuts |= (bits & ~(bits << 1)) | (bits << 1 & ~bits);
    }
  }
  std::vector<Cells>& runs = scratch.runs;
  runs.clear();
  Cells around{lastColumn, firstColumn, bands.front().firstRow, bands.back().lastRow};
  for (const Band& band : bands) {
    around.firstColumn = std::min(around.firstColumn, std::countr_zero(band.bits));
    around.lastColumn = std::max(around.lastColumn, static_cast<int>(std::bit_width(band.bits)) - 1);
    eachRun(band.bits, [&](int first, int last) {
      // Cut where a run of another band begins or ends within this one.
      std::uint64_t within = cuts & ((std::uint64_t{2} << last) - 1) & ~((std::uint64_t{2} << first) - 1);
      int from = first;
      for (; within != 0; within &= within - 1) {
        const int to = std::countr_zero(within);
        runs.push_back({from, to - 1, band.firstRow, band.lastRow});
        from = to;
      }
      runs.push_back({from, last, band.firstRow, band.lastRow});
    });
  }
  const float pixels =
      std::abs(Cross(worldToPixels.ApplyToVector(p10 - p00), worldToPixels.ApplyToVector(p01 - p00)));
  // Too many runs: the rectangles around the ink's pieces that lie apart, or around all of it.
  const std::ptrdiff_t most =
      isUpright ? std::max<std::ptrdiff_t>(kMostInkedParts,
                                           static_cast<std::ptrdiff_t>(pixels / kPixelsPerUprightPart))
                : kMostInkedParts;
  if (std::ssize(runs) > most) {
    runs = ink.PiecesApart(around);
    if (std::ssize(runs) > most) runs = {around};
  }

  /// The texels that a part covers, of those that the quad shows. The outer cells reach the quad's edges,
  /// which may lie a little beyond the raster's, over its frame.
  struct Span {
    float left, right, top, bottom;
  };
  const auto spanOf = [&](const Cells& cells) {
    const float cellWidth = static_cast<float>(ink.CellWidth());
    const float cellHeight = static_cast<float>(ink.CellHeight());
    return Span{
        cells.firstColumn == 0 ? left : std::max(left, cells.firstColumn * cellWidth),
        cells.lastColumn == ink.Columns() - 1 ? right : std::min(right, (cells.lastColumn + 1) * cellWidth),
        cells.firstRow == 0 ? top : std::max(top, cells.firstRow * cellHeight),
        cells.lastRow == ink.Rows() - 1 ? bottom : std::min(bottom, (cells.lastRow + 1) * cellHeight)};
  };
  const auto partOf = [&](const Cells& cells) {
    const Span span = spanOf(cells);
    // Where the part meets an edge of the quad, it takes the quad's own corners and art; inside, a line
    // between cells gives the same floats to every part along it. x and y run as the art's: y up.
    const bool isLeft = span.left <= left;
    const bool isRight = span.right >= right;
    const bool isTop = span.top <= top;
    const bool isBottom = span.bottom >= bottom;
    const Vec2 low{isLeft ? 0 : (span.left - left) / (right - left),
                   isBottom ? 0 : (bottom - span.bottom) / (bottom - top)};
    const Vec2 high{isRight ? 1 : (span.right - left) / (right - left),
                    isTop ? 1 : (bottom - span.top) / (bottom - top)};
    const Vec2 lowSource{isLeft ? lowX : area.x + span.left / width * area.width,
                         isBottom ? lowY : area.Top() - span.bottom / height * area.height};
    const Vec2 highSource{isRight ? highX : area.x + span.right / width * area.width,
                          isTop ? highY : area.Top() - span.top / height * area.height};
    DrawList::Quad part = quad;
    for (std::size_t i = 0; i < part.size(); ++i) {
      const auto [isHighX, isHighY] = ends[i];
      const Vec2 at{isHighX ? high.x : low.x, isHighY ? high.y : low.y};
      part[i].position = Lerp(Lerp(p00, p10, at.x), Lerp(p01, p11, at.x), at.y);
      part[i].source = {isHighX ? highSource.x : lowSource.x, isHighY ? highSource.y : lowSource.y};
    }
    return part;
  };
  // Each band's inked cells lie within the rectangle from its first to its last, whose corners are corners
  // of its runs: the box around those corners is the box around the runs, and the hull of all of them holds
  // all of the ink.
  Reach inkReach;
  std::vector<Vec2>& inkCorners = scratch.corners;
  inkCorners.clear();
  for (const Band& band : bands) {
    const Cells cells{std::countr_zero(band.bits), static_cast<int>(std::bit_width(band.bits)) - 1,
                      band.firstRow, band.lastRow};
    inkReach.Add(partOf(cells), worldToPixels);
    if (isUpright) continue;
    const Span span = spanOf(cells);
    for (const float x : {span.left, span.right}) {
      for (const float y : {span.top, span.bottom}) inkCorners.push_back({x, y});
    }
  }

  float covered = 0;
  for (const Cells& cells : runs) {
    const Span span = spanOf(cells);
    covered += (span.right - span.left) * (span.bottom - span.top);
  }
  const float shown = (right - left) * (bottom - top);
  const float pixelsPerTexel = pixels / shown;
  // Of the quad drawn whole, its runs and, turned, the outline around its ink, the one that costs least.
  const float wholeCost = pixels;
  const float runsCost = covered * pixelsPerTexel + kPixelsPerPart * static_cast<float>(runs.size());
  // The outline of the least cost, the first where two cost the same.
  const std::vector<Vec2>* outline = nullptr;
  float outlineCost = std::numeric_limits<float>::infinity();
  if (!isUpright) {
    const std::array<float, 4> shownTexels{left, right, top, bottom};
    std::uint64_t key = serial * 0x9e3779b97f4a7c15;
    for (const float texel : shownTexels) key = (key ^ std::bit_cast<std::uint32_t>(texel)) * 0x100000001b3;
    auto found = inkOutlines.find(key);
    if (found == inkOutlines.end() || found->second.serial != serial || found->second.shown != shownTexels) {
      if (inkOutlines.size() >= kMostInkOutlines) inkOutlines.clear();
      InkOutlines made{.serial = serial, .shown = shownTexels};
      OutlinesOf(inkCorners, {left, top}, {right, bottom}, ink.Reach(), kMostInkedParts, made);
      found = inkOutlines.insert_or_assign(key, std::move(made)).first;
    }
    const InkOutlines& outlines = found->second;
    for (std::size_t i = 0; i < outlines.corners.size(); ++i) {
      const float cost = outlines.areas[i] * pixelsPerTexel +
                         kPixelsPerOutlinePart * static_cast<float>(FanQuads(outlines.corners[i].size()));
      if (cost < outlineCost) {
        outline = &outlines.corners[i];
        outlineCost = cost;
      }
    }
  }
  // A fan from the outline's first corner, two triangles at a time, the last maybe a line. Every corner is
  // made once and shared by the triangles on either side, so that their edges are the same lines. A corner
  // on the quad's edge takes it from the quad's own corners, and a corner of the quad is the quad's own.
  std::vector<DrawList::Vertex>& fan = scratch.fan;
  fan.clear();
  for (const Vec2 texel : outline ? std::span(*outline) : std::span<const Vec2>{}) {
    const bool isLeft = texel.x <= left;
    const bool isRight = !isLeft && texel.x >= right;
    const bool isTop = texel.y <= top;
    const bool isBottom = !isTop && texel.y >= bottom;
    const Vec2 at{isLeft    ? 0
                  : isRight ? 1
                            : (texel.x - left) / (right - left),
                  isBottom ? 0
                  : isTop  ? 1
                           : (bottom - texel.y) / (bottom - top)};
    DrawList::Vertex vertex = quad[0];
    if ((isLeft || isRight) && (isTop || isBottom)) {
      vertex = *corners[(isRight ? 1 : 0) + (isTop ? 2 : 0)];
    } else {
      vertex.position = Lerp(Lerp(p00, p10, at.x), Lerp(p01, p11, at.x), at.y);
      vertex.source = {isLeft    ? lowX
                       : isRight ? highX
                                 : area.x + texel.x / width * area.width,
                       isBottom ? lowY
                       : isTop  ? highY
                                : area.Top() - texel.y / height * area.height};
    }
    fan.push_back(vertex);
  }
  // The outline holds every point where a sample may find ink, more closely than the bands' box may: what
  // the quad changes lies within both, however it is drawn.
  if (!fan.empty()) {
    Reach around;
    for (const DrawList::Vertex& vertex : fan) around.Add(worldToPixels.Apply(vertex.position));
    inkReach.lowest = Upper(inkReach.lowest, around.lowest);
    inkReach.highest = Lower(inkReach.highest, around.highest);
  }
  reach.Add(inkReach.lowest);
  reach.Add(inkReach.highest);

  if (wholeCost <= runsCost && wholeCost <= outlineCost) {
    parts.push_back(quad);
  } else if (runsCost <= outlineCost) {
    for (const Cells& cells : runs) parts.push_back(partOf(cells));
  } else {
    for (std::size_t i = 1; i + 1 < fan.size(); i += 2)
      parts.push_back({fan[0], fan[i], fan[i + 1], fan[std::min(i + 2, fan.size() - 1)]});
  }
}

/// The corners of a quad in the order of its two triangles, as a call that sends six vertices to a quad
/// sends them; a call drawn by index sends the four corners once each, and these as its indices.
constexpr std::array<int, 6> kTriangleCorners{0, 1, 2, 0, 2, 3};
constexpr std::array<int, 4> kCorners{0, 1, 2, 3};

/// Whether every quad of these vertices, as they are submitted, is a rectangle along the screen's rows and
/// columns, and so are its texels.
template <class Vertex>
bool AreRectangles(std::span<const Vertex> vertices, bool isIndexed) {
  const auto isRectangle = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
           (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
  };
  // Corners 0, 1, 2, 0, 2, 3 of each quad, or its four corners: corner 3 is the last either way.
  const std::size_t perQuad = isIndexed ? kCorners.size() : kTriangleCorners.size();
  const std::size_t last = perQuad - 1;
  for (std::size_t first = 0; first + perQuad <= vertices.size(); first += perQuad) {
    const auto corner = [&](std::size_t i) -> const Vertex& { return vertices[first + i]; };
    if (!isRectangle(corner(0).position, corner(1).position, corner(2).position, corner(last).position) ||
        !isRectangle(corner(0).uv, corner(1).uv, corner(2).uv, corner(last).uv)) {
      return false;
    }
  }
  return true;
}

PixelBox ScissorOf(const DrawList::Clipping& clipping, const Batcher::Target& target) {
  Rect pixels = target.viewport;
  if (clipping.rect) pixels = Intersection(pixels, target.worldToPixels.Apply(*clipping.rect));
  return {static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)),
          static_cast<int>(std::lround(pixels.x + pixels.width)),
          static_cast<int>(std::lround(pixels.y + pixels.height))};
}

/// Gathers everything that goes into a piece's pixels.
class Look {
 public:
  template <class T>
  Look& Add(const T& value) {
    static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
    return AddBytes(&value, sizeof value);
  }
  Look& Add(const Rect& rect) { return Add(rect.x).Add(rect.y).Add(rect.width).Add(rect.height); }
  Look& Add(Vec2 vector) { return Add(vector.x).Add(vector.y); }
  Look& Add(const Affine& transform) {
    return Add(transform.xAxis).Add(transform.yAxis).Add(transform.origin);
  }
  Look& Add(const Color& color) { return Add(color.r).Add(color.g).Add(color.b).Add(color.a); }
  Look& Add(const PixelBox& box) { return Add(box.left).Add(box.bottom).Add(box.right).Add(box.top); }
  Look& AddBytes(const void* bytes, std::size_t size) {
    const std::size_t part = std::hash<std::string_view>{}({static_cast<const char*>(bytes), size});
    _hash = (_hash ^ part) * 0x100000001b3 + 0x9e3779b97f4a7c15;
    return *this;
  }
  std::uint64_t Hash() const { return _hash; }

 private:
  std::uint64_t _hash = 0xcbf29ce484222325;
};

/// Whether the two are the same to the bit, as floats that are equal need not be.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(std::uint32_t) == 0, "made of floats and words alone");
  using Words = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
  return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}

}  // namespace

Batcher::Batcher(TextureCache& textures, Canvas& canvas) : _textures(textures), _canvas(canvas) {}

void Batcher::MakeUsualEffects() { _canvas.MakeUsualEffects(); }

void Batcher::LetGoOfTextures() { _canvas.LetGoOfStorage(); }

void Batcher::Begin() {
  // The parts of what did not show in the frame before are made anew if it shows again.
  if (_inkedPartsUsed < _inkedParts.size())
    std::erase_if(_inkedParts, [this](const auto& entry) { return entry.second.frame != _frame; });
  ++_frame;
  _inkedPartsUsed = 0;
  _vertices.clear();
  _batches.clear();
  _pieces.clear();
  _spans.clear();
  _leases.clear();
  _cameras = 0;
  _verticesSent = 0;
}

void Batcher::Fill(const Rect& pixels, const Color& color) {
  const int left = static_cast<int>(pixels.x);
  const int bottom = static_cast<int>(pixels.y);
  const PixelBox box{left, bottom, left + static_cast<int>(pixels.width),
                     bottom + static_cast<int>(pixels.height)};
  // A quad rather than a clear: a software rasteriser clears part of a picture otherwise than all of it, and
  // takes other paths through what is drawn over it.
  const Span span{static_cast<int>(_vertices.size()), 6};
  const Color opaque = Premultiplied({color.r, color.g, color.b, 1});
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
    _vertices.push_back({corner, {0.5f, 0.5f}, opaque});
  const Rect viewport{static_cast<float>(box.left), static_cast<float>(box.bottom),
                      static_cast<float>(box.right - box.left), static_cast<float>(box.top - box.bottom)};
  // One texel, the same however it is filtered.
  AddPiece({.texture = Canvas::kWhite,
            .isNearest = true,
            .isRectangles = true,
            .camera = -1,
            .viewport = viewport,
            .scissor = box},
           Look().Add(opaque).Add(box).Hash(), box, span, box);
}

void Batcher::Add(const DrawList& list, const Target& target) {
  for (const DrawList::Mesh& mesh : list.Meshes()) {
    _textures.Request(mesh.art, ScaleOf(mesh, target));
    if (const auto& mask = mesh.clipping.mask) _textures.Request(mask->art, ScaleOf(*mask, target));
  }
  for (const auto& [art, unitsPerPixel] : list.Wanted()) {
    _textures.Request(art, unitsPerPixel * Magnification(target.worldToPixels));
  }
  ++_cameras;
  // The fill just before may give way to the first picture.
  const std::size_t first = _batches.empty() ? 0 : _batches.size() - 1;
  for (const DrawList::Mesh& mesh : list.Meshes()) Append(list, mesh, target);
  JoinRedrawn(first);
}

void Batcher::JoinRedrawn(std::size_t first) {
  if (first >= _batches.size()) return;
  const auto sameCall = [](const Batch& a, const Batch& b) {
    return a.isRedrawn && b.isRedrawn && a.texture == b.texture && a.blends == b.blends &&
           a.isNearest == b.isNearest && a.isRectangles == b.isRectangles && a.camera == b.camera &&
           a.scissor == b.scissor;
  };
  const auto touches = [this](const Batch& a, const Batch& b) {
    if (!a.bounds.Overlaps(b.bounds)) return false;
    const auto piecesOf = [this](const Batch& batch) {
      return std::span(_pieces).subspan(batch.firstPiece, batch.pieceCount);
    };
    return std::ranges::any_of(piecesOf(a), [&](const Piece& piece) {
      return std::ranges::any_of(piecesOf(b),
                                 [&](const Piece& other) { return piece.bounds.Overlaps(other.bounds); });
    });
  };
  const auto atRest = std::ranges::find_if_not(std::views::reverse(_batches), &Batch::isMoving).base();
  const std::size_t lastAtRest =
      atRest == _batches.begin() ? _batches.size() : static_cast<std::size_t>(atRest - _batches.begin()) - 1;
  // The calls that are drawn, and those joined into each after its own pieces, in order.
  std::vector<std::size_t>& kept = _joining.kept;
  std::vector<std::vector<std::size_t>>& joined = _joining.joined;
  kept.clear();
  const auto keep = [&](std::size_t index) {
    if (joined.size() == kept.size()) joined.emplace_back();
    joined[kept.size()].clear();
    kept.push_back(index);
  };
  bool hasJoined = false;
  for (std::size_t index = first; index < _batches.size(); ++index) {
    const Batch& batch = _batches[index];
    std::optional<std::size_t> into;
    if (batch.isRedrawn) {
      // Not back beyond the last call at rest, so that what moves on top of all at rest stays on top.
      for (std::size_t after = kept.size(); after > 0 && kept.size() - after < kMostJoinedBack; --after) {
        const std::size_t back = after - 1;
        const Batch& earlier = _batches[kept[back]];
        if (sameCall(earlier, batch)) {
          into = back;
          break;
        }
        if (kept[back] == lastAtRest || touches(earlier, batch)) break;
        // Nor past what was joined into it.
        if (std::ranges::any_of(joined[back],
                                [&](std::size_t other) { return touches(_batches[other], batch); })) {
          break;
        }
      }
    }
    if (into) {
      joined[*into].push_back(index);
      Batch& call = _batches[kept[*into]];
      call.bounds = call.bounds.Union(batch.bounds);
      hasJoined = true;
    } else {
      keep(index);
    }
  }
  if (!hasJoined) return;
  // The pieces and their vertices are laid out again in the order of the calls.
  const std::size_t firstPiece = _batches[first].firstPiece;
  const std::size_t firstVertex = _spans[firstPiece].first;
  std::vector<Piece>& pieces = _joining.pieces;
  std::vector<Span>& spans = _joining.spans;
  std::vector<Vertex>& vertices = _joining.vertices;
  std::vector<Batch>& batches = _joining.batches;
  pieces.assign(_pieces.begin() + firstPiece, _pieces.end());
  spans.assign(_spans.begin() + firstPiece, _spans.end());
  vertices.assign(_vertices.begin() + firstVertex, _vertices.end());
  batches.clear();
  _pieces.resize(firstPiece);
  _spans.resize(firstPiece);
  _vertices.resize(firstVertex);
  for (std::size_t call = 0; call < kept.size(); ++call) {
    Batch batch = _batches[kept[call]];
    batch.firstPiece = static_cast<int>(_pieces.size());
    batch.pieceCount = 0;
    batch.reach = 0;
    joined[call].insert(joined[call].begin(), kept[call]);
    for (const std::size_t index : joined[call]) {
      const Batch& part = _batches[index];
      batch.reach += part.reach;
      for (int piece = part.firstPiece; piece < part.firstPiece + part.pieceCount; ++piece) {
        const std::size_t at = piece - firstPiece;
        const Span& span = spans[at];
        _pieces.push_back(pieces[at]);
        _spans.push_back({static_cast<int>(_vertices.size()), span.count});
        _vertices.insert(_vertices.end(), vertices.begin() + (span.first - firstVertex),
                         vertices.begin() + (span.first - firstVertex + span.count));
        ++batch.pieceCount;
      }
    }
    batches.push_back(std::move(batch));
  }
  _batches.resize(first);
  std::ranges::move(batches, std::back_inserter(_batches));
}

int Batcher::Draw(Canvas::Picture* target, std::span<const PixelBox> boxes, int first, int last,
                  bool isUpsideDown) {
  const auto calls = std::span(_batches).subspan(first, (last < 0 ? std::ssize(_batches) : last) - first);
  if (calls.empty() || boxes.empty()) return 0;
  _calls.clear();
  for (const Batch& batch : calls) _calls.push_back(CallOf(batch));
  _clips.clear();
  for (const PixelBox& box : boxes) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (!Reaches(calls[i], box)) continue;
      _clips.push_back({static_cast<int>(i), box});
      // All of it, even where only a few of its pieces reach into the box: a software rasteriser looks at
      // the whole call to choose how it draws.
      _verticesSent += _calls[i].count;
    }
  }
  _canvas.Draw(target, isUpsideDown, _vertices, _calls, _clips);
  return static_cast<int>(_clips.size());
}

Canvas::Call Batcher::CallOf(const Batch& batch) const {
  const Span& first = _spans[batch.firstPiece];
  const Span& last = _spans[batch.firstPiece + batch.pieceCount - 1];
  Canvas::Call call{.texture = batch.texture,
                    .blends = batch.blends,
                    .isNearest = batch.isNearest,
                    .isFourCorners = IsIndexed(batch),
                    .viewport = batch.viewport,
                    .worldToPixels = batch.worldToPixels,
                    .scissor = batch.scissor,
                    .first = first.first,
                    .count = last.first + last.count - first.first,
                    .hasEffects = batch.hasEffects,
                    .effect = batch.effect};
  if (batch.maskRegion) {
    const auto& mask = batch.mask;
    const Atlas::Region& region = *batch.maskRegion;
    const Affine unitToSource = Mapping({0, 0, 1, 1}, mask->source);
    const Affine unitToUv = ArtToUv(*mask->art, region.uv) * unitToSource;
    call.mask =
        Canvas::Mask{.sourceToWorld = mask->sourceToWorld,
                     .unitToSource = unitToSource,
                     .region = {unitToUv.origin.x, unitToUv.origin.y, unitToUv.xAxis.x, unitToUv.yAxis.y},
                     .texture = region.texture};
  }
  return call;
}

float Batcher::MovingShare(int last, const PixelBox& screen) const {
  constexpr int kTile = 64;
  const int columns = (screen.right - screen.left + kTile - 1) / kTile;
  const int rows = (screen.top - screen.bottom + kTile - 1) / kTile;
  if (columns <= 0 || rows <= 0) return 0;
  std::vector<bool> reached(static_cast<std::size_t>(columns) * rows);
  for (const Batch& batch : std::span(_batches).first(last)) {
    if (!batch.isMoving) continue;
    for (const Piece& piece : std::span(_pieces).subspan(batch.firstPiece, batch.pieceCount)) {
      const PixelBox box = piece.bounds.Intersection(screen);
      if (box.IsEmpty()) continue;
      for (int row = (box.bottom - screen.bottom) / kTile; row <= (box.top - 1 - screen.bottom) / kTile;
           ++row) {
        for (int column = (box.left - screen.left) / kTile; column <= (box.right - 1 - screen.left) / kTile;
             ++column) {
          reached[static_cast<std::size_t>(row) * columns + column] = true;
        }
      }
    }
  }
  return static_cast<float>(std::ranges::count(reached, true)) / static_cast<float>(reached.size());
}

int Batcher::CallsOver(std::span<const PixelBox> boxes, int first, int last) const {
  const auto calls = std::span(_batches).subspan(first, (last < 0 ? std::ssize(_batches) : last) - first);
  int count = 0;
  for (const PixelBox& box : boxes) {
    count += static_cast<int>(
        std::ranges::count_if(calls, [&](const Batch& batch) { return Reaches(batch, box); }));
  }
  return count;
}

bool Batcher::Reaches(const Batch& batch, const PixelBox& box) const {
  if (!batch.bounds.Overlaps(box)) return false;
  // A call of pieces far apart reaches by its bounds over many boxes, but leaves as they are those that none
  // of its pieces reaches into.
  const auto pieces = std::span(_pieces).subspan(batch.firstPiece, batch.pieceCount);
  return std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.bounds.Overlaps(box); });
}

int Batcher::StillUnder() const {
  const auto moving = std::ranges::find_if(_batches, &Batch::isMoving);
  if (moving == _batches.end()) return 0;
  // What moves above the last call at rest, where it reaches over more than twice what moves beneath it.
  const auto top = std::ranges::find_if_not(std::views::reverse(_batches), &Batch::isMoving).base();
  if (top > moving && top != _batches.end()) {
    const auto reach = [](auto first, auto last) {
      long pixels = 0;
      for (auto batch = first; batch != last; ++batch) pixels += batch->isMoving ? batch->reach : 0;
      return pixels;
    };
    if (reach(top, _batches.end()) > kTopOverBeneath * reach(moving, top))
      return static_cast<int>(top - _batches.begin());
  }
  const bool hasPictures =
      std::any_of(_batches.begin(), moving, [](const Batch& batch) { return batch.camera >= 0; });
  return hasPictures ? static_cast<int>(moving - _batches.begin()) : 0;
}

int Batcher::PiecesOf(int calls) const {
  return calls < std::ssize(_batches) ? _batches[calls].firstPiece : static_cast<int>(_pieces.size());
}

std::vector<Piece> Batcher::Pieces(int apart) const {
  std::vector<Piece> pieces = _pieces;
  for (std::size_t index = 0; index < _batches.size(); ++index) {
    const Batch& batch = _batches[index];
    const auto first = pieces.begin() + batch.firstPiece;
    const auto last = first + batch.pieceCount;
    Look call;
    for (auto piece = first; piece != last; ++piece) call.Add(piece->look).Add(piece->bounds);
    call.Add(std::cmp_less(index, apart));
    for (auto piece = first; piece != last; ++piece)
      piece->look = Look().Add(piece->look).Add(call.Hash()).Hash();
  }
  return pieces;
}

void Batcher::Append(const DrawList& list, const DrawList::Mesh& mesh, const Target& target) {
  const auto [region, isOpaque, isWhite] = _textures.Get(mesh.art, ScaleOf(mesh, target), target.patience);
  const auto quads = list.QuadsOf(mesh);
  if (!region || quads.empty()) return;
  if (!OnlyRoundsCorners(mesh)) {
    if (!HasEffects(mesh) && mesh.mayStep) {
      const Affine toUv = ArtToUv(*mesh.art, region->uv);
      const auto moved = OnWholePixels(quads, toUv, region->texels, target.worldToPixels, target.viewport);
      if (!moved.empty()) return Append(mesh, moved, false, *region, isOpaque, isWhite, target);
      if (mesh.isQuick &&
          !LandsOnTexels(quads, toUv, region->texels, target.worldToPixels, target.viewport)) {
        const auto shown =
            OneTexelToAPixel(quads, toUv, region->texels, target.worldToPixels, target.viewport);
        if (!shown.empty() &&
            LandsOnTexels(shown, toUv, region->texels, target.worldToPixels, target.viewport))
          return Append(mesh, shown, false, *region, isOpaque, isWhite, target);
      }
    }
    Append(mesh, quads, HasEffects(mesh), *region, isOpaque, isWhite, target);
    return;
  }
  // The slices of a panel do not overlap, so their order among themselves does not matter.
  std::vector<DrawList::Quad> plain;
  std::vector<DrawList::Quad> rounded;
  for (const auto& quad : quads)
    (LooksAlikePlainly(quad, *mesh.effect, target.worldToPixels) ? plain : rounded).push_back(quad);
  if (!plain.empty()) Append(mesh, plain, false, *region, isOpaque, isWhite, target);
  if (!rounded.empty()) Append(mesh, rounded, true, *region, isOpaque, isWhite, target);
}

void Batcher::Append(const DrawList::Mesh& mesh, std::span<const DrawList::Quad> quads, bool hasEffects,
                     const Atlas::Region& region, bool isOpaque, bool isWhite, const Target& target) {
  const Affine toUv = ArtToUv(*mesh.art, region.uv);
  const bool blends = !isOpaque || hasEffects || !IsLargeAndSolid(quads, target);
  // A white raster drawn without blending, as large opaque pictures are, in an opaque colour gives that
  // colour wherever it is sampled, filtered or not: while it moves by a pixel or more a frame, as a sky does
  // under a camera that follows something, it is sampled the nearest way, the same picture for less work.
  // Such a call joins no blended one, so the calls around it are what they were; but the rasteriser may then
  // take its quicker way through the tiles that it shares with pictures on whole pixels, which draws a few
  // pixels along their outlines 1 of 255 otherwise: at rest it is filtered as before. Sampled the nearest
  // way, it is sampled from the batcher's own texture of one white texel, which gives the same colour: the
  // software rasteriser draws a sky as large as the screen from it for less than from the white texels of
  // its raster on a page of the atlas.
  const bool isOneColour =
      isWhite && mesh.isQuick && !blends && std::ranges::all_of(quads, [](const DrawList::Quad& quad) {
        return std::ranges::all_of(quad, [](const DrawList::Vertex& vertex) { return vertex.color.a >= 1; });
      });
  Batch batch{.texture = isOneColour ? Canvas::kWhite : region.texture,
              .blends = blends,
              .isNearest = isOneColour ||
                           LandsOnTexels(quads, toUv, region.texels, target.worldToPixels, target.viewport),
              .hasEffects = hasEffects,
              .isMoving = mesh.isMoving,
              .isRedrawn = mesh.isRedrawn && !hasEffects,
              .camera = _cameras,
              .viewport = target.viewport,
              .worldToPixels = target.worldToPixels,
              .scissor = ScissorOf(mesh.clipping, target)};
  Look look;
  look.Add(batch.texture)
      .Add(region.serial)
      .Add(batch.blends)
      .Add(batch.isNearest)
      .Add(batch.viewport)
      .Add(batch.scissor);
  if (hasEffects) {
    look.Add(batch.worldToPixels);
    if (const auto& effect = mesh.effect) {
      const Material& material = effect->material;
      look.Add(material.cornerRadius)
          .Add(material.roundTopLeft)
          .Add(material.roundTopRight)
          .Add(material.roundBottomRight)
          .Add(material.roundBottomLeft)
          .Add(material.outlineThickness)
          .Add(material.outlineColor)
          .Add(material.saturation)
          .Add(effect->shape)
          .Add(effect->shapeToWorld);
      batch.effect = effect;
    }
    if (const auto& mask = mesh.clipping.mask) {
      if (const auto* maskRegion = _textures.Get(mask->art, ScaleOf(*mask, target), target.patience).region) {
        batch.mask = mask;
        batch.maskRegion = *maskRegion;
        look.Add(maskRegion->serial).Add(maskRegion->texture).Add(mask->source).Add(mask->sourceToWorld);
      }
    }
  }

  // Premultiplied, a clear texel leaves its pixel as it was: a picture with clear parts is drawn only over
  // its ink. What it is and how it is drawn were told from its quads as they are.
  Reach reach;
  const bool isInked = !hasEffects && !isOpaque && region.ink.IsKnown() && !_isClearDrawn;
  if (isInked) {
    const Rect area = mesh.art->Area();
    const float frameReach = batch.isNearest ? kNearestFrameReach : kFrameReach;
    const auto addInked = [&] {
      _inked.clear();
      for (const DrawList::Quad& quad : quads)
        AddInked(quad, area, region.ink, region.serial, target.worldToPixels, frameReach, _inkOutlines,
                 _inkScratch, _inked, reach);
    };
    if (batch.isMoving) {
      addInked();
      quads = _inked;
    } else {
      // At rest, the same quads of the same raster seen the same way are drawn over the same parts.
      const std::uint64_t key = Look()
                                    .AddBytes(quads.data(), quads.size_bytes())
                                    .Add(region.serial)
                                    .Add(area)
                                    .Add(target.worldToPixels)
                                    .Add(frameReach)
                                    .Hash();
      InkedParts& kept = _inkedParts[key];
      const bool isSame = kept.serial == region.serial && SameBits(kept.area, area) &&
                          SameBits(kept.worldToPixels, target.worldToPixels) &&
                          SameBits(kept.frameReach, frameReach) && kept.quads.size() == quads.size() &&
                          std::memcmp(kept.quads.data(), quads.data(), quads.size_bytes()) == 0;
      if (isSame) {
        reach = {kept.lowest, kept.highest};
      } else {
        addInked();
        kept.serial = region.serial;
        kept.area = area;
        kept.worldToPixels = target.worldToPixels;
        kept.frameReach = frameReach;
        kept.quads.assign(quads.begin(), quads.end());
        kept.parts = _inked;
        kept.lowest = reach.lowest;
        kept.highest = reach.highest;
      }
      if (kept.frame != _frame) {
        kept.frame = _frame;
        ++_inkedPartsUsed;
      }
      quads = kept.parts;
    }
    if (quads.empty()) return;
  }

  // A quad wholly outside the scissor paints no pixel: the rasteriser is not sent it, since the drawing
  // thread shades and clips every vertex that it is sent before the rasteriser's threads begin. The tiles of
  // a long strip and a sky stretched far beyond the view are most of a moving background's vertices. What
  // the call is and how it is drawn were told from all of its quads, as before.
  const auto isSeen = [&](const DrawList::Quad& quad) {
    return ReachesInto(quad, target.worldToPixels, batch.scissor);
  };
  if (!std::ranges::all_of(quads, isSeen)) {
    _seen.clear();
    std::ranges::copy_if(quads, std::back_inserter(_seen), isSeen);
    // One that shows nothing keeps its place and its texture as before.
    if (!_seen.empty()) quads = _seen;
  }
  _leases.push_back(region.lease);
  const Affine toClip = Mapping(target.viewport, {-1, -1, 2, 2}) * target.worldToPixels;
  const bool isIndexed = IsIndexed(batch);
  const std::span<const int> corners = isIndexed ? std::span<const int>(kCorners) : kTriangleCorners;
  const Span span{static_cast<int>(_vertices.size()), static_cast<int>(quads.size() * corners.size())};
  Vec2 lowest = target.worldToPixels.Apply(quads.front()[0].position);
  Vec2 highest = lowest;
  for (const DrawList::Quad& quad : quads) {
    for (const int corner : corners) {
      const auto& [position, source, color] = quad[corner];
      _vertices.push_back({toClip.Apply(position), toUv.Apply(source), Premultiplied(color)});
    }
    for (const auto& vertex : quad) {
      const Vec2 pixel = target.worldToPixels.Apply(vertex.position);
      lowest = Lower(lowest, pixel);
      highest = Upper(highest, pixel);
    }
  }
  batch.isRectangles =
      AreRectangles(std::span<const Vertex>(_vertices).subspan(span.first, span.count), isIndexed);
  look.AddBytes(_vertices.data() + span.first, span.count * sizeof(Vertex));
  // An opaque picture over all of the fill just before it hides it: that is not drawn at all.
  if (!batch.blends && quads.size() == 1 && !_batches.empty() && _batches.back().camera < 0) {
    const PixelBox& fill = _batches.back().scissor;
    if (IsUpright(quads.front(), target.worldToPixels) && batch.scissor.Intersection(fill) == fill &&
        lowest.x <= fill.left && lowest.y <= fill.bottom && highest.x >= fill.right &&
        highest.y >= fill.top) {
      _batches.pop_back();
      _pieces.pop_back();
      _spans.pop_back();
    }
  }
  // Unblended, a quad paints the pixels whose middles it covers whatever lay there: the largest upright one
  // hides what lies beneath it.
  PixelBox covers;
  if (!batch.blends && !hasEffects) {
    for (const DrawList::Quad& quad : quads) {
      if (!IsUpright(quad, target.worldToPixels)) continue;
      const Vec2 a = target.worldToPixels.Apply(quad[0].position);
      const Vec2 b = target.worldToPixels.Apply(quad[2].position);
      const PixelBox inside = PixelBox{static_cast<int>(std::ceil(std::min(a.x, b.x))),
                                       static_cast<int>(std::ceil(std::min(a.y, b.y))),
                                       static_cast<int>(std::floor(std::max(a.x, b.x))),
                                       static_cast<int>(std::floor(std::max(a.y, b.y)))}
                                  .Intersection(batch.scissor);
      if (inside.Area() > covers.Area()) covers = inside;
    }
  }
  // A pixel is drawn where its middle is covered; one more on every side leaves room for rounding. Drawn
  // over its ink, a picture changes no pixel beyond where its samples may find ink.
  if (isInked) {
    lowest = reach.lowest;
    highest = reach.highest;
  }
  const PixelBox bounds =
      PixelBox{static_cast<int>(std::floor(lowest.x)) - 1, static_cast<int>(std::floor(lowest.y)) - 1,
               static_cast<int>(std::ceil(highest.x)) + 1, static_cast<int>(std::ceil(highest.y)) + 1}
          .Intersection(batch.scissor);
  AddPiece(std::move(batch), look.Hash(), bounds, span, covers);
}

void Batcher::AddPiece(Batch batch, std::uint64_t look, const PixelBox& bounds, Span vertices,
                       const PixelBox& covers) {
  const auto joins = [&](const Batch& last) {
    return batch.camera >= 0 && last.texture == batch.texture && last.blends == batch.blends &&
           last.isNearest == batch.isNearest && last.isRectangles == batch.isRectangles &&
           !batch.hasEffects && !last.hasEffects && last.isMoving == batch.isMoving &&
           last.camera == batch.camera && last.scissor == batch.scissor;
  };
  const bool isRedrawn = batch.isRedrawn;
  if (_batches.empty() || !joins(_batches.back())) {
    batch.firstPiece = static_cast<int>(_pieces.size());
    _batches.push_back(std::move(batch));
  }
  Batch& last = _batches.back();
  ++last.pieceCount;
  last.bounds = last.bounds.Union(bounds);
  last.reach = last.bounds.Area();
  last.isRedrawn = last.isRedrawn && isRedrawn;
  _pieces.push_back({look, bounds, covers});
  _spans.push_back(vertices);
}

int Batcher::Programs() const { return _canvas.Programs(); }
