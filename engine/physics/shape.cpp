/*
 * Geometry for discs and polygons, built on walking a closed ring of edges. A disc goes through
 * the same code as a polygon: its one point forms a single edge of no length, and its radius
 * widens the reach of the distance test. Containment and overlap both rest on that test, while
 * `ConvexPieces` cuts an outline into parts by clipping ears. Points within a small tolerance of
 * an edge count as inside.
 */
#include "engine/physics/shape.h"

#include <algorithm>

namespace {

/// Points nearer to an edge than this lie on it.
constexpr float kOnEdge = 1e-6f;
/// A corner that spans less than this is a straight line.
constexpr float kFlatArea = 1e-6f;

struct Edge {
  Vec2 from;
  Vec2 to;

  Vec2 Span() const { return to - from; }
  /// Above 0 for a point on the left.
  float Side(Vec2 point) const { return Cross(Span(), point - from); }

  float DistanceTo(Vec2 point) const {
    // An edge whose ends coincide, such as a disc's, has no direction to project on; the check
    // avoids 0 / 0.
    const float squaredLength = Span().SquaredLength();
    return Distance(point,
                    Lerp(from, to, squaredLength == 0 ? 0 : Dot(point - from, Span()) / squaredLength));
  }

  bool Crosses(const Edge& other) const {
    // Strictly below 0, so edges that only touch or lie along each other do not cross; `Overlaps`
    // finds those by its corner tests.
    return Side(other.from) * Side(other.to) < 0 && other.Side(from) * other.Side(to) < 0;
  }
};

Edge EdgeAt(std::span<const Vec2> corners, std::size_t i) {
  // The index wraps, so of four corners edge 3 runs from corner 3 back to corner 0. The list must
  // not be empty.
  return {corners[i % corners.size()], corners[(i + 1) % corners.size()]};
}

template <class Test>
bool AnyEdge(std::span<const Vec2> corners, const Test& test) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (test(EdgeAt(corners, i))) return true;
  }
  return false;
}

/// By the number of edges to the right of the point.
bool Encloses(std::span<const Vec2> corners, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Edge edge = EdgeAt(corners, i);
    const bool rises = edge.to.y > point.y;
    // An edge counts only if exactly one end is above the point's height, so level edges drop out
    // and a corner passed at that very height is not counted twice. The side test then keeps the
    // edges to the right, whichever way they run.
    if ((edge.from.y > point.y) != rises && (edge.Side(point) > 0) == rises) inside = !inside;
  }
  return inside;
}

bool IsWithinReach(const Shape& shape, Vec2 point, float reach) {
  return Encloses(shape.points, point) || AnyEdge(shape.points, [&](const Edge& edge) {
           return edge.DistanceTo(point) <= reach + shape.radius + kOnEdge;
         });
}

bool AnyPointTouches(const Shape& shape, const Shape& other) {
  // Discs of radius 1 and 2 touch up to a distance of 3 between centres: one radius comes in as
  // `reach`, the other from `other`.
  return std::ranges::any_of(shape.points,
                             [&](Vec2 point) { return IsWithinReach(other, point, shape.radius); });
}

/// At the end of edge `i`; above 0 for a turn to the left.
float TurnAfter(std::span<const Vec2> corners, std::size_t i) {
  return EdgeAt(corners, i).Side(EdgeAt(corners, i + 1).to);
}

bool IsConvex(std::span<const Vec2> corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (TurnAfter(corners, i) <= kFlatArea) return false;
  }
  return true;
}

