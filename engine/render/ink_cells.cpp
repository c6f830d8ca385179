#include "engine/render/ink_cells.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <vector>

#include "engine/render/raster.h"

namespace {

/// Cells as large as that many texels at the least, no more of them than the grid holds, and none left over.
struct Split {
  int count;
  int cell;
};

Split SplitSide(int texels) {
  const int wanted = std::clamp((texels + InkCells::kLeastCellTexels - 1) / InkCells::kLeastCellTexels, 1,
                                InkCells::kMostCellsPerSide);
  const int cell = (texels + wanted - 1) / wanted;
  return {(texels + cell - 1) / cell, cell};
}

}  // namespace

InkCells::InkCells(const Raster& raster) {
  Measure measure(raster.Width(), raster.Height());
  for (int y = 0; y < raster.Height(); ++y) measure.AddRow(y, raster.Row(y));
  *this = measure.Measured();
}

InkCells::Measure::Measure(int width, int height)
    : _width(width),
      _height(height),
      _texelRows(static_cast<std::size_t>(std::max(height, 0))),
      // Found nowhere yet: the least as far as can be, the most as near.
      _reach{{kFar, kFar, kFar, kFar}, {-kFar, -kFar, -kFar, -kFar}} {}

void InkCells::Measure::AddRow(int y, const std::uint32_t* row) {
  if (_width <= 0) return;
  const auto [columns, cellWidth] = SplitSide(_width);
  // A sample at a point reads the texels whose middles lie within a texel of it: texel x, from x to x + 1,
  // is read from x - 0.5 to x + 1.5. Beyond the edge, the frame repeats the edge's texels once more.
  const auto addInk = [&](int x) {
    const float low[2] = {static_cast<float>(x == 0 ? -1 : x) - 0.5f,
                          static_cast<float>(y == 0 ? -1 : y) - 0.5f};
    const float high[2] = {static_cast<float>(x == _width - 1 ? _width : x) + 1.5f,
                           static_cast<float>(y == _height - 1 ? _height : y) + 1.5f};
    const std::array<float, 4> least{low[0], low[1], low[0] + low[1], low[0] - high[1]};
    const std::array<float, 4> most{high[0], high[1], high[0] + high[1], high[0] - low[1]};
    for (std::size_t i = 0; i < least.size(); ++i) {
      _reach.least[i] = std::min(_reach.least[i], least[i]);
      _reach.most[i] = std::max(_reach.most[i], most[i]);
    }
  };
  const auto isInk = [](std::uint32_t texel) { return texel != 0; };
  if (const auto* first = std::find_if(row, row + _width, isInk); first != row + _width) {
    const auto last =
        std::find_if(std::make_reverse_iterator(row + _width), std::make_reverse_iterator(first), isInk);
    // The first and last texels of a row bound its x, and so its x + y and x - y.
    addInk(static_cast<int>(first - row));
    addInk(static_cast<int>(last.base() - 1 - row));
  }
  // A linearly filtered sample at a point of texel x reads texels x - 1 to x + 1 at most (texel -1 and texel
  // `width` are the frame, which repeats the edge): so a cell takes in the ink of one texel beyond it on
  // every side.
  Bits bits = 0;
  for (int column = 0; column < columns; ++column) {
    const int from = std::max(column * cellWidth - 1, 0);
    const int to = std::min((column + 1) * cellWidth + 1, _width);
    // The whole texel, not only its alpha: premultiplied, nothing else can show, but a texel that is not
    // all 0 would add to what lies under it.
    if (std::any_of(row + from, row + to, isInk)) bits |= Bits{1} << column;
  }
  _texelRows[y] = bits;
}

InkCells InkCells::Measure::Measured() const {
  InkCells ink;
  ink._width = _width;
  ink._height = _height;
  if (_width <= 0 || _height <= 0) return ink;
  const auto [columns, cellWidth] = SplitSide(_width);
  const auto [rows, cellHeight] = SplitSide(_height);
  for (int cellRow = 0; cellRow < rows; ++cellRow) {
    const int from = std::max(cellRow * cellHeight - 1, 0);
    const int to = std::min((cellRow + 1) * cellHeight + 1, _height);
    Bits bits = 0;
    for (int y = from; y < to; ++y) bits |= _texelRows[y];
    ink._rowsOfInk[cellRow] = bits;
  }
  if (_reach.least[0] <= _reach.most[0]) ink._reach = _reach;
  ink._columns = columns;
  ink._rows = rows;
  ink._cellWidth = cellWidth;
  ink._cellHeight = cellHeight;
  return ink;
}

InkCells::Bits InkCells::ColumnsOf(const Cells& cells) {
  return static_cast<Bits>(((std::uint64_t{2} << cells.lastColumn) - 1) &
                           ~((std::uint64_t{1} << cells.firstColumn) - 1));
}

bool InkCells::ShrinkToInk(Cells& cells) const {
  const Bits shown = ColumnsOf(cells);
  Bits columns = 0;
  int firstRow = -1;
  int lastRow = -1;
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    const Bits bits = Row(row) & shown;
    if (bits == 0) continue;
    if (firstRow < 0) firstRow = row;
    lastRow = row;
    columns |= bits;
  }
  if (firstRow < 0) return false;
  cells = {std::countr_zero(columns), static_cast<int>(std::bit_width(columns)) - 1, firstRow, lastRow};
  return true;
}

void InkCells::CutApart(Cells cells, std::vector<Cells>& pieces) const {
  if (!ShrinkToInk(cells)) return;
  const Bits shown = ColumnsOf(cells);
  Bits columns = 0;
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    const Bits bits = Row(row) & shown;
    if (bits == 0) {
      CutApart({cells.firstColumn, cells.lastColumn, cells.firstRow, row - 1}, pieces);
      CutApart({cells.firstColumn, cells.lastColumn, row + 1, cells.lastRow}, pieces);
      return;
    }
    columns |= bits;
  }
  for (int column = cells.firstColumn + 1; column < cells.lastColumn; ++column) {
    if ((columns >> column & 1) != 0) continue;
    CutApart({cells.firstColumn, column - 1, cells.firstRow, cells.lastRow}, pieces);
    CutApart({column + 1, cells.lastColumn, cells.firstRow, cells.lastRow}, pieces);
    return;
  }
  pieces.push_back(cells);
}

std::vector<InkCells::Cells> InkCells::PiecesApart(const Cells& cells) const {
  std::vector<Cells> pieces;
  CutApart(cells, pieces);
  return pieces;
}
