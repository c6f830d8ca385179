#include "engine/render/ink_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/artwork.h"
#include "engine/render/raster.h"

namespace {

constexpr float kInfinite = std::numeric_limits<float>::infinity();
constexpr float kDiagonal = 1.41421356f;

}  // namespace

InkMap::InkMap(const Raster& raster, const Rect& area)
    : _area(area),
      _width(raster.Width()),
      _height(raster.Height()),
      _cell{area.width / static_cast<float>(std::max(_width, 1)),
            area.height / static_cast<float>(std::max(_height, 1))},
      _distance(static_cast<std::size_t>(_width) * _height, kInfinite) {
  for (int y = 0; y < _height; ++y) {
    const std::uint32_t* row = raster.Row(y);
    for (int x = 0; x < _width; ++x) {
      if (row[x] >> 24 >= kInkAlpha) _distance[y * _width + x] = 0;
    }
  }
  // Two sweeps, each taking the nearer of what its already visited neighbours say.
  const auto relax = [&](int x, int y, int dx, int dy, float step) {
    const int nx = x + dx;
    const int ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= _width || ny >= _height) return;
    float& here = _distance[y * _width + x];
    here = std::min(here, _distance[ny * _width + nx] + step);
  };
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      relax(x, y, -1, 0, 1);
      relax(x, y, -1, -1, kDiagonal);
      relax(x, y, 0, -1, 1);
      relax(x, y, 1, -1, kDiagonal);
    }
  }
  for (int y = _height - 1; y >= 0; --y) {
    for (int x = _width - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 1);
      relax(x, y, 1, 1, kDiagonal);
      relax(x, y, 0, 1, 1);
      relax(x, y, -1, 1, kDiagonal);
    }
  }
}

float InkMap::DistanceAt(Vec2 point) const {
  if (_width == 0 || _height == 0) return kInfinite;
  // In texels from the upper left corner.
  const float column = (point.x - _area.Left()) / _cell.x;
  const float row = (_area.Top() - point.y) / _cell.y;
  const int x = std::clamp(static_cast<int>(std::floor(column)), 0, _width - 1);
  const int y = std::clamp(static_cast<int>(std::floor(row)), 0, _height - 1);
  const Vec2 outside{std::max({_area.Left() - point.x, point.x - _area.Right(), 0.0f}),
                     std::max({point.y - _area.Top(), _area.Bottom() - point.y, 0.0f})};
  const float texels = _distance[y * _width + x];
  return texels * (_cell.x + _cell.y) / 2 + outside.Length();
}

const InkMap& Artwork::Ink() const {
  // Fine enough for a fingertip on the smallest picture, and quick to paint.
  constexpr float kTexelsOnLongSide = 160;
  std::call_once(_inkMeasured, [this] {
    const Rect area = Area();
    const float scale = std::min(1.0f, kTexelsOnLongSide / std::max({area.width, area.height, 1.0f}));
    _ink = std::make_shared<const InkMap>(Rasterise(scale), area);
  });
  return *_ink;
}
