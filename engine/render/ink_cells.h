#pragma once

#include <array>
#include <cstdint>
#include <vector>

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
  static constexpr float kFar = 1e9f;

  /// A rectangle of cells, the first and last of each axis included.
  struct Cells {
    int firstColumn, lastColumn, firstRow, lastRow;
    friend bool operator==(const Cells&, const Cells&) = default;
  };

  /// The bits of a row that are the columns of the rectangle.
  static Bits ColumnsOf(const Cells& cells);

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
  /// How far the points where a linearly filtered sample, or one taken the nearest way within a texel of the
  /// raster's edge, may find ink reach along x, y, x + y and x - y, in texels from the top left corner: the
  /// least of each and then the most. Where nothing is known, they reach everywhere.
  struct Extents {
    std::array<float, 4> least{-kFar, -kFar, -kFar, -kFar};
    std::array<float, 4> most{kFar, kFar, kFar, kFar};
  };
  const Extents& Reach() const { return _reach; }
  /// What the rows of a raster tell, taken a row at a time in any order: for a raster that is made a band of
  /// rows at a time and never held whole. Every row is to be added before `Measured`.
  class Measure {
   public:
    Measure(int width, int height);
    void AddRow(int y, const std::uint32_t* row);
    InkCells Measured() const;

   private:
    int _width;
    int _height;
    /// For each row, the columns of cells that its ink reaches.
    std::vector<Bits> _texelRows;
    Extents _reach;
  };

  /// Rectangles around all the cells of `cells` that may hold ink, each shrunk to the ink within it, and
  /// apart from one another by a row or a column of clear cells, so that no two touch: the rectangle is cut
  /// along such a row or column, and each side again, until none is left. None where no cell holds ink.
  std::vector<Cells> PiecesApart(const Cells& cells) const;

 private:
  /// Shrinks the rectangle to the cells within it that may hold ink; false where none does.
  bool ShrinkToInk(Cells& cells) const;
  void CutApart(Cells cells, std::vector<Cells>& pieces) const;

  int _width = 0;
  int _height = 0;
  int _columns = 0;
  int _rows = 0;
  int _cellWidth = 0;
  int _cellHeight = 0;
  std::array<Bits, kMostCellsPerSide> _rowsOfInk{};
  Extents _reach;
};
