#include "tests/driver/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <numeric>

#include "engine/animation/tween.h"
#include "engine/render/offscreen.h"
#include "engine/scene/time.h"
#include "tests/driver/scripted_child.h"
#include "tests/support/reference_scene.h"

namespace {

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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

void BenchLevel(LEVEL_TYPE level) {
  constexpr int kFramesPerPicture = 30;
  std::vector<double> steps;
  Child child;
  child.step = [&] { steps.push_back(Milliseconds(StepOrFail)); };
  StartGame(child);
  Offscreen::Draw();

  steps.clear();
  EnterLevel(child, ScriptedChild::For(level));
  const double loading = std::reduce(steps.begin(), steps.end()) + Milliseconds(Offscreen::Draw);

  steps.clear();
  std::vector<double> draws;
  int drawCalls = 0;
  child.step = [&] {
    steps.push_back(Milliseconds(StepOrFail));
    if (Time::Frame() % kFramesPerPicture != 0) return;
    draws.push_back(Milliseconds([&] { drawCalls = std::max(drawCalls, Offscreen::Draw()); }));
  };
  FinishLevel(child);
  fmt::print(
      "{} step_ms={:.3f} step_p99_ms={:.3f} draw_ms={:.1f} draw_max_ms={:.1f} draw_calls={} load_ms={:.0f} "
      "rss_mib={}\n",
      NameOf(level), Mean(steps), Percentile(steps, 99), Mean(draws), Percentile(draws, 100), drawCalls,
      loading, PeakMebibytes());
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
  bool allWell = InOwnProcess(options, BenchReference) && InOwnProcess(options, BenchBusyScene);
  for (const LEVEL_TYPE level : levels) allWell &= InOwnProcess(options, [level] { BenchLevel(level); });
  return allWell;
}
