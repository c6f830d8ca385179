/*
 * Copies parts of the back buffer to the screen through a GLX extension. The constructor looks up
 * the entry points once and sets its members only after the last check, so an early return leaves
 * `_copy` null and `IsAvailable` false. `Show` passes its boxes through `Copies`, then makes one
 * GLX call for each that remains.
 */
#include "engine/platform/x11_parts.h"

// In a file of its own: Xlib's Window, Screen and Time clash with ours.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <string_view>
#include <tuple>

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
  // Gives back only the reference taken above; the pointers stay valid while the current context
  // keeps the library loaded.
  dlclose(library);
  if (!getProcAddress || !currentDisplay || !currentDrawable || !queryExtensions) return;
  Display* display = currentDisplay();
  const XID drawable = currentDrawable();
  if (!display || drawable == 0) return;
  const char* extensions = queryExtensions(display, XDefaultScreen(display));
  // The extension must be looked for by name, since glXGetProcAddress may return a non-null
  // pointer even for functions that are not supported.
  if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
    return;
  _copy =
      reinterpret_cast<Copy>(getProcAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  _display = display;
  _drawable = drawable;
}

// Call it only where `IsAvailable`, as `_copy` is not checked here.
void X11Parts::Show(std::span<const PixelBox> boxes) const {
  for (const PixelBox& box : Copies(boxes))
    _copy(_display, _drawable, box.left, box.bottom, box.right - box.left, box.top - box.bottom);
}

std::vector<PixelBox> X11Parts::Copies(std::span<const PixelBox> changed, long copyPixels) {
  std::vector<PixelBox> copies(changed.begin(), changed.end());
  // At most a few dozen boxes: each round looks at every pair.
  while (copies.size() > 1) {
    long mostSaved = 0;
    std::size_t first = 0;
    std::size_t second = 0;
    for (std::size_t a = 0; a < copies.size(); ++a) {
      for (std::size_t b = a + 1; b < copies.size(); ++b) {
        // With `copyPixels` 3,000, two 100x100 boxes side by side with a gap of 10 save 3,000 +
        // 20,000 - 21,000 = 2,000 and are joined; with a gap of 30 they save 0 and stay apart.
        const long saved =
            copyPixels + copies[a].Area() + copies[b].Area() - copies[a].Union(copies[b]).Area();
        if (saved > mostSaved) std::tie(mostSaved, first, second) = std::tuple(saved, a, b);
      }
    }
    if (mostSaved == 0) break;
    const PixelBox joined = copies[first].Union(copies[second]);
    // Both joined boxes lie within `joined` and go too, so each round shortens the list and the
    // loop ends.
    std::erase_if(
        copies, [&joined](const PixelBox& box) { return box.IsEmpty() || joined.Intersection(box) == box; });
    copies.push_back(joined);
  }
  return copies;
}
