/*
 * Holds the test program's main, the stepping helpers and the log check around each test. Log
 * messages go through Record into two lists under one mutex, and taking a list empties it.
 * FreshWorld resets the world around every test and turns the errors still listed at its end into
 * failures.
 */
#include "tests/support/world.h"

#include <iostream>
#include <mutex>

#include "engine/core/log.h"
#include "tests/support/real_time.h"

namespace {

std::mutex logMutex;
std::vector<std::string> errors;
std::vector<std::string> warnings;

void Record(Log::Level level, const std::string& message) {
  const std::scoped_lock lock(logMutex);
  if (level == Log::Level::Error) errors.push_back(message);
  if (level == Log::Level::Warning) warnings.push_back(message);
}

std::vector<std::string> Take(std::vector<std::string>& messages) {
  const std::scoped_lock lock(logMutex);
  // Hands over the list and empties it under one lock, so no message is lost or taken twice.
  return std::exchange(messages, {});
}

class FreshWorld : public testing::EmptyTestEventListener {
  static constexpr int kSeed = 1;

  void OnTestStart(const testing::TestInfo&) override {
    World::Reset(kSeed);
    // Drops warnings from before the test. Errors stay, so one logged during the reset counts
    // against the test that starts.
    TakeWarnings();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    constexpr std::size_t kMostShown = 10;
    auto logged = TakeErrors();
    // Of 25 errors, 10 are shown and the rest are dropped, as the list is already empty.
    logged.resize(std::min(logged.size(), kMostShown));
    for (const std::string& error : logged) ADD_FAILURE() << "logged error: " << error;

    // The fixture is gone by now, so what the scene says as it goes is no longer the test's business.
    World::Reset(kSeed);
    TakeErrors();
  }
};

}  // namespace

std::vector<std::string> TakeErrors() { return Take(errors); }
std::vector<std::string> TakeWarnings() { return Take(warnings); }

Ref<Node> Spawn(const std::string& yaml) { return Instantiate(*Templates::FromText(yaml)); }

void StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) World::Step();
}

void StepSeconds(float seconds) {
  // Rounds to the nearest frame, so less than half a frame steps nothing.
  StepFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

int StepUntil(const std::function<bool()>& condition, float mostSeconds, const std::source_location& caller) {
  int frames = 0;
  // Checked before the first step: a condition that already holds returns 0 and leaves the world
  // as it is. The limit counts game time, not real time.
  for (; !condition(); ++frames) {
    if (static_cast<float>(frames) * Time::kStep > mostSeconds) throw WaitedInVain(caller);
    World::Step();
  }
  return frames;
}

void PrintTo(Vec2 value, std::ostream* out) { *out << fmt::format("({}, {})", value.x, value.y); }
void PrintTo(Vec3 value, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
void PrintTo(const Rect& value, std::ostream* out) {
  *out << fmt::format("({}, {}, {} x {})", value.x, value.y, value.width, value.height);
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Log::Redirect(Record);
  // The list of listeners takes ownership, so nothing here deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
  return RUN_ALL_TESTS();
}
