#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/ink_cells.h"
#include "engine/render/page_store.h"

class Raster;

/// Packs rasters into shared textures, shelf by shelf, so that many sprites go in one draw call. A region
/// that is gone leaves room on its shelf for another of that height, a shelf whose last region is gone leaves
/// room on its page, and a texture is freed with its last shelf. A raster that finds no shelf of its height
/// and no room for one goes on a taller shelf rather than a new page: in a column cut from that shelf, with
/// shelves of its own stacked in its height, so that lower rasters fill what it leaves above and below them.
/// A tall raster goes on a texture of its own size rather than a new page, unless the tall ones before it
/// hold as many texels as a page. A page that is left mostly empty can be emptied into the others.
class Atlas {
  struct Page;

 public:
  /// The place of one raster, held as long as this lives.
  struct Region {
    unsigned texture = 0;
    Rect uv;      ///< Starts at the raster's top left corner.
    Vec2 texels;  ///< The size of the whole texture.
    /// Different for every raster that the atlas has taken, even where one takes the place of another.
    std::uint64_t serial = 0;
    std::shared_ptr<const void> lease;
    /// Where the raster has ink, if that is known.
    InkCells ink;
  };

  /// A texture for a raster too large to share a page, made before the raster is: what the rasteriser takes
  /// and touches for it is taken in a frame that has time for it.
  class Own {
   public:
    int Width() const;
    int Height() const;
    unsigned Texture() const;
    /// Writes so many of the raster's framed rows, across its whole width, from the `top` one.
    void Write(int top, int rows, const std::uint32_t* framedTexels) const;

   private:
    friend class Atlas;
    std::shared_ptr<Page> _page;
  };

  /// Its pages live in the store.
  explicit Atlas(PageStore& store = PageStore::Shared());

  /// Whether a raster of so many texels, its frame counted, has a texture to itself.
  static bool IsOwn(int framedWidth, int framedHeight);
  /// The texture of its own for a raster of so many texels, its frame counted.
  Own MakeOwn(int framedWidth, int framedHeight) const;
  /// Takes a place on a shelf of a page that has room, else on the page that a held region has left, if no
  /// region is left on it, else on a new page. A raster that has a texture to itself goes on `own` where that
  /// is its size, else on a new one.
  Region Add(const Raster& raster, const InkCells& ink = {}, Own own = {});
  /// Takes the raster that has been written into `own`, every framed row of it.
  Region Add(Own own, const InkCells& ink);
  /// Keeps the shared page that holds the region for as long as what this returns lives, even once no region
  /// is left on it, so that rasters added meanwhile may take it rather than a new page.
  std::shared_ptr<const void> HoldPage(const Region& region) const;
  /// The raster that the region holds, read back from its page and halved, a band at a time so that it is
  /// never held whole.
  Raster ReadHalved(const Region& region) const;
  /// Chooses the page that is least full, if less than half of it is used and the others have room for that
  /// twice over, to be emptied into the others: nothing new goes there until `EndClosing`. Returns whether
  /// there is one. A page that was opened again with nothing moved from it is passed over for the next least
  /// full until something is moved from one; where nothing on the pages has changed since it found none, or
  /// since every page that it may choose was opened again so, it looks no further.
  bool CloseSparsestPage();
  /// Whether the region is on the page that is closing.
  bool IsClosing(const Region& region) const;
  /// The same texels, with a new serial, on a page that is open; none where they have no room for it.
  std::optional<Region> Move(const Region& region);
  /// Opens the page that was closing, with what could not be moved.
  void EndClosing();

 private:
  struct Shelf;
  struct Place;
  struct Column;

  static Region Placed(const std::shared_ptr<Shelf>& shelf, int left, int width, int height,
                       const InkCells& ink);
  /// None if that needs a new page and `mayOpenPage` is false.
  std::shared_ptr<Shelf> ShelfFor(int width, int height, bool mayOpenPage = true, Own own = {});

  PageStore& _store;
  std::vector<std::weak_ptr<Page>> _pages;
  /// The textures of their own of tall rasters that found no room on the pages.
  std::vector<std::weak_ptr<Page>> _tallOfTheirOwn;
  std::weak_ptr<Page> _closing;
  /// The pages closed with nothing moved from them since something last was, and the count of changes when
  /// the last of them was opened again.
  std::vector<std::weak_ptr<Page>> _unmoved;
  std::uint64_t _unmovedAt = 0;
  /// The count of changes to what the pages hold when the page closing was chosen, and when the answer was
  /// last known to stay as it was.
  std::uint64_t _closedAt = 0;
  std::uint64_t _quietAt = ~std::uint64_t{0};
};
