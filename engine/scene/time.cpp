/*
 * Keeps a scaled game clock, an unscaled real clock and a calendar in one shared struct, which
 * advances by a fixed step in BeginFrame. The calendar has no counter of its own: it is a start
 * date plus the real clock, so skipped real time moves it too. A reset of the world restores the
 * whole struct.
 */
#include "engine/scene/time.h"

#include <ctime>

#include "engine/scene/world.h"

namespace Time {
namespace {

using namespace std::chrono;

struct Clocks {
  std::int64_t frame = 0;
  float scale = 1;
  float delta = kStep;
  double game = 0;
  double real = 0;
  double sceneLoaded = 0;
  system_clock::time_point startDate = sys_days(2026y / January / 1) + 12h;
  seconds aheadOfUtc{};
};

Clocks clocks;
const World::ResetHook kReset([] { clocks = {}; });

system_clock::duration Elapsed() { return round<milliseconds>(duration<double>(clocks.real)); }

}  // namespace

std::int64_t Frame() { return clocks.frame; }
float Delta() { return clocks.delta; }
double Now() { return clocks.game; }
double SinceSceneLoad() { return clocks.game - clocks.sceneLoaded; }
double RealNow() { return clocks.real; }
float Scale() { return clocks.scale; }
// Felt from the next BeginFrame on; Delta keeps its value for the present frame.
void SetScale(float scale) { clocks.scale = scale; }

system_clock::time_point Date() { return clocks.startDate + Elapsed(); }
local_seconds LocalDate() {
  return local_seconds(floor<seconds>(Date().time_since_epoch()) + clocks.aheadOfUtc);
}

void SetDate(system_clock::time_point date, seconds aheadOfUtc) {
  // Dating the start back makes Date() return `date` at once: with 90 s elapsed, noon is stored as
  // 11:58:30.
  clocks.startDate = date - Elapsed();
  clocks.aheadOfUtc = aheadOfUtc;
}

void SetDateFromSystem() {
  const auto now = system_clock::now();
  const std::time_t stamp = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&stamp, &local);
  SetDate(now, seconds(local.tm_gmtoff));
}

void SkipRealTime(double seconds) { clocks.real += seconds; }

void BeginFrame() {
  constexpr double kExactStep = 1.0 / kFramesPerSecond;
  ++clocks.frame;
  clocks.delta = kStep * clocks.scale;
  // Adds the double step, because the rounding error of the float kStep would pile up over many
  // frames.
  clocks.game += kExactStep * clocks.scale;
  clocks.real += kExactStep;
}

void BeginScene() { clocks.sceneLoaded = clocks.game; }

}  // namespace Time
