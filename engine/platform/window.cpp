#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/workers.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/program.h"
#include "engine/platform/screen.h"
#include "engine/platform/step_clock.h"
#include "engine/platform/x11_desktop.h"
#include "engine/platform/x11_errors.h"
#include "engine/platform/x11_parts.h"
#include "engine/render/painter.h"
#include "engine/scene/world.h"

namespace {

constexpr int kMouseFinger = 0;
constexpr int kMinWindowSide = 120;
/// A software rasteriser starts a thread for every processor. In a window each thread costs more in waiting
/// and handing tiles over than it gives a frame that it is not needed for: eight took a tenth to a sixth less
/// of a core than fifteen for the same frames and draw the slowest frames of the heaviest levels at 2560x1440
/// as soon, and on a screen of 1280x720 four took a tenth less than eight, their slowest frames well within
/// one. So a thread for every 640x360 pixels of the largest screen that the window may fill, and at most
/// eight.
constexpr unsigned kMostRasteriserThreads = 8;
constexpr long kPixelsForARasteriserThread = 640L * 360;

/// Whether a variable of the environment holds more than nothing.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

/// Whether it says yes, as GL's libraries read it.
bool SaysYes(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return false;
  const std::string_view answer = value;
  return answer == "1" || answer == "true" || answer == "yes" || answer == "y";
}

/// The way that a window will draw, as far as it is known before SDL's video starts: where a display is
/// named, SDL tries X11's first, whose displays nearly all have pixels of 32 bits.
Canvas::Way ExpectedWay(std::optional<Canvas::Way> drawing) {
  return Window::WayToDraw(drawing ? drawing : Canvas::Asked(), Window::DrawsInSoftware("/dev/dri"),
                           IsSet("DISPLAY") ? "x11" : "", true);
}

/// The software rasteriser's driver links the compiler's library, whose loading is most of the window's
/// making: some twenty thousand of its symbols are bound then, and each is looked for first through the
/// hundred libraries that the program was started with. Where the driver will be loaded anyway, it is loaded
/// first, with its own libraries looked in first (32 ms became 23): they bind to what they would have bound
/// to, as none of the program's libraries stands in for theirs, and GL's own loading of the driver later
/// finds it loaded. Not under a sanitizer, whose functions must stand in for the system's in every library;
/// nor where the window will draw without GL.
void LoadSoftwareDriverAhead(std::optional<Canvas::Way> drawing) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  return;
#endif
#endif
  // A library put before all others stands in for theirs, which the driver's own would then take back.
  if (!IsSet("DISPLAY") || IsSet("LD_PRELOAD") || !Window::DrawsInSoftware("/dev/dri") ||
      ExpectedWay(drawing) != Canvas::Way::Gl)
    return;
  void* gl = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_LOCAL);
  const link_map* library = nullptr;
  if (!gl || dlinfo(gl, RTLD_DI_LINKMAP, static_cast<void*>(&library)) != 0 || !library) return;
  if (const auto driver = Window::SoftwareDriverBeside(library->l_name))
    dlopen(driver->c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
}

[[noreturn]] void Fail(const std::string& problem) {
  throw std::runtime_error(problem + ": " + SDL_GetError());
}

/// SDL's video, on a real display, for a window that will draw as `drawing` asks.
struct Video {
  explicit Video(std::optional<Canvas::Way> drawing) {
    TolerateX11Errors();
    Window::PrepareEnvironment(drawing);
    LoadSoftwareDriverAhead(drawing);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm", SDL_HINT_DEFAULT);
    const bool isOpen = SDL_Init(SDL_INIT_VIDEO) == 0;
    EndScreenQuestions();
    if (!isOpen) Fail("there is no display to open a window on");
  }
  ~Video() { SDL_Quit(); }
};

/// Whether pixels of SDL's format are words 0xXXRRGGBB, as the canvas that draws on the processor draws them.
bool TakesWords(std::uint32_t pixelFormat) {
  return pixelFormat == SDL_PIXELFORMAT_RGB888 || pixelFormat == SDL_PIXELFORMAT_ARGB8888;
}

/// How the window draws: as the user asks, else through GL unless GL would draw on the processor and the
/// display shows the game's own memory. Chosen after SDL's video has started, which tells its driver, and
/// before the window, whose making loads GL's driver where it is made for GL. Where the process had chosen
/// already, it draws as it chose.
Canvas::Way ChooseWay(std::optional<Canvas::Way> drawing) {
  const char* driver = SDL_GetCurrentVideoDriver();
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(0, &mode);
  Canvas::Choose(Window::WayToDraw(drawing ? drawing : Canvas::Asked(), Window::DrawsInSoftware("/dev/dri"),
                                   driver ? driver : "", TakesWords(mode.format)));
  return Canvas::TheWay();
}

