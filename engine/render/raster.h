#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

using cairo_t = struct _cairo;

/// Texels ready for a texture: premultiplied 0xAARRGGBB, top row first. A frame around them repeats the edge,
/// so that filtering never picks up a neighbour in the atlas and tiles meet without a seam.
class Raster {
 public:
  static constexpr int kFrame = 1;
  static constexpr int kMaxSide = 4096;

  /// Transparent texels. Call RepeatEdges() after filling them.
  Raster(int width, int height);

  /// How many texels `Paint` gives a side that is so long at its scale.
  static int SideFor(float length);
  /// Has cairo paint `area` (y down) at about `scale` texels to its unit.
  static Raster Paint(const Rect& area, float scale, const std::function<void(cairo_t*)>& paint);
  /// Has cairo paint `count` rows of what `Paint` gives, from the `first`, alone: a raster of those rows,
  /// whose frame repeats their edges. Cairo rounds some texels otherwise than for the whole, by 2 in 255 at
  /// the most.
  static Raster PaintRows(const Rect& area, float scale, int first, int count,
                          const std::function<void(cairo_t*)>& paint);

  int Width() const { return _width; }
  int Height() const { return _height; }
  int FramedWidth() const { return _width + 2 * kFrame; }
  int FramedHeight() const { return _height + 2 * kFrame; }
  const std::uint32_t* FramedTexels() const { return _texels.data(); }
  std::uint32_t* FramedTexels() { return _texels.data(); }
  std::uint32_t* Row(int y) { return &_texels[(y + kFrame) * FramedWidth() + kFrame]; }
  const std::uint32_t* Row(int y) const { return &_texels[(y + kFrame) * FramedWidth() + kFrame]; }

  void RepeatEdges();
  bool IsOpaque() const;
  /// Whether every texel is opaque white, the frame too: a picture of its colour alone.
  bool IsWhite() const;
  /// The next smaller mipmap.
  Raster Halved() const;
  /// The next smaller mipmap of a raster of this size that is read a band of its framed rows at a time, so
  /// that only the band is held beside the mipmap: `read(first, count, texels)` gives `count` framed rows
  /// from the `first`.
  static Raster Halved(int width, int height,
                       const std::function<void(int first, int count, std::uint32_t* texels)>& read);

 private:
  int _width;
  int _height;
  std::vector<std::uint32_t> _texels;
};
