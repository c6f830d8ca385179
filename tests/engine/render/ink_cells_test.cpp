#include "engine/render/ink_cells.h"

#include <gtest/gtest.h>

#include "engine/render/raster.h"

namespace {

using Cells = InkCells::Cells;

/// 80 texels a side in cells of 8: ink in the texels from `left` to `right` and from `top` to `bottom`,
/// each included.
struct Ink {
  int left, right, top, bottom;
};

InkCells CellsOf(std::initializer_list<Ink> inks) {
  Raster raster(80, 80);
  for (const Ink& ink : inks) {
    for (int y = ink.top; y <= ink.bottom; ++y) {
      for (int x = ink.left; x <= ink.right; ++x) raster.Row(y)[x] = 0x80402010;
    }
  }
  return InkCells(raster);
}

TEST(InkCells, PiecesApartAreCutAlongClearRowsAndColumnsAndShrunkToTheirInk) {
  // A cell takes in the ink of one texel beyond it: texels 10 to 20 are in cells 1 and 2, 60 to 70 in 7 and
  // 8, and 50 to 55 in 6 and 7.
  const Cells all{0, 9, 0, 9};
  const InkCells two = CellsOf({{10, 20, 10, 20}, {60, 70, 10, 20}, {10, 70, 50, 55}});
  EXPECT_EQ(two.PiecesApart(all), (std::vector<Cells>{{1, 2, 1, 2}, {7, 8, 1, 2}, {1, 8, 6, 7}}));
  EXPECT_EQ(two.PiecesApart({0, 5, 0, 9}), (std::vector<Cells>{{1, 2, 1, 2}, {1, 5, 6, 7}}))
      << "only within the rectangle";

  // Ink that meets only at a corner cannot be cut apart along a row or a column.
  const InkCells corner = CellsOf({{10, 20, 10, 20}, {26, 36, 26, 36}});
  EXPECT_EQ(corner.PiecesApart(all), (std::vector<Cells>{{1, 4, 1, 4}}));
  EXPECT_EQ(corner.PiecesApart({6, 9, 0, 9}), std::vector<Cells>{}) << "no ink";
}

}  // namespace
