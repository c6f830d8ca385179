#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

class Raster;

/// Where a picture has ink, and how far every other point lies from it, measured once on a small raster of
/// the picture. A finger is judged by it where pictures overlap.
class InkMap {
 public:
  /// Texels at least this opaque are ink: a soft shadow or a faint glow is not.
  static constexpr unsigned kInkAlpha = 128;

  /// `raster` shows `area` of the picture's space (y up), top row first.
  InkMap(const Raster& raster, const Rect& area);

  /// From a point of the picture's space to its nearest ink, in that space's measure: 0 on ink, and
  /// infinite if it has none.
  float DistanceAt(Vec2 point) const;

 private:
  Rect _area;
  int _width;
  int _height;
  Vec2 _cell;  ///< The size of a texel in the picture's space.
  /// Where no texel is ink.
  static constexpr std::uint16_t kNoInk = 0xffff;
  static constexpr float kStepsPerTexel = 16;

  std::vector<std::uint16_t> _distance;  ///< In sixteenths of a texel, top row first.
};
