#pragma once

#include <EGL/egl.h>

/// A GL context that needs no display. It is current on its thread for as long as it lives.
class OffscreenContext {
 public:
  /// Throws if the machine has no OpenGL ES 3.
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  EGLDisplay _display;
  EGLContext _context = EGL_NO_CONTEXT;
};
