#include <CLI/CLI.hpp>

#include <future>
#include <optional>
#include <random>

#include "engine/audio/audio_device.h"
#include "engine/content/templates.h"
#include "engine/content/value.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/canvas.h"
#include "engine/render/painter.h"
#include "engine/render/raster_workers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "service/core/build_config.h"

namespace {

constexpr int kBadConfigStatus = 2;
constexpr char kTitleScene[] = "scenes/startup";
/// How long a game that has quit waits for its last session report to get out.
constexpr std::chrono::seconds kLastReportWait{1};

bool OverrideBuildConfig(const std::filesystem::path& file) {
  try {
    Wubo::BuildConfig::Current().Override(file);
    return true;
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App options("Mall, a touch game for children of two to six", "mall");
  options.set_version_flag("--version", "mall " MALL_VERSION);
  bool fullscreen = false;
  options.add_flag("--fullscreen", fullscreen, "Fill the screen; F11 switches too");
  std::string size = "1280x720";
  options.add_option("--size", size, "The window's size")->type_name("WxH");
  std::filesystem::path dataFolder = DataFolder::Default();
  options.add_option("--data-dir", dataFolder, "Where settings and downloaded pictures are kept")
      ->type_name("DIR");
  std::filesystem::path configFile;
  options.add_option("--config", configFile, "Settings for the service layer: see docs/service.md")
      ->type_name("FILE");
  std::string drawing;
  options
      .add_option("--drawing", drawing,
                  "Through OpenGL, or on the processor; without it, on the processor where OpenGL would draw "
                  "there too")
      ->check(CLI::IsMember({"gl", "processor"}))
      ->type_name("gl|processor");
  CLI11_PARSE(options, argc, argv);
  const auto [width, height] = Screen::ParseSize(size);
  const std::optional<Canvas::Way> way =
      drawing.empty() ? std::nullopt
                      : std::optional(drawing == "gl" ? Canvas::Way::Gl : Canvas::Way::Processor);

  DataFolder::Set(dataFolder);
  World::Reset(std::random_device()());
  if (!configFile.empty() && !OverrideBuildConfig(configFile)) return kBadConfigStatus;
  Time::SetDateFromSystem();

  // Starting the display's video and making the window, with its GL context where it draws through GL (most
  // of that loading the graphics driver), takes much of a start; reading the title's templates and
  // rasterising their drawings come next: they are done meanwhile, at the scale of the window asked for (a
  // screen that is filled tells its size only once it is). Nothing else touches the templates until they are
  // read. What the display's libraries read from the environment is set first: it must not change while
  // another thread may read it.
  Window::PrepareEnvironment(way);
  std::optional<float> screenScale;
  if (!fullscreen) {
    Screen::Open(width, height);
    screenScale = Painter::ScreenScale();
    EarlyRasters::StartThreads();
  }
  auto title = std::async(std::launch::async, [screenScale] {
    Node& scene = *Templates::Load(kTitleScene);
    if (screenScale) RasterEarly(scene, *screenScale);
  });
  Window window(
      {.title = "Mall", .width = width, .height = height, .fullscreen = fullscreen, .drawing = way});
  // A fault in the templates is told as the scene is loaded.
  title.wait();
  World::LoadScene(kTitleScene);
  // Nothing is heard before the title is seen, and opening the speakers would only keep it back.
  std::unique_ptr<AudioDevice> speakers;
  const int status = window.Run([&speakers] { speakers = AudioDevice::Open(); });
  HttpTransfer::WaitForAll(kLastReportWait);
  return status;
} catch (const std::exception& failure) {
  Log::Error("{}", failure.what());
  return EXIT_FAILURE;
}
