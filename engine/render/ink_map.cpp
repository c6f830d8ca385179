#include "engine/render/ink_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/workers.h"
#include "engine/render/artwork.h"
#include "engine/render/raster.h"

namespace {

constexpr float kInfinite = std::numeric_limits<float>::infinity();
constexpr float kDiagonal = 1.41421356f;

/// Measures the ink of the artworks ordered ahead, one after the other, on a thread that serves nothing else,
/// so that no raster holds up what a finger waits for.
Workers<const Artwork>& InkWorkers() {
  static Workers<const Artwork> workers(1, [](const Artwork& art) { art.Ink(); });
  return workers;
}

}  // namespace

InkMap::InkMap(const Raster& raster, const Rect& area)
    : _area(area),
      _width(raster.Width()),
      _height(raster.Height()),
      _cell{area.width / static_cast<float>(std::max(_width, 1)),
            area.height / static_cast<float>(std::max(_height, 1))},
      _distance(static_cast<std::size_t>(_width) * _height, kNoInk) {
  std::vector<float> distance(_distance.size(), kInfinite);
  for (int y = 0; y < _height; ++y) {
    const std::uint32_t* row = raster.Row(y);
    for (int x = 0; x < _width; ++x) {
      if (row[x] >> 24 >= kInkAlpha) distance[y * _width + x] = 0;
    }
  }
  // Two sweeps, each taking the nearer of what its already visited neighbours say.
  const auto relax = [&](int x, int y, int dx, int dy, float step) {
    const int nx = x + dx;
    const int ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= _width || ny >= _height) return;
    float& here = distance[y * _width + x];
    here = std::min(here, distance[ny * _width + nx] + step);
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
  std::ranges::transform(distance, _distance.begin(), [](float texels) {
    constexpr float kFarthest = kNoInk - 1;
    return std::isinf(texels)
               ? kNoInk
               : static_cast<std::uint16_t>(std::min(std::round(texels * kStepsPerTexel), kFarthest));
  });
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
  const std::uint16_t steps = _distance[y * _width + x];
  if (steps == kNoInk) return kInfinite;
  return static_cast<float>(steps) / kStepsPerTexel * (_cell.x + _cell.y) / 2 + outside.Length();
}

std::shared_ptr<const InkMap> Artwork::Ink() const {
  // Fine enough for a fingertip on the smallest picture, and quick to paint.
  constexpr float kTexelsOnLongSide = 160;
  // Held while it is measured, so that a second thread that asks waits for it rather than measuring it too.
  const std::scoped_lock lock(_inkMutex);
  if (!_ink) {
    const Rect area = Area();
    const float scale = std::min(1.0f, kTexelsOnLongSide / std::max({area.width, area.height, 1.0f}));
    _ink = std::make_shared<const InkMap>(Rasterise(scale), area);
  }
  return _ink;
}

void Artwork::MeasureInkAhead(const std::shared_ptr<const Artwork>& art) {
  if (art && !art->_isInkOrdered.exchange(true)) InkWorkers().Add(art);
}

void Artwork::LetGoOfInk() const {
  // Being measured, it is wanted soon; and no frame waits here for a measure to end.
  const std::unique_lock lock(_inkMutex, std::try_to_lock);
  if (!lock || !_ink) return;
  _ink.reset();
  // What orders it after this has it measured ahead again.
  _isInkOrdered = false;
}
