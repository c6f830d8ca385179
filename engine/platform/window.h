#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/canvas.h"

/// The game's window: it shows the world, feeds `Input`, `Screen` and `Application`, and keeps real time.
class Window {
 public:
  struct Options {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// How the user asks it to draw, over the environment's `MALL_DRAWING`; else as `WayToDraw` finds.
    std::optional<Canvas::Way> drawing;
  };

  /// Opens the window, chooses how the process draws, and sets the screen's size. Without a display, or
  /// without GL where it draws through GL, it throws one line that says so.
  explicit Window(const Options& options);
  ~Window();

  /// Sets what the display's libraries read from the environment, for the game alone, where the window will
  /// draw as `drawing` asks (else as the environment asks). The window does it too; call it first where other
  /// threads start before the window.
  static void PrepareEnvironment(std::optional<Canvas::Way> drawing = std::nullopt);
  /// How a window draws: as `asked`, else on the processor where GL would draw there too and the video
  /// driver is X11's, whose windows show pixels from the game's memory without GL, on a display whose pixels
  /// are words as that canvas draws them; else through GL.
  static Canvas::Way WayToDraw(std::optional<Canvas::Way> asked, bool glDrawsInSoftware,
                               std::string_view videoDriver, bool displayTakesWords);
  /// How many threads a software rasteriser draws with on so many processors, where the largest screen that
  /// the window may fill has so many pixels (0 where that is not known).
  static unsigned RasteriserThreads(unsigned processors, long screenPixels);
  /// Whether GL will draw on the processor, by what the environment and `deviceFolder` (the system's folder
  /// of drawing devices) tell before it is loaded: where there is no device to draw with, or the user asks
  /// for software. Not where the user has GL look for its driver elsewhere, or for another.
  static bool DrawsInSoftware(const std::filesystem::path& deviceFolder);
  /// The software rasteriser's driver, in the folder of drivers beside `glLibrary` (Mesa's GLX library),
  /// where it is there.
  static std::optional<std::filesystem::path> SoftwareDriverBeside(const std::filesystem::path& glLibrary);

  /// Steps and draws the world until the application quits, and returns its exit status.
  /// `afterFirstPicture` is done once the first frame is on the screen.
  int Run(std::function<void()> afterFirstPicture = {});

 private:
  class Native;

  std::unique_ptr<Native> _native;
};
