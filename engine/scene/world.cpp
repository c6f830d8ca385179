/*
 * Runs the frame: registered hooks take their turns by phase, between the lifecycle's own passes,
 * and a requested scene is swapped in at the very end. Step hooks run guarded, so one that throws
 * a std::exception is logged and the others still get their turn. LoadScene only notes a name, and
 * the last one noted in a frame wins.
 */
#include "engine/scene/world.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/time.h"

namespace World {
namespace {

struct Hooks {
  std::multimap<Phase, void (*)()> steps;
  std::vector<std::function<void()>> resets;
};

Hooks& TheHooks() {
  // A local static is built on first use, so static hooks in other source files can register
  // whatever the order of initialisation.
  static Hooks hooks;
  return hooks;
}

std::optional<std::string> nextScene;

void Run(Phase phase) {
  const auto [first, last] = TheHooks().steps.equal_range(phase);
  for (auto hook = first; hook != last; ++hook) Guarded({}, hook->second);
}

void SwapScene(const std::string& templateName) {
  Lifecycle::DestroyScene(false);
  Lifecycle::DestroyMarked();
  // Comes before the template is instantiated, so that SinceSceneLoad is already 0 for code that
  // runs while the nodes are made.
  Time::BeginScene();
  // Without a scene there would be a blank window for ever.
  if (!Guarded({}, [&] { Instantiate(*Templates::Load(templateName)); })) Application::Quit(1);
}

}  // namespace

void Step() {
  Time::BeginFrame();
  Run(Phase::Input);
  Lifecycle::StartPending();
  Run(Phase::Platform);
  Run(Phase::Physics);
  Lifecycle::RunFrameHooks();
  Run(Phase::Tweens);
  Run(Phase::Routines);
  Lifecycle::StartPending();
  Run(Phase::Clips);
  Lifecycle::RunLateFrameHooks();
  Run(Phase::Effects);
  Lifecycle::DestroyMarked();
  // The exchange empties nextScene before the swap, so a LoadScene call made during the swap is
  // kept for the end of the next frame.
  if (nextScene) SwapScene(*std::exchange(nextScene, {}));
}

void Reset(std::uint64_t seed) {
  // Destruction hooks may create nodes of their own.
  while (!Root().Children().empty()) {
    Lifecycle::DestroyScene(true);
    Lifecycle::DestroyMarked();
  }
  // Only now, since destruction hooks may have asked for a scene or changed static state. Seeding
  // comes last, so that random numbers drawn before it cannot shift the new sequence.
  nextScene.reset();
  for (const auto& reset : TheHooks().resets) reset();
  Random::Seed(seed);
}

void LoadScene(std::string templateName) { nextScene = std::move(templateName); }

Node& Root() { return Lifecycle::Root(); }

StepHook::StepHook(Phase phase, void (*step)()) { TheHooks().steps.emplace(phase, step); }

ResetHook::ResetHook(std::function<void()> reset) { TheHooks().resets.push_back(std::move(reset)); }

}  // namespace World

void LogFailure(ObjectId culprit, const std::exception& failure) {
  if (const Object* object = culprit.Find()) {
    Log::Error("{}: {}", object->Describe(), failure.what());
  } else {
    Log::Error("{}", failure.what());
  }
}