/// Cuts one corner off a counter-clockwise polygon. False if it crosses itself, so that none can go.
bool ClipEar(std::vector<Vec2>& corners, std::vector<std::vector<Vec2>>& pieces) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const float turn = TurnAfter(corners, i);
    if (turn < -kFlatArea) continue;
    if (turn > kFlatArea) {
      const Shape ear{{corners[i], EdgeAt(corners, i).to, EdgeAt(corners, i + 1).to}};
      const auto intrudes = [&](Vec2 corner) {
        // `Contains` includes the edges, so without the count the ear's own corners, and others at
        // the same place, would stop every cut.
        return std::ranges::count(ear.points, corner) == 0 && ear.Contains(corner);
      };
      if (std::ranges::any_of(corners, intrudes)) continue;
      pieces.push_back(ear.points);
    }
    // Removes the corner between edges `i` and `i + 1`. A nearly straight one goes without leaving
    // a piece.
    corners.erase(corners.begin() + static_cast<std::ptrdiff_t>((i + 1) % corners.size()));
    return true;
  }
  return false;
}

}  // namespace

Shape Shape::Mapped(const Affine& mapping) const {
  Shape mapped{points, radius * std::max(mapping.xAxis.Length(), mapping.yAxis.Length())};
  for (Vec2& point : mapped.points) point = mapping.Apply(point);
  return mapped;
}

Rect Shape::Bounds() const {
  if (points.empty()) return {};
  Rect bounds = Rect::Around(points.front(), {2 * radius, 2 * radius});
  for (const Vec2 point : points) bounds = bounds.Union({point.x, point.y, 0, 0});
  return bounds;
}

bool Shape::Contains(Vec2 point) const { return IsWithinReach(*this, point, 0); }

bool Shape::Overlaps(const Shape& other) const {
  // Corners alone are not enough: two long bars laid as a plus overlap with no corner of either
  // inside the other, and only their edges tell.
  return AnyPointTouches(*this, other) || AnyPointTouches(other, *this) ||
         AnyEdge(points, [&](const Edge& own) {
           return AnyEdge(other.points, [&](const Edge& theirs) { return own.Crosses(theirs); });
         });
}

std::optional<float> Shape::RayDistance(Vec2 origin, Vec2 direction) const {
  if (Contains(origin)) return 0.0f;
  if (IsDisc()) {
    const float ahead = Dot(points.front() - origin, direction);
    const float aside = Cross(direction, points.front() - origin);
    // The origin is outside by now, so a centre behind it means that the ray leads away.
    if (ahead <= 0 || std::abs(aside) > radius) return std::nullopt;
    // Half the chord is taken off: a centre 10 ahead and 3 aside with radius 5 is met at 10 - 4 =
    // 6.
    return ahead - std::sqrt(radius * radius - aside * aside);
  }
  std::optional<float> nearest;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Edge edge = EdgeAt(points, i);
    const float fromAside = Cross(direction, edge.from - origin);
    const float toAside = Cross(direction, edge.to - origin);
    // Both ends on one side miss the ray. An edge parallel to it has no single crossing; if it
    // lies on the ray, the edges that turn off at its ends supply the distance. Ends at -1 and 3
    // are crossed a quarter of the way along.
    if (fromAside * toAside > 0 || fromAside == toAside) continue;
    const float ahead = Dot(Lerp(edge.from, edge.to, InverseLerp(fromAside, toAside, 0)) - origin, direction);
    if (ahead >= 0 && (!nearest || ahead < *nearest)) nearest = ahead;
  }
  return nearest;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> corners, std::size_t maxCorners) {
  float area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) area += Cross(corners[i], EdgeAt(corners, i).to);
  // The sum is twice the signed area, negative for a clockwise outline. The convexity and ear
  // tests take a left turn as convex, so the order must be counter-clockwise.
  if (area < 0) std::ranges::reverse(corners);

  std::vector<std::vector<Vec2>> pieces;
  while (corners.size() >= 3) {
    if (corners.size() <= maxCorners && IsConvex(corners)) {
      pieces.push_back(corners);
      break;
    }
    // Each cut removes one corner, so the loop ends. If none can be cut, the pieces found so far
    // are returned.
    if (!ClipEar(corners, pieces)) break;
  }
  return pieces;
}
