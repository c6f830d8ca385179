/*
 * Splits a rectangle into textured quads by treating each axis alone. An axis becomes one or more
 * spans, which pair a stretch of the rectangle with the artwork that fills it, and columns crossed
 * with rows give the quads. The quads go to the list's current mesh, so the caller has to begin
 * one with the sprite's artwork first.
 */
#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace {

// Ends the loop in `Tiles` even for tiles of no length; whatever lies beyond the last tile stays
// empty.
constexpr int kMaxTilesPerAxis = 256;

/// Along one axis: a stretch of the drawn rectangle, and the stretch of the artwork that fills it.
struct Span {
  // The drawn stretch is in local units, the source in artwork pixels.
  float start, length;
  float sourceStart, sourceLength;
};

Span Horizontal(const Rect& local, const Rect& source) {
  return {local.x, local.width, source.x, source.width};
}
Span Vertical(const Rect& local, const Rect& source) {
  return {local.y, local.height, source.y, source.height};
}

/// `whole`, grown until it shows the artwork from `from` for `length`.
Span Grown(const Span& whole, float from, float length) {
  // Local -0.27 to 0.27 showing artwork -27 to 27 has a scale of 0.01; grown to artwork -35 to 35,
  // it covers -0.35 to 0.35. The box still fills the rectangle and the margin hangs over.
  const float scale = whole.length / whole.sourceLength;
  return {whole.start + (from - whole.sourceStart) * scale, length * scale, from, length};
}

std::vector<Span> Slices(const Span& whole, float low, float high, float pixelsPerUnit) {
  // Borders of 0.2 and 0.2 on a length of 0.3 give 0.75, so each is drawn 0.15 long and the middle
  // gets nothing. Without borders, 0 avoids dividing by zero.
  const float fit = low + high > 0 ? std::min(1.0f, std::abs(whole.length) / (low + high)) : 0;
  const float drawnLow = std::copysign(low * fit, whole.length);
  const float drawnHigh = std::copysign(high * fit, whole.length);
  // Not multiplied by `fit`: a shrunken corner still shows all of its artwork.
  const float sourceLow = low * pixelsPerUnit;
  const float sourceHigh = high * pixelsPerUnit;
  const float middle = whole.start + drawnLow;
  const float last = whole.start + whole.length - drawnHigh;
  return {{whole.start, drawnLow, whole.sourceStart, sourceLow},
          {middle, last - middle, whole.sourceStart + sourceLow, whole.sourceLength - sourceLow - sourceHigh},
          {last, drawnHigh, whole.sourceStart + whole.sourceLength - sourceHigh, sourceHigh}};
}

std::vector<Span> Tiles(const Span& whole, float scroll, float pixelsPerUnit) {
  const float tile = whole.sourceLength / pixelsPerUnit;
  // Between minus one tile and 0, as whole tiles of scroll drop out. With tiles of 0.5 and a
  // scroll of 0.25, the first starts at -0.125.
  const float first = (std::floor(scroll) - scroll) * tile;
  std::vector<Span> tiles;
  for (int i = 0; i < kMaxTilesPerAxis && first + i * tile < whole.length; ++i) {
    const float corner = first + i * tile;
    const float from = std::max(corner, 0.0f);
    const float length = std::min(corner + tile, whole.length) - from;
    // A tile cut at its start skips as much artwork: 0.125 cut off at 100 pixels per unit begins
    // 12.5 pixels in.
    tiles.push_back({whole.start + from, length, whole.sourceStart + (from - corner) * pixelsPerUnit,
                     length * pixelsPerUnit});
  }
  return tiles;
}

void AddCell(const SpriteMesh& mesh, const Span& x, const Span& y) {
  // Borders of zero yield empty slices, which need no quad.
  if (x.length == 0 || y.length == 0) return;
  mesh.list.Add(mesh.toWorld, {x.start, y.start, x.length, y.length},
                {x.sourceStart, y.sourceStart, x.sourceLength, y.sourceLength}, mesh.color);
}

void AddGrid(const SpriteMesh& mesh, const std::vector<Span>& columns, const std::vector<Span>& rows) {
  for (const Span& row : rows) {
    for (const Span& column : columns) AddCell(mesh, column, row);
  }
}

}  // namespace

void SpriteMesh::AddStretched(const Rect& local) const {
  const Rect source = sprite.Source();
  const Rect padded = sprite.SourceWithMargin();
  // Only here is the margin drawn; between slices or tiles it would overlap the neighbours.
  AddCell(*this, Grown(Horizontal(local, source), padded.x, padded.width),
          Grown(Vertical(local, source), padded.y, padded.height));
}

void SpriteMesh::AddSliced(const Rect& local) const {
  const Rect source = sprite.Source();
  const SpriteBorder border = sprite.Border();
  AddGrid(*this, Slices(Horizontal(local, source), border.left, border.right, sprite.PixelsPerUnit()),
          Slices(Vertical(local, source), border.bottom, border.top, sprite.PixelsPerUnit()));
}

void SpriteMesh::AddTiled(const Rect& local, Vec2 scroll) const {
  const Rect source = sprite.Source();
  AddGrid(*this, Tiles(Horizontal(local, source), scroll.x, sprite.PixelsPerUnit()),
          Tiles(Vertical(local, source), scroll.y, sprite.PixelsPerUnit()));
}
