#include "engine/render/atlas.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/render/page_store.h"
#include "engine/render/raster.h"

namespace {

constexpr int kPageSide = 1024;
/// Anything larger has a texture to itself.
constexpr int kMaxPackedSide = 512;
/// A raster taller than this that finds no room on the pages has a texture of its own size rather than a new
/// page, until the tall ones that have one would hold as many texels as a page: its shelf would take a third
/// to a half of the new page, and the rest would wait, beside and below it, for rasters that may never come.
constexpr int kMostShortShelf = 256;
constexpr int kTallTexelsOfTheirOwn = kPageSide * kPageSide;

std::uint64_t lastSerial = 0;
/// Counts what changes what the pages hold: a place taken or given back, a page made or freed.
std::uint64_t changes = 0;

/// Shelves come in few heights, so that rasters of about one height share them.
int ShelfHeight(int height) {
  const int step = height <= 64 ? 16 : height <= 256 ? 32 : 128;
  return (height + step - 1) / step * step;
}

}  // namespace

struct Atlas::Page {
  Page(PageStore& store, int width, int height)
      : store(store), width(width), height(height), texture(store.Make(width, height)) {
    ++changes;
  }
  ~Page() {
    store.Free(texture);
    ++changes;
  }
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  /// The texels that rasters take, on shelves as tall as the tallest that they can hold.
  int Used() const;

  PageStore& store;
  int width, height;
  unsigned texture;
  /// The shelves across the page's whole width.
  std::map<int, std::weak_ptr<Shelf>> shelvesByTop;
  /// The columns cut from its shelves, and from theirs.
  std::vector<std::weak_ptr<Column>> columns;
};

/// A row of a page, or of a column. What leaves it makes a hole, which later rasters of its height may fill.
struct Atlas::Shelf {
  struct Span {
    int left = 0;
    int width = 0;
  };

  Shelf(std::shared_ptr<Page> page, int top, int height, int left, int right,
        std::shared_ptr<Column> column = {})
      : page(std::move(page)),
        column(std::move(column)),
        top(top),
        height(height),
        left(left),
        right(right),
        filled(left) {}

  bool HasRoomFor(int width) const { return Widest() >= width; }

  /// The widest span left, at its end or in a hole.
  int Widest() const {
    int widest = right - filled;
    for (const Span hole : holes) widest = std::max(widest, hole.width);
    return widest;
  }

  int Used() const {
    int width = filled - left;
    for (const Span hole : holes) width -= hole.width;
    return width * height;
  }

  int Take(int width) {
    const auto hole = std::ranges::find_if(holes, [&](Span hole) { return hole.width >= width; });
    if (hole == holes.end()) return std::exchange(filled, filled + width);
    const int left = hole->left;
    hole->left += width;
    hole->width -= width;
    if (hole->width == 0) holes.erase(hole);
    return left;
  }

  void Give(Span span) {
    holes.push_back(span);
    std::ranges::sort(holes, {}, &Span::left);
    std::vector<Span> merged;
    for (const Span hole : holes) {
      if (!merged.empty() && merged.back().left + merged.back().width == hole.left) {
        merged.back().width += hole.width;
      } else {
        merged.push_back(hole);
      }
    }
    if (!merged.empty() && merged.back().left + merged.back().width == filled) {
      filled = merged.back().left;
      merged.pop_back();
    }
    holes = std::move(merged);
  }

  std::shared_ptr<Page> page;
  /// None for a shelf across the page.
  std::shared_ptr<Column> column;
  int top = 0;
  int height = 0;
  /// Where it begins and ends, and where what it holds ends, in the page's texels from its left.
  int left = 0;
  int right = 0;
  int filled = 0;
  std::vector<Span> holes;
};

/// Holds a raster's place on its shelf, and gives it back.
struct Atlas::Place {
  Place(std::shared_ptr<Shelf> shelf, int left, int width, int height)
      : shelf(std::move(shelf)), left(left), width(width), height(height) {
    ++changes;
  }
  ~Place() {
    shelf->Give({left, width});
    ++changes;
  }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

