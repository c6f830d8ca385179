#include "engine/render/atlas.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/render/gl_objects.h"
#include "engine/render/raster.h"

namespace {

constexpr int kPageSide = 1024;
/// Anything larger has a texture to itself.
constexpr int kMaxPackedSide = 512;

std::uint64_t lastSerial = 0;

/// Shelves come in few heights, so that rasters of about one height share them.
int ShelfHeight(int height) {
  const int step = height <= 64 ? 16 : height <= 256 ? 32 : 128;
  return (height + step - 1) / step * step;
}

}  // namespace

struct Atlas::Page {
  Page(int width, int height) : width(width), height(height), texture(width, height) {}

  int width, height;
  GlTexture texture;
  std::map<int, std::weak_ptr<Shelf>> shelvesByTop;
};

/// A row of a page. What leaves it makes a hole, which later rasters of its height may fill.
struct Atlas::Shelf {
  struct Span {
    int left = 0;
    int width = 0;
  };

  bool HasRoomFor(int width) const {
    return filled + width <= page->width ||
           std::ranges::any_of(holes, [&](Span hole) { return hole.width >= width; });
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
  int top = 0;
  int height = 0;
  int filled = 0;
  std::vector<Span> holes;
};

/// Holds a raster's place on its shelf, and gives it back.
struct Atlas::Place {
  Place(std::shared_ptr<Shelf> shelf, int left, int width)
      : shelf(std::move(shelf)), left(left), width(width) {}
  ~Place() { shelf->Give({left, width}); }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

  std::shared_ptr<Shelf> shelf;
  int left, width;
};

Atlas::Region Atlas::Add(const Raster& raster) {
  const int width = raster.FramedWidth();
  const int height = raster.FramedHeight();
  const auto shelf = ShelfFor(width, height);
  const int left = shelf->Take(width);

  const Page& page = *shelf->page;
  page.texture.Write(left, shelf->top, width, height, raster.FramedTexels());
  const float u = 1.0f / page.width;
  const float v = 1.0f / page.height;
  return {page.texture.Name(),
          {(left + Raster::kFrame) * u, (shelf->top + Raster::kFrame) * v, raster.Width() * u,
           raster.Height() * v},
          {static_cast<float>(page.width), static_cast<float>(page.height)},
          ++lastSerial,
          std::make_shared<Place>(shelf, left, width)};
}

std::shared_ptr<Atlas::Shelf> Atlas::ShelfFor(int width, int height) {
  if (width > kMaxPackedSide || height > kMaxPackedSide) {
    return std::make_shared<Shelf>(std::make_shared<Page>(width, height), 0, height);
  }
  height = ShelfHeight(height);
  const auto open = [height](const std::shared_ptr<Page>& page, int top) {
    auto shelf = std::make_shared<Shelf>(page, top, height);
    page->shelvesByTop[top] = shelf;
    return shelf;
  };

  std::erase_if(_pages, [](const auto& page) { return page.expired(); });
  std::shared_ptr<Page> pageWithGap;
  int gapTop = 0;
  for (const auto& weakPage : _pages) {
    const auto page = weakPage.lock();
    std::erase_if(page->shelvesByTop, [](const auto& entry) { return entry.second.expired(); });
    int freeFrom = 0;
    const auto noteGap = [&](int freeTo) {
      if (pageWithGap || freeTo - freeFrom < height) return;
      pageWithGap = page;
      gapTop = freeFrom;
    };
    for (const auto& [top, weakShelf] : page->shelvesByTop) {
      const auto shelf = weakShelf.lock();
      if (shelf->height == height && shelf->HasRoomFor(width)) return shelf;
      noteGap(top);
      freeFrom = top + shelf->height;
    }
    noteGap(kPageSide);
  }
  if (pageWithGap) return open(pageWithGap, gapTop);

  const auto page = std::make_shared<Page>(kPageSide, kPageSide);
  _pages.push_back(page);
  return open(page, 0);
}