SDL_Window* OpenWindow(const Window::Options& options, Canvas::Way way) {
  const bool isGl = way == Canvas::Way::Gl;
  if (isGl) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
  } else {
    // Else SDL shows the window's pixels through a GL renderer of its own, which loads GL's driver and
    // takes some 5 ms of a core a frame at 1280x720 on the software rasteriser; without it, the display
    // takes them from memory shared with it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // Hidden until it has its place, which takes the window to ask the desktop how to fill the screen.
  const Uint32 flags =
      (isGl ? SDL_WINDOW_OPENGL : 0) | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) Fail(isGl ? "cannot open a window with OpenGL ES 3" : "cannot open a window");
  SDL_SetWindowMinimumSize(window, kMinWindowSide, kMinWindowSide);
  return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
  const SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(1);
  return context;
}

/// Whether the bus library could find or start a session bus: by its address, by its socket in the user's
/// runtime folder, or through the program that starts one for the display (which the library looks for in
/// its own folder before the PATH).
bool HasSessionBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  std::error_code error;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && exists(std::filesystem::path(runtime) / "bus", error)) return true;
  return FindProgram("dbus-launch") || std::filesystem::exists("/usr/bin/dbus-launch", error);
}

/// Whether the current context draws on the processor.
bool IsSoftware() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view name = renderer ? renderer : "";
  return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

/// Time enough before the next step for the painter's housekeeping, which takes up to a couple of
/// milliseconds.
constexpr double kSecondsForHousekeeping = 0.005;

/// Measures the real time between its calls.
class Stopwatch {
 public:
  double Lap() {
    const auto start = std::exchange(_start, std::chrono::steady_clock::now());
    return std::chrono::duration<double>(_start - start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace

class Window::Native {
 public:
  explicit Native(const Options& options)
      : _video(options.drawing),
        _isGl(ChooseWay(options.drawing) == Canvas::Way::Gl),
        _window(OpenWindow(options, _isGl ? Canvas::Way::Gl : Canvas::Way::Processor), SDL_DestroyWindow),
        _context(_isGl ? CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (options.fullscreen) SetFullscreen(true);
    SDL_ShowWindow(_window.get());
    const SDL_Point size = PixelSize();
    Screen::Open(size.x, size.y);
    if (!_isGl || _parts.IsAvailable()) _painter.PaintIntoWindow();
  }

  int Run(std::function<void()> afterFirstPicture) {
    Stopwatch stopwatch;
    StepClock clock;
    while (!Application::ExitStatus()) {
      SDL_Event event;
      if (Application::IsPaused()) {
        const bool arrived = SDL_WaitEvent(&event);
        Time::SkipRealTime(stopwatch.Lap());
        if (arrived) Handle(event);
        continue;
      }
      while (SDL_PollEvent(&event)) Handle(event);

      const int steps = clock.Advance(stopwatch.Lap());
      if (steps == 0) {
        // The time to spare is the painter's for its housekeeping; the clock is read again after it, so
        // that the sleep does not make the next step late.
        if (clock.SecondsToNextStep() > kSecondsForHousekeeping && _painter.GiveBackFreedHeap()) continue;
        std::this_thread::sleep_for(std::chrono::duration<double>(clock.SecondsToNextStep()));
        continue;
      }
      for (int i = 0; i < steps && !Application::IsPaused() && !Application::ExitStatus(); ++i) World::Step();
      Show();
      if (afterFirstPicture && !Application::IsPaused()) std::exchange(afterFirstPicture, {})();
    }
    return *Application::ExitStatus();
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return Application::Quit();
      case SDL_WINDOWEVENT:
        return Handle(event.window);
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return Handle(event.button);
      case SDL_MOUSEMOTION:
        if (_mouseIsDown) Input::Move(kMouseFinger, MousePixel(event.motion.x, event.motion.y));
        return;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        return Handle(event.tfinger);
    }
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        _isSurfaceNew = true;
        return Screen::Resize(PixelSize().x, PixelSize().y);
      case SDL_WINDOWEVENT_EXPOSED:
        _isExposed = true;
        return;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return Application::SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return Application::SetPaused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Application::SetFocus(true);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        _mouseIsDown = false;
        _fingers.clear();
        return Application::SetFocus(false);
    }
  }

  void Handle(const SDL_MouseButtonEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button != SDL_BUTTON_LEFT || isDown == _mouseIsDown || (isDown && IsInUse(kMouseFinger)))
      return;
    _mouseIsDown = isDown;
    (isDown ? Input::Press : Input::Release)(kMouseFinger, MousePixel(event.x, event.y));
  }

