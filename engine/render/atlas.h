#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

class Raster;

/// Packs rasters into shared textures, shelf by shelf, so that many sprites go in one draw call. A region
/// that is gone leaves room on its shelf for another of that height, a shelf whose last region is gone leaves
/// room on its page, and a texture is freed with its last shelf.
class Atlas {
 public:
  /// The place of one raster, held as long as this lives.
  struct Region {
    unsigned texture = 0;
    Rect uv;      ///< Starts at the raster's top left corner.
    Vec2 texels;  ///< The size of the whole texture.
    /// Different for every raster that the atlas has taken, even where one takes the place of another.
    std::uint64_t serial = 0;
    std::shared_ptr<const void> lease;
  };

  Region Add(const Raster& raster);

 private:
  struct Page;
  struct Shelf;
  struct Place;

  std::shared_ptr<Shelf> ShelfFor(int width, int height);

  std::vector<std::weak_ptr<Page>> _pages;
};
