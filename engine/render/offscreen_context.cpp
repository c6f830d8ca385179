/*
 * Opens a surfaceless EGL display and keeps an OpenGL ES 3 context current on the constructing
 * thread until destruction.
 */
#include "engine/render/offscreen_context.h"

#include <EGL/eglext.h>

#include <stdexcept>

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(_display, nullptr, nullptr)) {
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  }
  // The context is still EGL_NO_CONTEXT if initialising failed, so this covers all three steps.
  if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
    throw std::runtime_error("cannot draw off screen: OpenGL ES 3 is not available through EGL");
  }
}

OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context while it is current, so it is released first.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, _context);
  eglTerminate(_display);
}