  /// The system's finger numbers are arbitrary; the game's are the lowest that are free.
  void Handle(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const std::pair key{event.touchId, event.fingerId};
    const Vec2 pixel = Vec2{event.x, 1 - event.y} * Screen::Size();
    const auto known = _fingers.find(key);
    if (known == _fingers.end()) {
      if (event.type != SDL_FINGERDOWN) return;
      int finger = 0;
      while (IsInUse(finger)) ++finger;
      _fingers[key] = finger;
      Input::Press(finger, pixel);
    } else if (event.type == SDL_FINGERUP) {
      Input::Release(_fingers.extract(known).mapped(), pixel);
    } else {
      Input::Move(known->second, pixel);
    }
  }

  bool IsInUse(int finger) const {
    return (finger == kMouseFinger && _mouseIsDown) ||
           std::ranges::any_of(_fingers, [finger](const auto& entry) { return entry.second == finger; });
  }

  void ToggleFullscreen() { SetFullscreen(!_windowed.has_value()); }

  /// Where the desktop cannot fill the screen, the window covers it by itself, without a frame, and goes back
  /// to where it was.
  void SetFullscreen(bool fullscreen) {
    SDL_Window* window = _window.get();
    if (fullscreen == _windowed.has_value()) return;
    if (!fullscreen) {
      const SDL_Rect place = *std::exchange(_windowed, std::nullopt);
      if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        SDL_SetWindowFullscreen(window, 0);
      } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, place.w, place.h);
        SDL_SetWindowPosition(window, place.x, place.y);
      }
      return;
    }
    SDL_Rect& place = _windowed.emplace();
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    if (DesktopMakesFullscreen(window)) {
      SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    SDL_Rect screen;
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
  }

  /// A picture that has not changed is not shown again. Where the window's back buffer keeps what it holds,
  /// the picture is drawn straight into it, and only the changes go onto the screen.
  void Show() {
    if (!_isGl) return ShowSurface();
    const bool isExposed = std::exchange(_isExposed, false);
    if (!_parts.IsAvailable()) {
      if (_painter.Paint().pixels == 0 && !isExposed) return;
      _painter.Show();
      SDL_GL_SwapWindow(_window.get());
      return;
    }
    const SDL_Point size = PixelSize();
    const PixelBox all{0, 0, size.x, size.y};
    // The back buffer takes a new size only as the buffers are swapped, and holds all of the picture only
    // after the frame drawn into it then: until that frame, each is drawn whole and swapped.
    if (isExposed || std::exchange(_shownSize, all) != all) _wholeFrames = 2;
    const bool isWhole = _wholeFrames > 0;
    _wholeFrames = std::max(_wholeFrames - 1, 0);
    if (_painter.Paint(isWhole).pixels == 0) return;
    if (isWhole) {
      SDL_GL_SwapWindow(_window.get());
    } else {
      _parts.Show(_painter.Changed());
    }
  }

  /// Without GL the picture is drawn into the window's surface, which the display shows from memory: it is
  /// the kept picture, and holds all of it but after it is made anew at a new size. Only what changed goes
  /// to the screen, or all of it where the screen has lost it.
  void ShowSurface() {
    const bool isExposed = std::exchange(_isExposed, false);
    // Made anew, and the one before freed, when the window's size changes.
    SDL_Surface* surface = SDL_GetWindowSurface(_window.get());
    if (!surface) Fail("cannot draw into the window");
    if (!TakesWords(surface->format->format)) {
      throw std::runtime_error(std::string("the window's pixels are ") +
                               SDL_GetPixelFormatName(surface->format->format) +
                               ", not words of 8 bits a channel");
    }
    const PixelBox all{0, 0, surface->w, surface->h};
    // The painter draws at the screen's size, which is the surface's once the resize is taken in.
    if (all != PixelBox{0, 0, Screen::Width(), Screen::Height()}) Screen::Resize(all.right, all.top);
    const bool isNew = std::exchange(_isSurfaceNew, false) || std::exchange(_shownSize, all) != all;
    _painter.UseWindow(
        {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h});
    const bool isChanged = _painter.Paint(isNew).pixels > 0;
    if (isNew || isExposed) {
      if (SDL_UpdateWindowSurface(_window.get()) != 0) Fail("cannot show the window's picture");
      return;
    }
    if (!isChanged) return;
    _rects.clear();
    for (const PixelBox& box : X11Parts::Copies(_painter.Changed(), X11Parts::kPutPixels))
      _rects.push_back({box.left, all.top - box.top, box.right - box.left, box.top - box.bottom});
    if (SDL_UpdateWindowSurfaceRects(_window.get(), _rects.data(), static_cast<int>(_rects.size())) != 0)
      Fail("cannot show the window's picture");
  }

  SDL_Point PixelSize() const {
    SDL_Point size;
    (_isGl ? SDL_GL_GetDrawableSize : SDL_GetWindowSizeInPixels)(_window.get(), &size.x, &size.y);
    return size;
  }

  /// The mouse counts from the top, and in points, which on a dense display are larger than pixels.
  Vec2 MousePixel(int x, int y) const {
    SDL_Point points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return Vec2(x, points.y - y) / Vec2(points.x, points.y) * Screen::Size();
  }

  Video _video;
  /// Through GL, else on the processor into the window's surface: chosen before the painter's canvas is made.
  bool _isGl;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context;
  Painter _painter{Painter::Mode::RealTime};
  X11Parts _parts{_isGl && IsSoftware()};
  /// Of the back buffer or the surface, as it was last shown.
  PixelBox _shownSize;
  /// Whether the surface has been made anew since it was last drawn into.
  bool _isSurfaceNew = true;
  std::vector<SDL_Rect> _rects;
  /// How many frames more are shown whole, with the buffers swapped.
  int _wholeFrames = 0;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingers;
  bool _mouseIsDown = false;
  /// Where the window was before it filled the screen; empty while it is a window.
  std::optional<SDL_Rect> _windowed;
  /// Whether the system has lost what the window showed.
  bool _isExposed = true;
};

