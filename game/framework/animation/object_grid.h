#pragma once

#include <span>
#include <vector>

#include "game/framework/animation/object_size.h"

namespace ObjectGrid {

/// The middles of equal cells, each as large as the largest object, column by column: one for each object,
/// as far as the cells go. A count of 0 means as many as it takes. The grid grows away from the edges of
/// `areaRect` that `areaPivot` names (-1 left or bottom, 1 right or top), or is centred for 0.
std::vector<Vec2> GetPositions(int col, int row, const Rect& areaRect, Vec2 areaPivot, Vec2 areaOffset,
                               Vec2 distanceBetween, std::span<const Ref<ObjectSize>> objectsSize);

}  // namespace ObjectGrid
