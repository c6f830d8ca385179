/*
 * Computes where to put objects in a grid inside a rectangle. `GetPositions` settles the column
 * and row counts and one common cell size, has `LayOut` place each axis independently, and then
 * pairs the two lines.
 */
#include "game/framework/animation/object_grid.h"

namespace {

int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

/// The cells' middles along one axis.
struct Line {
  float first;
  float step;

  float At(int index) const { return first + step * static_cast<float>(index); }
};

// For three cells of 2 with a gap of 1 in an area from 0 to 10, pivot 0 gives a pitch of 3, a
// block of 8 and middles at 2, 5 and 8. Pivot 1 starts at 10 and steps by -3. The offset counts
// only for a pivot other than 0.
Line LayOut(float Vec2::* axis, int count, const Rect& area, Vec2 pivots, Vec2 offset, Vec2 cell, Vec2 gap) {
  const float pivot = pivots.*axis;
  const float pitch = cell.*axis + gap.*axis;
  const float block = pitch * static_cast<float>(count) - gap.*axis;
  const float center = area.Center().*axis;
  const float start = pivot == 0 ? center - block / 2 : (pivot < 0 ? area.Min() : area.Max()).*axis;
  const float direction = Sign(center - start);
  return {start + (offset.*axis * pivot + cell.*axis / 2) * direction, pitch * direction};
}

}  // namespace

std::vector<Vec2> ObjectGrid::GetPositions(int col, int row, const Rect& areaRect, Vec2 areaPivot,
                                           Vec2 areaOffset, Vec2 distanceBetween,
                                           std::span<const Ref<ObjectSize>> objectsSize) {
  const int count = static_cast<int>(objectsSize.size());
  if (count == 0 || (col <= 0 && row <= 0)) return {};
  const int columns = col > 0 ? col : DivideRoundingUp(count, row);
  // `columns` is above 0 by now, so the division is defined. Seven objects with `row` = 3 give 3
  // columns.
  const int rows = row > 0 ? row : DivideRoundingUp(count, columns);

  Vec2 cell;
  for (const auto& object : objectsSize) {
    const Vec2 size = object->GetSize();
    if (size.SquaredLength() > cell.SquaredLength()) cell = size;
  }

  const Line xs = LayOut(&Vec2::x, columns, areaRect, areaPivot, areaOffset, cell, distanceBetween);
  const Line ys = LayOut(&Vec2::y, rows, areaRect, areaPivot, areaOffset, cell, distanceBetween);
  std::vector<Vec2> positions;
  // Objects beyond a fixed grid get no position. With 3 rows, index 4 falls in column 1, row 1.
  for (int i = 0; i < std::min(count, columns * rows); ++i)
    positions.push_back({xs.At(i / rows), ys.At(i % rows)});
  return positions;
}
