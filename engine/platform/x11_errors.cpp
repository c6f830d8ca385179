#include "engine/platform/x11_errors.h"

// In a file of its own: its Window, Screen and Time clash with ours.
#include <X11/Xlib.h>

void TolerateX11Errors() {
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}