void Window::PrepareEnvironment(std::optional<Canvas::Way> drawing) {
  SetForThisProgram("LIBGL_DEBUG", "quiet");
  SetForThisProgram("EGL_LOG_LEVEL", "fatal");
  // The game reads no typed text, so the input method that SDL opens needs no table of composed
  // characters: reading the system's takes the display library some 10 ms of every start.
  SetForThisProgram("XCOMPOSEFILE", "/dev/null");
  // SDL's video asks for the session bus first. Where none is named or listening, the bus library forks the
  // game to run the program that would start one for the display, and waits for the child: a few
  // milliseconds before the window, spent in vain where that program is not installed. There it is told at
  // once that there is no bus.
  if (!HasSessionBus()) SetForThisProgram("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  // The network's and the video's modules bring a second TLS library with the libraries that they link, for
  // protocols that the game never speaks (the network's speaks TLS through another, the video's decodes clips
  // from memory). Left to itself it starts as it is loaded, 0.9 MiB of its pages and its settings for
  // nothing; those that use it start it themselves.
  SetForThisProgram("GNUTLS_NO_IMPLICIT_INIT", "1");
  // Read once, as the GL context is made, and so before the window can be made larger; a drawing card's
  // driver does not read it, and without GL nothing does.
  if (!std::getenv("LP_NUM_THREADS") && ExpectedWay(drawing) == Canvas::Way::Gl) {
    SetForThisProgram("LP_NUM_THREADS",
                      std::to_string(RasteriserThreads(UsableProcessors(), LargestScreenPixels())));
  }
}

unsigned Window::RasteriserThreads(unsigned processors, long screenPixels) {
  const long forTheScreen =
      screenPixels > 0 ? (screenPixels + kPixelsForARasteriserThread - 1) / kPixelsForARasteriserThread
                       : kMostRasteriserThreads;
  return static_cast<unsigned>(
      std::clamp<long>(forTheScreen, 1, std::min(processors, kMostRasteriserThreads)));
}

Canvas::Way Window::WayToDraw(std::optional<Canvas::Way> asked, bool glDrawsInSoftware,
                              std::string_view videoDriver, bool displayTakesWords) {
  if (asked) return *asked;
  return glDrawsInSoftware && videoDriver == "x11" && displayTakesWords ? Canvas::Way::Processor
                                                                        : Canvas::Way::Gl;
}

bool Window::DrawsInSoftware(const std::filesystem::path& deviceFolder) {
  if (IsSet("LIBGL_DRIVERS_PATH") || IsSet("MESA_LOADER_DRIVER_OVERRIDE") || IsSet("LIBGL_ALWAYS_INDIRECT") ||
      IsSet("__GLX_VENDOR_LIBRARY_NAME"))
    return false;
  if (SaysYes("LIBGL_ALWAYS_SOFTWARE")) return true;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(deviceFolder, error)) {
    if (entry.path().filename().string().starts_with("render")) return false;
  }
  return true;
}

std::optional<std::filesystem::path> Window::SoftwareDriverBeside(const std::filesystem::path& glLibrary) {
  std::filesystem::path driver = glLibrary.parent_path() / "dri" / "swrast_dri.so";
  std::error_code error;
  if (!is_regular_file(driver, error)) return std::nullopt;
  return driver;
}

Window::Window(const Options& options) : _native(std::make_unique<Native>(options)) {}
Window::~Window() = default;

int Window::Run(std::function<void()> afterFirstPicture) {
  return _native->Run(std::move(afterFirstPicture));
}
