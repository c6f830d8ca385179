/*
 * Keeps texture pages as blocks of 32-bit texels in ordinary memory, found by number. Reads,
 * writes and copies look their pages up through Texels, which throws for an unknown number, and
 * check their boxes before moving rows. A page's memory lasts until Free or the end of the store.
 */
#include "engine/render/cpu_page_store.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// The rows of a box of texels, from one page or array to another.
void CopyRows(const std::uint32_t* from, int fromStride, std::uint32_t* to, int toStride, int width,
              int height) {
  // Strides count texels, not bytes. The two areas must not overlap, as the rows are copied
  // straight across.
  for (int row = 0; row < height; ++row) {
    std::copy_n(from + static_cast<std::ptrdiff_t>(row) * fromStride, width,
                to + static_cast<std::ptrdiff_t>(row) * toStride);
  }
}

}  // namespace

unsigned CpuPageStore::Make(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a page of no texels");
  // Cleared as the system hands a large block over: its pages take memory only once written.
  auto* texels = static_cast<std::uint32_t*>(
      std::calloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), sizeof(std::uint32_t)));
  if (!texels) throw std::bad_alloc();
  // Page owns the texels before the map allocates its entry, so they are freed if that throws.
  // Numbers only count up: after page 3 is freed, the next is still 4.
  _pages.emplace(++_last, Page{width, height, std::unique_ptr<std::uint32_t, Release>(texels)});
  return _last;
}

CpuRasteriser::Pixels CpuPageStore::Texels(unsigned page) const {
  const auto found = _pages.find(page);
  if (found == _pages.end()) throw std::out_of_range("no page " + std::to_string(page));
  const Page& held = found->second;
  // A borrowed view, with rows packed so that the stride is the width; it dangles once the page is
  // freed.
  return {held.texels.get(), held.width, held.width, held.height};
}

void CpuPageStore::Write(unsigned page, int x, int y, int width, int height, const std::uint32_t* texels) {
  const CpuRasteriser::Pixels to = Texels(page);
  // A box may touch the edge: in a page 256 wide, x = 200 allows a width of 56 but not 57. An
  // empty box passes and copies nothing.
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > to.width || y + height > to.height)
    throw std::out_of_range("texels beyond their page");
  // The caller's texels are packed, width to a row. In the page, x = 3 and y = 2 with a stride of
  // 256 start at texel 515.
  CopyRows(texels, width, to.pixels + static_cast<std::ptrdiff_t>(y) * to.stride + x, to.stride, width,
           height);
}

// The caller's array needs room for width times height texels, filled without gaps.
void CpuPageStore::Read(unsigned page, int x, int y, int width, int height, std::uint32_t* texels) {
  const CpuRasteriser::Pixels from = Texels(page);
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > from.width || y + height > from.height)
    throw std::out_of_range("texels beyond their page");
  CopyRows(from.pixels + static_cast<std::ptrdiff_t>(y) * from.stride + x, from.stride, texels, width, width,
           height);
}

void CpuPageStore::Copy(unsigned from, int x, int y, int width, int height, unsigned to, int toX, int toY) {
  const CpuRasteriser::Pixels source = Texels(from), target = Texels(to);
  // Both boxes are checked before anything is written, so a throw leaves the target as it was.
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > source.width || y + height > source.height ||
      toX < 0 || toY < 0 || toX + width > target.width || toY + height > target.height)
    throw std::out_of_range("texels beyond their page");
  if (from == to) {
    // Through a copy of its own, since the two boxes may overlap.
    std::vector<std::uint32_t> box(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    Read(from, x, y, width, height, box.data());
    Write(to, toX, toY, width, height, box.data());
    return;
  }
  // Different pages have separate memory, so no copy in between is needed.
  CopyRows(source.pixels + static_cast<std::ptrdiff_t>(y) * source.stride + x, source.stride,
           target.pixels + static_cast<std::ptrdiff_t>(toY) * target.stride + toX, target.stride, width,
           height);
}

bool CpuPageStore::Exists(unsigned page) const { return _pages.contains(page); }

// Freeing a number that is not held does nothing.
void CpuPageStore::Free(unsigned page) { _pages.erase(page); }
