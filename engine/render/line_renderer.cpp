/*
 * Turns a list of points into a textured strip, and a list of nodes into such points. Redraw
 * samples a smooth curve through the nodes and overwrites the points of the line it drives, in
 * world space; draw then flattens them, lays a rib across each and joins neighbouring ribs into
 * quads of one mesh. Half of the sprite goes beyond each end as a cap, and its middle column is
 * stretched between.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/registry.h"
#include "engine/render/draw_list.h"

REGISTER_COMPONENT_AS("Line", LineRenderer, Renderer, points, width, worldSpace, sprite);
REGISTER_COMPONENT_AS("CurvedLine", CurvedLineRenderer, Component, points, _line);

namespace {

/// A sharp bend is widened by at most this factor to keep the line's width.
constexpr float kMiterLimit = 2;
constexpr int kPiecesPerCurve = 24;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// From a point of the line to its left edge, in half widths.
Vec2 Miter(Vec2 arriving, Vec2 leaving) {
  const Vec2 normal = LeftOf((arriving + leaving).Normalized());
  // The normal of the bisector is lengthened by one over the cosine of half the turn: a right
  // angle gives 1 / 0.707, about 1.41, and sharper turns stop at 2.
  return normal / std::max(Dot(normal, LeftOf(leaving)), 1 / kMiterLimit);
}

/// The Catmull-Rom curve from `from` to `to`.
Vec3 Smooth(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 leaving = (to - before) / 2;
  const Vec3 arriving = (after - from) / 2;
  const Vec3 chord = to - from;
  return from +
         (leaving + (chord * 3 - leaving * 2 - arriving + (leaving + arriving - chord * 2) * t) * t) * t;
}

}  // namespace

Rect LineRenderer::Bounds() const {
  if (points.empty()) return Rect::Around(Position(), {});
  const Vec2 nib{width, width};
  Rect bounds = Rect::Around(points.front(), nib);
  for (const Vec3& point : points) bounds = bounds.Union(Rect::Around(point, nib));
  return ToWorld().Apply(bounds);
}

float LineRenderer::depth() const {
  return (worldSpace ? 0 : Position().z) + (points.empty() ? 0 : points.front().z);
}

void LineRenderer::draw(DrawList& list) const {
  std::vector<Vec2> path(points.begin(), points.end());
  // Equal neighbours would give a segment without a direction to normalise; points that differ
  // only in z count as equal here.
  path.erase(std::unique(path.begin(), path.end()), path.end());
  if (path.size() < 2 || sprite.Size().y <= 0) return;

  const Affine toWorld = ToWorld();
  const Rect source = sprite.SourceWithMargin();
  const float unitsPerPixel = width / sprite.PixelSize().y;
  const Vec2 reach = source.Size() * unitsPerPixel / 2;
  list.BeginMesh(sprite.Art(), unitsPerPixel * Magnification(toWorld));

  // Each rib crosses the line and shows one column of the sprite: -1 its left edge, 1 its right one.
  using Rib = std::pair<DrawList::Vertex, DrawList::Vertex>;
  std::optional<Rib> previous;
  const auto addRib = [&](Vec2 point, Vec2 toLeft, float column) {
    const auto edge = [&](float side) {
      return DrawList::Vertex{toWorld.Apply(point + toLeft * (side * reach.y)), source.At({column, side}),
                              color};
    };
    const Rib rib{edge(-1), edge(1)};
    if (previous) list.Add({previous->first, rib.first, rib.second, previous->second});
    previous = rib;
  };

  Vec2 heading = (path[1] - path[0]).Normalized();
  addRib(path.front() - heading * reach.x, LeftOf(heading), -1);
  for (std::size_t i = 0; i < path.size(); ++i) {
    // The last point has no segment after it, so it keeps the heading and its miter is the plain
    // normal.
    const Vec2 leaving = i + 1 < path.size() ? (path[i + 1] - path[i]).Normalized() : heading;
    addRib(path[i], Miter(heading, leaving), 0);
    heading = leaving;
  }
  addRib(path.back() + heading * reach.x, LeftOf(heading), 1);
}

void CurvedLineRenderer::onWired() {
  DefaultToOwn(_line);
  if (points.empty()) points = GetNode().Children();
}

void CurvedLineRenderer::Redraw() {
  const int last = std::ssize(points) - 1;
  // Beyond either end, the end node stands in for the missing neighbour.
  const auto at = [&](int index) { return points[std::clamp(index, 0, last)]->Position(); };
  _line->worldSpace = true;
  _line->points.clear();
  for (int i = 0; i < last; ++i) {
    // The parameter stops at 23/24, since the next stretch begins with the point at 1: three nodes
    // give 2 * 24 + 1 = 49 points.
    for (float piece = 0; piece < kPiecesPerCurve; ++piece) {
      _line->points.push_back(Smooth(at(i - 1), at(i), at(i + 1), at(i + 2), piece / kPiecesPerCurve));
    }
  }
  if (last >= 0) _line->points.push_back(at(last));
}
