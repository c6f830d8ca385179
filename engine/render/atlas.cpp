#include "engine/render/atlas.h"

#include <map>

#include "engine/render/gl_objects.h"
#include "engine/render/raster.h"

namespace {

constexpr int kPageSide = 1024;
/// Anything larger has a texture to itself.
constexpr int kMaxPackedSide = 512;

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

struct Atlas::Shelf {
  std::shared_ptr<Page> page;
  int top = 0;
  int height = 0;
  int filled = 0;
};

Atlas::Region Atlas::Add(const Raster& raster) {
  const int width = raster.FramedWidth();
  const int height = raster.FramedHeight();
  const auto shelf = ShelfFor(width, height);
  const int left = shelf->filled;
  shelf->filled += width;

  const Page& page = *shelf->page;
  page.texture.Write(left, shelf->top, width, height, raster.FramedTexels());
  const float u = 1.0f / page.width;
  const float v = 1.0f / page.height;
  return {page.texture.Name(),
          {(left + Raster::kFrame) * u, (shelf->top + Raster::kFrame) * v, raster.Width() * u,
           raster.Height() * v},
          shelf};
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
      if (shelf->height == height && shelf->filled + width <= kPageSide) return shelf;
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