  std::shared_ptr<Shelf> shelf;
  int left, width, height;
};

/// A part of a shelf's width, held as a raster's place is, that holds shelves of its own down its height: it
/// goes, and gives its room back to the shelf, with its last one.
struct Atlas::Column {
  explicit Column(std::shared_ptr<Place> place) : place(std::move(place)) {}
  Column(const Column&) = delete;
  Column& operator=(const Column&) = delete;

  int Left() const { return place->left; }
  int Top() const { return place->shelf->top; }
  int Width() const { return place->width; }
  int Height() const { return place->height; }

  std::shared_ptr<Place> place;
  std::map<int, std::weak_ptr<Shelf>> shelvesByTop;
};

int Atlas::Page::Used() const {
  int used = 0;
  for (const auto& [top, weakShelf] : shelvesByTop) {
    if (const auto shelf = weakShelf.lock()) used += shelf->Used();
  }
  return used;
}

int Atlas::Own::Width() const { return _page ? _page->width : 0; }

int Atlas::Own::Height() const { return _page ? _page->height : 0; }

unsigned Atlas::Own::Texture() const { return _page ? _page->texture : 0; }

void Atlas::Own::Write(int top, int rows, const std::uint32_t* framedTexels) const {
  _page->store.Write(_page->texture, 0, top, _page->width, rows, framedTexels);
}

bool Atlas::IsOwn(int framedWidth, int framedHeight) {
  return framedWidth > kMaxPackedSide || framedHeight > kMaxPackedSide;
}

Atlas::Atlas(PageStore& store) : _store(store) {}

Atlas::Own Atlas::MakeOwn(int framedWidth, int framedHeight) const {
  Own own;
  own._page = std::make_shared<Page>(_store, framedWidth, framedHeight);
  return own;
}

Atlas::Region Atlas::Add(const Raster& raster, const InkCells& ink, Own own) {
  const int width = raster.FramedWidth();
  const int height = raster.FramedHeight();
  const auto shelf = ShelfFor(width, height, true, std::move(own));
  const int left = shelf->Take(width);
  _store.Write(shelf->page->texture, left, shelf->top, width, height, raster.FramedTexels());
  return Placed(shelf, left, width, height, ink);
}

Atlas::Region Atlas::Add(Own own, const InkCells& ink) {
  const int width = own.Width();
  const int height = own.Height();
  const auto shelf = ShelfFor(width, height, true, std::move(own));
  return Placed(shelf, shelf->Take(width), width, height, ink);
}

Atlas::Region Atlas::Placed(const std::shared_ptr<Shelf>& shelf, int left, int width, int height,
                            const InkCells& ink) {
  const Page& page = *shelf->page;
  const float u = 1.0f / page.width;
  const float v = 1.0f / page.height;
  return {page.texture,
          {(left + Raster::kFrame) * u, (shelf->top + Raster::kFrame) * v, (width - 2 * Raster::kFrame) * u,
           (height - 2 * Raster::kFrame) * v},
          {static_cast<float>(page.width), static_cast<float>(page.height)},
          ++lastSerial,
          std::make_shared<Place>(shelf, left, width, height),
          ink};
}

std::shared_ptr<const void> Atlas::HoldPage(const Region& region) const {
  const auto& page = std::static_pointer_cast<const Place>(region.lease)->shelf->page;
  // A raster that has a texture to itself is the only one that fits there.
  const bool isShared =
      std::ranges::any_of(_pages, [&](const auto& shared) { return shared.lock() == page; });
  return isShared ? page : nullptr;
}

Raster Atlas::ReadHalved(const Region& region) const {
  const auto& place = *std::static_pointer_cast<const Place>(region.lease);
  return Raster::Halved(place.width - 2 * Raster::kFrame, place.height - 2 * Raster::kFrame,
                        [&](int first, int count, std::uint32_t* texels) {
                          _store.Read(place.shelf->page->texture, place.left, place.shelf->top + first,
                                      place.width, count, texels);
                        });
}

