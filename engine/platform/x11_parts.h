#pragma once

#include <span>

#include "engine/render/damage.h"

/// Puts boxes of the window's back buffer on the screen without swapping the buffers, so that the back buffer
/// keeps all that it holds. Only where GLX can, and only on a software rasteriser: there showing the whole
/// window costs the processor as much as drawing a large part of it, and there is no display to wait for.
class X11Parts {
 public:
  /// For the context that is current; `isSoftware` tells whether it draws on the processor.
  explicit X11Parts(bool isSoftware);

  bool IsAvailable() const { return _copy != nullptr; }
  /// Boxes in pixels from the window's lower left corner.
  void Show(std::span<const PixelBox> boxes) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  Copy _copy = nullptr;
  void* _display = nullptr;
  unsigned long _drawable = 0;
};
