#pragma once

#include <array>
#include <cstdint>

class Raster;

/// A coarse grid over a raster that tells which of its cells a linearly filtered sample may find ink in: a
/// cell is clear where every texel that a sample inside it reads has alpha 0. Such a sample is 0 in every
/// channel, which premultiplied blending leaves as it was, so a picture need not be drawn over its clear
/// cells. Cells are counted from the raster's top left corner, as its texels are.
class InkCells {
 public:
  static constexpr int kMostCellsPerSide = 32;
  /// A row of cells, one bit for each.
  using Bits = std::uint32_t;
  /// Smaller cells would cost more triangles than the pixels that they spare.
  static constexpr int kLeastCellTexels = 8;

  /// Unknown: every cell may hold ink.
  InkCells() = default;
  explicit InkCells(const Raster& raster);

  /// Whether the cells are known at all.
  bool IsKnown() const { return _columns > 0; }
  int Columns() const { return _columns; }
  int Rows() const { return _rows; }
  /// In texels; the last column and row may be narrower.
  int CellWidth() const { return _cellWidth; }
  int CellHeight() const { return _cellHeight; }
  /// The raster's size in texels.
  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Bit `column` is set where that cell of the row may hold ink; every bit is set where they are unknown.
  Bits Row(int row) const { return IsKnown() ? _rowsOfInk[row] : ~Bits{0}; }

 private:
  int _width = 0;
  int _height = 0;
  int _columns = 0;
  int _rows = 0;
  int _cellWidth = 0;
  int _cellHeight = 0;
  std::array<Bits, kMostCellsPerSide> _rowsOfInk{};
};
