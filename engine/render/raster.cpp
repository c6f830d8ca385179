/*
 * Has cairo paint into framed texel arrays, and halves those into mipmaps. PaintRows lends the
 * raster's own memory to cairo, then RepeatEdges fills the frame from the finished texels. Both
 * forms of Halved share the same averaging and read that frame where a side is odd, so the frame
 * must be filled before halving.
 */
#include "engine/render/raster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

/// Averages the four channels of four texels, two channels at a time.
std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Leaves eight free bits above each channel, so that a sum of four, at most 1020 and 2 for
  // rounding, can't carry into the next channel.
  constexpr std::uint32_t kEveryOther = 0x00ff00ff;
  constexpr std::uint32_t kRounding = 0x00020002;
  const auto pair = [&](int shift) {
    const std::uint32_t sum = (a >> shift & kEveryOther) + (b >> shift & kEveryOther) +
                              (c >> shift & kEveryOther) + (d >> shift & kEveryOther);
    // The mask comes after the shift, to remove the low bits that the upper channel drops into the
    // gap.
    return ((sum + kRounding) >> 2 & kEveryOther) << shift;
  };
  return pair(0) | pair(8);
}

void HalveRows(const std::uint32_t* upper, const std::uint32_t* lower, int halfWidth, std::uint32_t* row) {
  for (int x = 0; x < halfWidth; ++x)
    row[x] = Average(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
}

// At least one texel, so that even an empty area gives a raster with an edge to repeat.
int TexelsFor(float length) { return std::clamp(static_cast<int>(std::lround(length)), 1, Raster::kMaxSide); }

}  // namespace

Raster::Raster(int width, int height)
    : _width(width), _height(height), _texels(FramedWidth() * FramedHeight()) {}

int Raster::SideFor(float length) { return TexelsFor(length); }

Raster Raster::Paint(const Rect& area, float scale, const std::function<void(cairo_t*)>& paint) {
  return PaintRows(area, scale, 0, TexelsFor(area.height * scale), paint);
}

Raster Raster::PaintRows(const Rect& area, float scale, int first, int count,
                         const std::function<void(cairo_t*)>& paint) {
  const int width = TexelsFor(area.width * scale);
  const int height = TexelsFor(area.height * scale);
  Raster raster(width, count);
  {
    // The stride is the framed width, so cairo steps over the frame. Surface and context must be
    // gone before RepeatEdges reads the texels, hence the block.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.Row(0)),
                                            CAIRO_FORMAT_ARGB32, width, count,
                                            raster.FramedWidth() * sizeof(std::uint32_t)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    // Set before the scale, so it counts in texels. Coordinates pass through these calls from the
    // last to the first.
    if (first > 0) cairo_translate(cairo.get(), 0, -first);
    // Uses the rounded size of the whole raster, not the band's, so that bands line up: a width of
    // 10.3 at scale 1 is squeezed into 10 texels.
    cairo_scale(cairo.get(), width / double{area.width}, height / double{area.height});
    cairo_translate(cairo.get(), -area.x, -area.y);
    paint(cairo.get());
  }
  raster.RepeatEdges();
  return raster;
}

void Raster::RepeatEdges() {
  for (int y = 0; y < _height; ++y) {
    std::uint32_t* row = Row(y);
    row[-1] = row[0];
    row[_width] = row[_width - 1];
  }
  // Copies whole framed rows, so the sides must be done first for the corners to be right.
  std::copy_n(Row(0) - kFrame, FramedWidth(), Row(-1) - kFrame);
  std::copy_n(Row(_height - 1) - kFrame, FramedWidth(), Row(_height) - kFrame);
}

bool Raster::IsOpaque() const {
  // Looks at the frame too, which is transparent until RepeatEdges has run.
  return std::ranges::all_of(_texels, [](std::uint32_t texel) { return texel >> 24 == 0xff; });
}

bool Raster::IsWhite() const {
  return std::ranges::all_of(_texels, [](std::uint32_t texel) { return texel == 0xffffffff; });
}

Raster Raster::Halved() const {
  Raster half((_width + 1) / 2, (_height + 1) / 2);
  // An odd last row or column is averaged with the frame, which repeats it.
  for (int y = 0; y < half._height; ++y) HalveRows(Row(2 * y), Row(2 * y + 1), half._width, half.Row(y));
  half.RepeatEdges();
  return half;
}

Raster Raster::Halved(int width, int height,
                      const std::function<void(int first, int count, std::uint32_t* texels)>& read) {
  constexpr int kPairsPerBand = 32;
  Raster half((width + 1) / 2, (height + 1) / 2);
  const int framedWidth = width + 2 * kFrame;
  std::vector<std::uint32_t> band(static_cast<std::size_t>(2 * kPairsPerBand) * framedWidth);
  // As above: the rows of the frame below an odd last row are read with it.
  for (int first = 0; first < half._height; first += kPairsPerBand) {
    const int pairs = std::min(kPairsPerBand, half._height - first);
    // Skips the top frame row. A height of 5 gives 3 pairs, read from framed rows 1 to 6, the last
    // being the bottom frame.
    read(kFrame + 2 * first, 2 * pairs, band.data());
    for (int pair = 0; pair < pairs; ++pair) {
      const std::uint32_t* upper = &band[static_cast<std::size_t>(2 * pair) * framedWidth + kFrame];
      HalveRows(upper, upper + framedWidth, half._width, half.Row(first + pair));
    }
  }
  half.RepeatEdges();
  return half;
}
