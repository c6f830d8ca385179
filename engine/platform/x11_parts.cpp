#include "engine/platform/x11_parts.h"

// In a file of its own: Xlib's Window, Screen and Time clash with ours.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <string_view>

namespace {

using GetProcAddress = void* (*)(const unsigned char* name);
using GetCurrentDisplay = Display* (*)();
using GetCurrentDrawable = XID (*)();
using QueryExtensionsString = const char* (*)(Display* display, int screen);

template <class Function>
Function Find(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

X11Parts::X11Parts(bool isSoftware) {
  if (!isSoftware) return;
  // Only a GLX context has the library loaded already; one of EGL's does not.
  void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return;
  const auto getProcAddress = Find<GetProcAddress>(library, "glXGetProcAddressARB");
  const auto currentDisplay = Find<GetCurrentDisplay>(library, "glXGetCurrentDisplay");
  const auto currentDrawable = Find<GetCurrentDrawable>(library, "glXGetCurrentDrawable");
  const auto queryExtensions = Find<QueryExtensionsString>(library, "glXQueryExtensionsString");
  dlclose(library);
  if (!getProcAddress || !currentDisplay || !currentDrawable || !queryExtensions) return;
  Display* display = currentDisplay();
  const XID drawable = currentDrawable();
  if (!display || drawable == 0) return;
  const char* extensions = queryExtensions(display, XDefaultScreen(display));
  if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
    return;
  _copy =
      reinterpret_cast<Copy>(getProcAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  _display = display;
  _drawable = drawable;
}

void X11Parts::Show(std::span<const PixelBox> boxes) const {
  for (const PixelBox& box : boxes)
    _copy(_display, _drawable, box.left, box.bottom, box.right - box.left, box.top - box.bottom);
}
