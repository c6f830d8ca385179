#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

class Raster;

/// Packs rasters into shared textures, shelf by shelf, so that many sprites go in one draw call. A shelf is
/// reused when its last region is gone, and a texture is freed with its last shelf.
class Atlas {
 public:
  /// The place of one raster, held as long as this lives.
  struct Region {
    unsigned texture = 0;
    Rect uv;  ///< Starts at the raster's top left corner.
    std::shared_ptr<const void> lease;
  };

  Region Add(const Raster& raster);

 private:
  struct Page;
  struct Shelf;

  std::shared_ptr<Shelf> ShelfFor(int width, int height);

  std::vector<std::weak_ptr<Page>> _pages;
};
