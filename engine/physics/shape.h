#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

/// An area of the plane, edges included: a disc, or a polygon of either winding that need not be convex.
struct Shape {
  /// A polygon's corners in order, or a disc's centre alone.
  std::vector<Vec2> points;
  float radius = 0;

  bool IsDisc() const { return points.size() == 1; }
  /// A disc stays round: it grows with the longer axis.
  Shape Mapped(const Affine& mapping) const;

  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  bool Overlaps(const Shape& other) const;
  /// How far a ray with a unit `direction` runs until it meets the shape; 0 from inside.
  std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;
};

/// Convex polygons of at most `maxCorners` corners that together make up the given one, slivers apart.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> corners, std::size_t maxCorners);