bool Atlas::CloseSparsestPage() {
  // What the pages hold is all that the choice depends on: where it has not changed since no page was to be
  // chosen, the answer is the same.
  if (changes == _quietAt) return false;
  std::erase_if(_pages, [](const auto& page) { return page.expired(); });
  std::erase_if(_unmoved, [](const auto& page) { return page.expired(); });
  for (;;) {
    std::shared_ptr<Page> sparsest;
    int sparsestUsed = 0;
    int room = 0;
    for (const auto& weakPage : _pages) {
      const auto page = weakPage.lock();
      const int used = page->Used();
      room += page->width * page->height - used;
      const bool isUnmoved =
          std::ranges::any_of(_unmoved, [&](const auto& unmoved) { return unmoved.lock() == page; });
      if (!isUnmoved && (!sparsest || used < sparsestUsed)) {
        sparsest = page;
        sparsestUsed = used;
      }
    }
    room -= sparsest ? sparsest->width * sparsest->height - sparsestUsed : 0;
    if (sparsest && 2 * sparsestUsed <= sparsest->width * sparsest->height && room >= 2 * sparsestUsed) {
      _closing = sparsest;
      _closedAt = changes;
      return true;
    }
    // What found no room may find it once the pages have changed.
    if (_unmoved.empty() || changes == _unmovedAt) break;
    _unmoved.clear();
  }
  _quietAt = changes;
  return false;
}

bool Atlas::IsClosing(const Region& region) const {
  return std::static_pointer_cast<const Place>(region.lease)->shelf->page == _closing.lock();
}

void Atlas::EndClosing() {
  if (changes == _closedAt) {
    _unmoved.push_back(_closing);
    _unmovedAt = changes;
  } else {
    _unmoved.clear();
  }
  _closing.reset();
}

std::optional<Atlas::Region> Atlas::Move(const Region& region) {
  const auto& from = *std::static_pointer_cast<const Place>(region.lease);
  const auto shelf = ShelfFor(from.width, from.height, false);
  if (!shelf) return std::nullopt;
  const int left = shelf->Take(from.width);
  const Page& page = *shelf->page;

  _store.Copy(from.shelf->page->texture, from.left, from.shelf->top, from.width, from.height, page.texture,
              left, shelf->top);

  const float u = 1.0f / page.width;
  const float v = 1.0f / page.height;
  return Region{
      page.texture,
      {(left + Raster::kFrame) * u, (shelf->top + Raster::kFrame) * v, region.uv.width, region.uv.height},
      region.texels,
      ++lastSerial,
      std::make_shared<Place>(shelf, left, from.width, from.height),
      region.ink};
}

