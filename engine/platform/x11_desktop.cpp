#include "engine/platform/x11_desktop.h"

// In a file of its own: Xlib's Window, Screen and Time clash with ours.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace {

/// The values of a property that is a list of atoms or windows; empty if it is missing or of another type.
std::vector<unsigned long> ReadList(Display* display, ::Window window, const char* name, Atom type) {
  const Atom property = XInternAtom(display, name, True);
  if (property == None) return {};
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                                        &count, &remaining, &data);
  const std::unique_ptr<unsigned char, decltype(&XFree)> owned(data, XFree);
  constexpr int kLongFormat = 32;
  if (status != Success || actualType != type || format != kLongFormat || !data) return {};
  // Xlib hands 32-bit values over as longs.
  const std::span values(reinterpret_cast<const unsigned long*>(data), count);
  return {values.begin(), values.end()};
}

}  // namespace

bool DesktopMakesFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const ::Window root = DefaultRootWindow(display);
  // A manager that has gone leaves its properties behind on the root, but its own window goes with it.
  const auto manager = ReadList(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (manager.size() != 1 || ReadList(display, manager[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != manager)
    return false;
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  const auto supported = ReadList(display, root, "_NET_SUPPORTED", XA_ATOM);
  return fullscreen != None && std::ranges::find(supported, fullscreen) != supported.end();
}

namespace {
/// The connection over which the screen was asked about, until the window has its own.
Display* asked = nullptr;
}  // namespace

long LargestScreenPixels() {
  if (!asked) asked = XOpenDisplay(nullptr);
  if (!asked) return 0;
  long most = 0;
  for (int screen = 0; screen < ScreenCount(asked); ++screen) {
    most = std::max(most, static_cast<long>(DisplayWidth(asked, screen)) * DisplayHeight(asked, screen));
  }
  return most;
}

void EndScreenQuestions() {
  if (asked) XCloseDisplay(asked);
  asked = nullptr;
}
