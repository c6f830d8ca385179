#include "tests/driver/run.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/background_job.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/offscreen.h"
#include "engine/scene/time.h"
#include "game/framework/celebration/celebration.h"
#include "game/mall/shopping/purchases.h"
#include "game/mall/shopping/tasks.h"
#include "service/core/build_config.h"
#include "tests/driver/monkey.h"
#include "tests/driver/sight.h"
#include "tests/support/heap.h"

namespace {

/// A child looks at a new room for a moment.
constexpr float kLookSeconds = 2;

std::mutex errorMutex;
std::string firstError;
/// Of the scene as the last level was finished.
std::uint64_t finalState = 0;
/// Whether the settings name servers, whose replies are then waited for before each frame: frames outrun any
/// network, and a run must go the same way however slow the machine is.
bool isOnline = false;

/// The pose of every node: two runs that agree in it have gone the same way.
std::uint64_t StateHash() {
  std::uint64_t hash = 0xcbf29ce484222325;
  World::Root().ForEachNode([&](const Node& node) {
    const Vec3 at = node.LocalPosition();
    const Vec2 scale = node.LocalScale();
    for (const float value :
         {at.x, at.y, at.z, node.LocalAngle(), scale.x, scale.y, node.IsActive() ? 1.0f : 0.0f}) {
      hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
    }
  });
  return hash;
}

/// Runs `play`, and prints how it went.
bool Report(std::string_view name, const RunOptions& options, const std::function<void()>& play) {
  try {
    play();
    fmt::print("{} ok frames={} state={:016x}\n", name, Time::Frame(), finalState);
    return true;
  } catch (const GameHasQuit&) {
    fmt::print("{} ok frames={} quit\n", name, Time::Frame());
    return true;
  } catch (const std::exception& failure) {
    fmt::print("{} FAILED seed={} size={}x{} frame={}: {}\n", name, options.seed, options.width,
               options.height, Time::Frame(), failure.what());
    if (!options.shots.empty()) Offscreen::Save(options.shots / fmt::format("{}-failed.png", name));
    return false;
  }
}

/// Frames are drawn as a window draws them, only where they have changed since the last picture, which need
/// not be the frame before, as on a slow machine; every so many, and the first of play, the picture must be
/// exactly what drawing it whole gives.
class DrawingBothWays {
 public:
  static constexpr int kDrawnApart = 3;
  static constexpr int kFramesApart = 15;

  /// As the window on a software rasteriser draws.
  explicit DrawingBothWays(const RunOptions& options) : _options(options) {
    if (_options.bothWays) Offscreen::DrawAsAWindowFromTheTop();
  }

  void AfterStep(std::string_view level, bool isFirstOfPlay) {
    if (!_options.bothWays) return;
    if (Time::Frame() % kFramesApart != 0 && !isFirstOfPlay) {
      if (Time::Frame() % kDrawnApart == 0) Offscreen::DrawAsWindow();
      return;
    }
    const auto [frame, kept, whole] = Offscreen::CaptureBothWays();
    long differing = 0;
    for (std::size_t i = 0; i < kept.pixels.size(); ++i)
      differing += kept.pixels[i] == whole.pixels[i] ? 0 : 1;
    ++_compared;
    const auto gap = std::lround(_options.shotEvery * Time::kFramesPerSecond);
    const bool isShown = differing > 0 || (gap > 0 && Time::Frame() % gap == 0);
    if (!_options.shots.empty() && isShown) {
      std::filesystem::create_directories(_options.shots);
      for (const auto& [picture, way] : {std::pair{&kept, "kept"}, std::pair{&whole, "whole"}}) {
        std::ofstream(_options.shots / fmt::format("{}-{:05}-{}.png", level, Time::Frame(), way),
                      std::ios::binary)
            << picture->EncodePng();
      }
    }
    if (differing == 0) return;
    throw std::runtime_error(
        fmt::format("{} pixels of the kept picture differ from the whole frame", differing));
  }

  int Compared() const { return _compared; }