std::shared_ptr<Atlas::Shelf> Atlas::ShelfFor(int width, int height, bool mayOpenPage, Own own) {
  if (IsOwn(width, height)) {
    const bool isMade = own.Width() == width && own.Height() == height;
    return std::make_shared<Shelf>(
        isMade ? std::move(own._page) : std::make_shared<Page>(_store, width, height), 0, height, 0, width);
  }
  const int framedHeight = height;
  height = ShelfHeight(height);
  const auto open = [height](const std::shared_ptr<Page>& page, const std::shared_ptr<Column>& column,
                             int top) {
    auto shelf = column ? std::make_shared<Shelf>(page, top, height, column->Left(),
                                                  column->Left() + column->Width(), column)
                        : std::make_shared<Shelf>(page, top, height, 0, page->width);
    (column ? column->shelvesByTop : page->shelvesByTop)[top] = shelf;
    return shelf;
  };

  std::erase_if(_pages, [](const auto& page) { return page.expired(); });
  const auto isGone = [](const auto& entry) { return entry.second.expired(); };
  struct Gap {
    std::shared_ptr<Page> page;
    std::shared_ptr<Column> column;
    int top = 0;
  };
  // Where no shelf of its height has room, a gap for one: in a column first, whose room is taken already.
  std::optional<Gap> columnGap, pageGap;
  // Where neither is left, a taller shelf is better than a new page.
  std::shared_ptr<Shelf> taller;
  // And a page that is held though no raster is left on it is better than a new one, as long as nothing
  // else has room: it is freed once let go of otherwise.
  std::shared_ptr<Page> empty;
  // The shelf of its height with room among shelves from `top` down to `bottom`, noting the rest.
  const auto look = [&](const std::map<int, std::weak_ptr<Shelf>>& shelvesByTop, int top, int bottom,
                        bool isWideEnough, std::optional<Gap>& gap,
                        const Gap& where) -> std::shared_ptr<Shelf> {
    int freeFrom = top;
    const auto noteGap = [&](int freeTo) {
      if (isWideEnough && !gap && freeTo - freeFrom >= height) gap = Gap{where.page, where.column, freeFrom};
    };
    for (const auto& [shelfTop, weakShelf] : shelvesByTop) {
      const auto shelf = weakShelf.lock();
      if (shelf->height >= height && shelf->HasRoomFor(width)) {
        if (shelf->height == height) return shelf;
        if (!taller || shelf->height < taller->height) taller = shelf;
      }
      noteGap(shelfTop);
      freeFrom = shelfTop + shelf->height;
    }
    noteGap(bottom);
    return nullptr;
  };
  for (const auto& weakPage : _pages) {
    const auto page = weakPage.lock();
    if (page == _closing.lock()) continue;
    std::erase_if(page->shelvesByTop, isGone);
    if (page->shelvesByTop.empty()) {
      if (!empty) empty = page;
      continue;
    }
    std::erase_if(page->columns, [](const auto& column) { return column.expired(); });
    for (const auto& weakColumn : page->columns) {
      const auto column = weakColumn.lock();
      std::erase_if(column->shelvesByTop, isGone);
      if (auto shelf = look(column->shelvesByTop, column->Top(), column->Top() + column->Height(),
                            column->Width() >= width, columnGap, {page, column})) {
        return shelf;
      }
    }
    if (auto shelf = look(page->shelvesByTop, 0, page->height, true, pageGap, {page, nullptr})) return shelf;
  }
  if (columnGap) return open(columnGap->page, columnGap->column, columnGap->top);
  if (pageGap) return open(pageGap->page, nullptr, pageGap->top);
  if (taller) {
    // Lower than the least shelf, what it leaves beneath itself would hold nothing.
    if (taller->height - height < ShelfHeight(1)) return taller;
    // As wide as half its height where that is left, so that rasters of about its width fill the column.
    const int columnWidth = std::min(taller->Widest(), std::max(width, taller->height / 2));
    const int left = taller->Take(columnWidth);
    auto column =
        std::make_shared<Column>(std::make_shared<Place>(taller, left, columnWidth, taller->height));
    taller->page->columns.push_back(column);
    return open(taller->page, column, taller->top);
  }
  if (!mayOpenPage) return nullptr;
  if (empty) return open(empty, nullptr, 0);
  if (height > kMostShortShelf) {
    std::erase_if(_tallOfTheirOwn, [](const auto& page) { return page.expired(); });
    int texels = width * framedHeight;
    for (const auto& weakPage : _tallOfTheirOwn) {
      const auto page = weakPage.lock();
      texels += page->width * page->height;
    }
    if (texels <= kTallTexelsOfTheirOwn) {
      auto shelf = std::make_shared<Shelf>(std::make_shared<Page>(_store, width, framedHeight), 0,
                                           framedHeight, 0, width);
      _tallOfTheirOwn.push_back(shelf->page);
      return shelf;
    }
  }

  const auto page = std::make_shared<Page>(_store, kPageSide, kPageSide);
  _pages.push_back(page);
  return open(page, nullptr, 0);
}
