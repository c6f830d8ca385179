#include "tests/driver/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>
#include <thread>

#include "engine/animation/tween.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/offscreen.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/framework/levels/game_main_class.h"
#include "game/framework/touch/touch_controller.h"
#include "tests/driver/scripted_child.h"
#include "tests/support/reference_scene.h"

namespace {

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time of all the process's threads, or of the calling thread alone.
double CpuMilliseconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec spent{};
  clock_gettime(clock, &spent);
  return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) * 1e-6;
}

double Mean(const std::vector<double>& samples) {
  return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double Percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  return samples.at((samples.size() - 1) * percent / 100);
}

long PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

void BenchReference() {
  BuildReferenceScene();
  const DrawCost cost = MeasureDrawing(100);
  fmt::print("reference draw_ms={:.1f} draw_calls={}\n", cost.milliseconds, cost.drawCalls);
}

/// 2,000 nodes, of which 200 are being moved with their children.
void BenchBusyScene() {
  for (int i = 0; i < 200; ++i) {
    const auto mover = Node::Create("mover");
    for (int j = 0; j < 9; ++j) Node::Create("part", mover);
    TweenEngine::MoveTo(*mover, {.x = 1},
                        {.ease = EaseType::easeInOutSine, .loop = TweenEngine::LoopType::pingPong});
  }
  std::vector<double> steps(1000);
  std::ranges::generate(steps, [] { return Milliseconds(StepOrFail); });
  fmt::print("engine step_ms={:.3f}\n", Mean(steps));
}

/// What drawing frames as a window draws them took.
struct Drawing {
  explicit Drawing(bool isPaced) : isPaced(isPaced) {}

  /// At a window's pace, each step begins a step's time after the one before, and the processors rest
  /// between them: what the frame reads may have left their caches by then.
  void Pace() {
    if (!isPaced) return;
    const auto now = std::chrono::steady_clock::now();
    next = std::max(now, next + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(Time::kStep)));
    std::this_thread::sleep_until(next);
  }

  void Draw() {
    const double cpuBefore = CpuMilliseconds();
    const double threadBefore = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    milliseconds.push_back(Milliseconds([&] {
      const Offscreen::Frame frame = Offscreen::DrawAsWindow();
      drawCalls = std::max(drawCalls, frame.drawCalls);
      heldFrames += frame.textureWaits > 0 ? 1 : 0;
      skippedFrames += frame.pixels == 0 ? 1 : 0;
      pixels += static_cast<double>(frame.pixels);
      vertices += static_cast<double>(frame.vertices);
    }));
    thread += CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
    cpu += CpuMilliseconds() - cpuBefore;
    Offscreen::Idle();
  }
  double Frames() const { return static_cast<double>(milliseconds.size()); }

  bool isPaced;
  std::chrono::steady_clock::time_point next;
  std::vector<double> milliseconds;
  double cpu = 0;     ///< Of all threads.
  double thread = 0;  ///< Of the drawing thread alone.
  double pixels = 0;
  double vertices = 0;
  int drawCalls = 0;
  int heldFrames = 0;
  int skippedFrames = 0;
};

