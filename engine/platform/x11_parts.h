#pragma once

#include <span>
#include <vector>

#include "engine/render/damage.h"

/// Puts boxes of the window's back buffer on the screen without swapping the buffers, so that the back buffer
/// keeps all that it holds. Only where GLX can, and only on a software rasteriser: there showing the whole
/// window costs the processor as much as drawing a large part of it, and there is no display to wait for.
class X11Parts {
 public:
  /// For the context that is current; `isSoftware` tells whether it draws on the processor.
  explicit X11Parts(bool isSoftware);

  /// What a copy to the screen costs beyond its pixels, in pixels copied. Each copy is a round with the
  /// display server, which then copies the box out of memory shared with it. On a software rasteriser at
  /// 1280x720 a round took this process 15 to 20 microseconds of processor time and the server about 8,
  /// whatever the box, and each pixel took the server 0.2 to 0.3 ns more and this process less than a
  /// hundredth of that: 80,000 to 125,000 pixels. The higher, since the pixels cost this process next to
  /// nothing.
  static constexpr long kCopyPixels = 120'000;
  /// The same for a box of a window's pixels in memory that the display server is told to put on the screen
  /// (as SDL does with memory shared with the server): the boxes of a frame go out together, without a round
  /// each. At 1280x720 a box took the server some 0.3 to 0.4 microseconds beyond its pixels, at 0.12 to
  /// 0.14 ns a pixel, and this process next to nothing: about 3,000 pixels.
  static constexpr long kPutPixels = 3'000;

  bool IsAvailable() const { return _copy != nullptr; }
  /// Boxes in pixels from the window's lower left corner.
  void Show(std::span<const PixelBox> boxes) const;
  /// The boxes to copy for `changed`, which do not overlap: two are copied as the box around them where that
  /// adds fewer pixels than a copy costs (`copyPixels`), the pair that saves most first, and a box that lies
  /// within one so made is left out. The pixels added are on the screen already, as the picture holds them.
  static std::vector<PixelBox> Copies(std::span<const PixelBox> changed, long copyPixels = kCopyPixels);

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  Copy _copy = nullptr;
  void* _display = nullptr;
  unsigned long _drawable = 0;
};