 private:
  const RunOptions& _options;
  int _compared = 0;
};

/// Fails if something that the child needs lies out of sight, unless `isWaived`: then it only looks.
void LookAround(bool isWaived = false) {
  if (const auto hidden = Sight::FindTheFinger(); !hidden.empty() && !isWaived)
    throw std::runtime_error(hidden.front());
  if (Time::Frame() % Sight::kFramesApart != 0) return;
  if (const auto hidden = Sight::Find(); !hidden.empty() && !isWaived)
    throw std::runtime_error(hidden.front());
}

/// The frames between which a level was really being played.
struct PlayedFrames {
  std::int64_t first = 0;
  std::int64_t last = 0;
};

PlayedFrames Play(LEVEL_TYPE level, const RunOptions& options, const std::function<void()>& afterStep) {
  const auto& script = ScriptedChild::For(level);
  PlayedFrames played;
  DrawingBothWays drawing(options);
  bool isFirstOfPlay = false;
  Child child;
  // While the monkey's fingers are down, what they push aside may lie anywhere for a while; once they lift,
  // what has come to rest must be where a child can see it.
  bool isMashing = options.monkeySeconds > 0;
  child.step = [&] {
    StepOrFail();
    if (Common_Complete::instanse && !Common_Complete::instanse->IsPlaying()) played.last = Time::Frame();
    drawing.AfterStep(NameOf(level), std::exchange(isFirstOfPlay, false));
    LookAround(isMashing && !Input::AllTouches().empty());
    if (afterStep) afterStep();
  };
  BeginRun(options);
  StartGame(child);
  EnterLevel(child, script);
  if (options.monkeySeconds > 0) {
    Mash(child, script, options.monkeySeconds, options.seed);
    isMashing = false;
  } else {
    child.WaitSeconds(kLookSeconds);
  }
  played.first = Time::Frame();
  isFirstOfPlay = true;
  FinishLevel(child);
  const PlayedFrames result = played;
  WaitForNextLevel(child);
  if (options.bothWays)
    fmt::print("{} drawn both ways alike in {} frames\n", NameOf(level), drawing.Compared());
  return result;
}

/// Only a finished run knows where its middle was, so the same game is played again.
void Photograph(LEVEL_TYPE level, const RunOptions& options, PlayedFrames played) {
  constexpr int kFramesBeforeTheEnd = 45;
  std::multimap<std::int64_t, std::string> names{
      {played.first, "start"},
      {(played.first + played.last) / 2, "middle"},
      {std::max(played.first, played.last - kFramesBeforeTheEnd), "end"}};
  // The level's celebration comes after its last touch, and lasts until the next level has come.
  constexpr std::int64_t kFramesAfterTheEnd = 10 * Time::kFramesPerSecond;
  if (const auto gap = std::lround(options.shotEvery * Time::kFramesPerSecond); gap > 0) {
    for (auto frame = played.first; frame < played.last + kFramesAfterTheEnd; frame += gap)
      names.emplace(frame, fmt::format("{:05}", frame));
  }
  Play(level, options, [&] {
    for (auto [shot, last] = names.equal_range(Time::Frame()); shot != last; ++shot) {
      Offscreen::Save(options.shots / fmt::format("{}-{}.png", NameOf(level), shot->second));
    }
  });
}

bool IsListDone() {
  const auto& tasks = Storage_Tasks::Tasks();
  return tasks &&
         std::ranges::all_of(Storage_Tasks::GetTasksInfo(LEVEL_TYPE::Map), &Storage_TaskInfo::IsComplete);
}

void WalkThroughTheList(Child& child, const RunOptions& options, bool looks) {
  constexpr int kMostLevels = 120;
  struct ListIsDone {};
  World::LoadScene("scenes/startup");
  child.step = [looks] {
    StepOrFail();
    if (looks) LookAround();
    if (IsListDone()) throw ListIsDone();
  };
  std::vector<std::string> route;
  try {
    for (int visited = 0; visited < kMostLevels; ++visited) {
      WaitForNextLevel(child);
      child.WaitSeconds(kLookSeconds);
      const auto name = NameOf(GameMainClass::instance->_levelCur);
      route.emplace_back(name);
      if (!options.shots.empty())
        Offscreen::Save(options.shots / fmt::format("trip-{:02}-{}.png", visited, name));
      // A hall's map is left again and again on the way; what it was for shows in the ticks of the list.
      if (IsHallMap(GameMainClass::instance->_levelCur)) {
        PlayToTheEnd(child);
        finalState = StateHash();
      } else {
        FinishLevel(child);
      }
    }
  } catch (const ListIsDone&) {
    return;
  }
  constexpr int kLastSteps = 12;
  route.erase(route.begin(), route.end() - std::min<std::ptrdiff_t>(std::ssize(route), kLastSteps));
  throw std::runtime_error(fmt::format("the child goes round in circles: {}", fmt::join(route, " ")));
}

/// Bytes that have been allocated and not yet freed.
std::size_t HeapInUse() {
#ifdef MALL_SANITIZED_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

/// How a trip ended.
struct TripEnd {
  std::uint64_t state = 0;
  std::size_t objects = 0;
  std::size_t heap = 0;
};

bool IsNear(std::size_t value, std::size_t first) {
  constexpr double kMostShare = 0.05;
  return std::abs(static_cast<double>(value) - static_cast<double>(first)) <=
         kMostShare * static_cast<double>(first);
}

}  // namespace

void BeginRun(const RunOptions& options) {
  World::Reset(options.seed);
  Screen::Open(options.width, options.height);
  isOnline = !options.config.empty();
  if (isOnline) Wubo::BuildConfig::Current().Override(options.config);
  Log::Redirect([](Log::Level level, const std::string& message) {
    const std::scoped_lock lock(errorMutex);
    if (level == Log::Level::Error && firstError.empty()) firstError = message;
  });
  const std::scoped_lock lock(errorMutex);
  firstError.clear();
}

void StepOrFail() {
  if (isOnline) {
    constexpr std::chrono::minutes kLongestExchange{1};
    HttpTransfer::WaitForAll(kLongestExchange);
    BackgroundJobs::WaitForAll();
  }
  World::Step();
  const std::scoped_lock lock(errorMutex);
  if (!firstError.empty()) throw std::runtime_error(firstError);
}

void FinishLevel(Child& child) {
  const LEVEL_TYPE level = GameMainClass::instance->_levelCur;
  const auto& script = ScriptedChild::For(level);
  PlayToTheEnd(child);
  finalState = StateHash();
  const bool isDepartment = level > LEVEL_TYPE::Cash;
  if (script.succeeded ? !script.succeeded()
                       : isDepartment && Storage_Purchases::PurchasesCount(level) == 0) {
    throw std::runtime_error(fmt::format("{} was left without its result", NameOf(level)));
  }
}

/// A visit through a hall's own door: the hall and the levels that it sends the child to, until it is left
/// for another.
void PlayVisit(LEVEL_TYPE hall, const RunOptions& options) {
  constexpr int kMostLevels = 12;
  const auto& script = ScriptedChild::For(hall);
  Child child;
  const auto gap = std::lround(options.shotEvery * Time::kFramesPerSecond);
  child.step = [&] {
    StepOrFail();
    // The levels that it leads to are looked at in their own plays.
    if (GameMainClass::instance && GameMainClass::instance->_levelCur == hall) LookAround();
    if (!options.shots.empty() && gap > 0 && Time::Frame() % gap == 0)
      Offscreen::Save(options.shots / fmt::format("{}-door-{:05}.png", NameOf(hall), Time::Frame()));
  };
  BeginRun(options);
  StartGame(child);
  EnterLevel(child, hall, script.door);
  std::vector<std::string> route;
  for (int visited = 0; visited < kMostLevels; ++visited) {
    const LEVEL_TYPE level = GameMainClass::instance->_levelCur;
    route.emplace_back(NameOf(level));
    if (level == hall) {
      PlayToTheEnd(child);
      finalState = StateHash();
    } else {
      FinishLevel(child);
    }
    WaitForNextLevel(child);
    const LEVEL_TYPE next = GameMainClass::instance->_levelCur;
    const auto scripted = ScriptedChild::Levels();
    const bool isOnTheWay = next == hall || (std::ranges::find(scripted, next) != scripted.end() &&
                                             ScriptedChild::For(next).from == hall);
    if (isOnTheWay) continue;
    if (level != hall) throw std::runtime_error(fmt::format("{} did not lead back", NameOf(level)));
    if (script.succeeded && !script.succeeded())
      throw std::runtime_error(fmt::format("{} was left without its result", NameOf(hall)));
    return;
  }
  throw std::runtime_error(fmt::format("the child goes round in circles: {}", fmt::join(route, " ")));
}

bool PlayLevel(LEVEL_TYPE level, const RunOptions& options) {
  return Report(NameOf(level), options, [&] {
    const PlayedFrames played = Play(level, options, {});
    if (!options.shots.empty()) Photograph(level, options, played);
    if (ScriptedChild::For(level).door != LEVEL_TYPE::NONE && options.monkeySeconds == 0)
      PlayVisit(level, options);
  });
}

bool PlayTrip(const RunOptions& options, bool looks) {
  return Report("trip", options, [&] {
    Child child;
    BeginRun(options);
    WalkThroughTheList(child, options, looks);
    for (const LEVEL_TYPE hall : {LEVEL_TYPE::Map_Food, LEVEL_TYPE::Map_Cloth, LEVEL_TYPE::Map_Toys}) {
      if (Storage_Tasks::GetTask(hall) && !Storage_Purchases::PacketCheck(hall))
        throw std::runtime_error(fmt::format("{} is not paid", NameOf(hall)));
    }
  });
}

bool PlayTripAgain(const RunOptions& options, int again) {
  std::optional<TripEnd> first;
  for (int trip = 0; trip <= again; ++trip) {
    // Trips that go the same way see the same: only the first looks.
    if (!PlayTrip(options, trip == 0)) return false;
    const TripEnd end{.state = finalState, .objects = Object::Count(), .heap = HeapInUse()};
    fmt::print("trip {} ended with {} objects and {:.1f} MiB in use\n", trip + 1, end.objects,
               static_cast<double>(end.heap) / (1 << 20));
    if (!first) {
      first = end;
    } else if (end.state != first->state || !IsNear(end.objects, first->objects) ||
               !IsNear(end.heap, first->heap)) {
      fmt::print("trip {} FAILED seed={}: it did not end as the first did\n", trip + 1, options.seed);
      return false;
    }
  }
  return true;
}