/// Every frame is drawn as a window draws it, so that the textures are rasterised ahead as there: first for
/// some seconds with the level left alone, as a child who has played it before finds it, then while the
/// scripted child plays it.
void BenchLevel(LEVEL_TYPE level, bool isPaced) {
  constexpr float kAloneSeconds = 5;
  std::vector<double> steps;
  Child child;
  child.step = [&] { steps.push_back(Milliseconds(StepOrFail)); };
  StartGame(child);
  Offscreen::DrawAsWindow();

  steps.clear();
  const ScriptedChild::Script& script = ScriptedChild::For(level);
  if (script.learnt) script.learnt();
  EnterLevel(child, script);
  const double loading =
      std::reduce(steps.begin(), steps.end()) + Milliseconds([] { Offscreen::DrawAsWindow(); });

  Drawing alone(isPaced);
  child.step = [&] {
    alone.Pace();
    StepOrFail();
    alone.Draw();
  };
  child.WaitSeconds(kAloneSeconds);

  steps.clear();
  Drawing played(isPaced);
  child.step = [&] {
    played.Pace();
    steps.push_back(Milliseconds(StepOrFail));
    played.Draw();
  };
  FinishLevel(child);
  const auto& draws = played.milliseconds;
  fmt::print(
      "{}{} step_ms={:.3f} step_p99_ms={:.3f} draw_ms={:.1f} draw_p99_ms={:.1f} draw_max_ms={:.1f} "
      "draw_cpu_ms={:.1f} draw_thread_ms={:.2f} pixels={:.0f} vertices={:.0f} frames={} skipped_frames={} "
      "alone_draw_cpu_ms={:.1f} alone_draw_thread_ms={:.2f} alone_pixels={:.0f} "
      "alone_skipped_frames={} draw_calls={} held_frames={} load_ms={:.0f} rss_mib={}\n",
      NameOf(level), isPaced ? " paced" : "", Mean(steps), Percentile(steps, 99), Mean(draws),
      Percentile(draws, 99), Percentile(draws, 100), played.cpu / played.Frames(),
      played.thread / played.Frames(), played.pixels / played.Frames(), played.vertices / played.Frames(),
      draws.size(), played.skippedFrames, alone.cpu / alone.Frames(), alone.thread / alone.Frames(),
      alone.pixels / alone.Frames(), alone.skippedFrames, std::max(played.drawCalls, alone.drawCalls),
      played.heldFrames + alone.heldFrames, loading, PeakMebibytes());
}

/// When this process started, to the hundredth of a second that the kernel tells.
std::chrono::steady_clock::time_point ProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // The name in the second field has no space in it here.
  for (int i = 0; i < 22 && stat >> field;) ++i;
  const double startedAfterBoot = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec sinceBoot{};
  clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  const double age = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9 -
                     startedAfterBoot;
  return std::chrono::steady_clock::now() -
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(age));
}

/// From the start of the process to the first frame of the title picture, and to the first frame in which the
/// menu feels a finger that keeps tapping its middle. The frames are paced as a display paces them, and each
/// is drawn.
void BenchStartUp(std::chrono::steady_clock::time_point launch) {
  using Clock = std::chrono::steady_clock;
  const auto since = [launch] {
    return std::chrono::duration<double, std::milli>(Clock::now() - launch).count();
  };
  World::LoadScene("scenes/startup");
  StepOrFail();
  Offscreen::DrawAsWindow();
  const double title = since();

  const Vec2 middle = Screen::Size() / 2;
  const auto feelsTheFinger = [] {
    const Ref<GameMainClass> level = GameMainClass::instance;
    const Ref<TouchController> touch = World::Find<TouchController>();
    if (!level || level->_levelCur != LEVEL_TYPE::Menu || !touch || !touch->_isWatchEnable) return false;
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& finger) { return finger.phase == TouchPhase::Began; });
  };
  const auto firstFrame = Clock::now();
  int frame = 1;
  for (; !feelsTheFinger(); ++frame) {
    if (frame > 10 * Time::kFramesPerSecond) throw std::runtime_error("the menu never felt a finger");
    if (frame % 2 == 0) {
      Input::Press(0, middle);
    } else {
      Input::Release(0, middle);
    }
    std::this_thread::sleep_until(firstFrame + std::chrono::duration<double>(frame * Time::kStep));
    StepOrFail();
    Offscreen::DrawAsWindow();
  }
  fmt::print("start-up title_ms={:.0f} touches_ms={:.0f} frames={}\n", title, since(), frame);
}

/// So that no measurement finds another's caches or memory.
bool InOwnProcess(const RunOptions& options, const std::function<void()>& measure) {
  std::fflush(stdout);
  if (const pid_t worker = fork(); worker != 0) {
    int status = 1;
    waitpid(worker, &status, 0);
    return status == 0;
  }
  int status = 0;
  try {
    BeginRun(options);
    measure();
  } catch (const std::exception& failure) {
    fmt::print("FAILED: {}\n", failure.what());
    status = 1;
  }
  std::fflush(stdout);
  _exit(status);
}

}  // namespace

bool Bench(const std::vector<LEVEL_TYPE>& levels, const RunOptions& options) {
  const auto launch = ProcessStart();
  bool allWell = InOwnProcess(options, [launch] { BenchStartUp(launch); }) &&
                 InOwnProcess(options, BenchReference) && InOwnProcess(options, BenchBusyScene);
  for (const LEVEL_TYPE level : levels)
    allWell &= InOwnProcess(options, [&] { BenchLevel(level, options.paced); });
  return allWell;
}
