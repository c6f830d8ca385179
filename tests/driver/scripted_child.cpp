/*
 * Keeps one script per level and drives the game through levels with them. Static ScriptedChild
 * objects fill a registry that For and Levels read. StartGame must come first, since EnterLevel
 * works on the level controller it brings up; both return only when WaitForNextLevel sees a new
 * controller. PlayToTheEnd then repeats the current level's move inside WhileInLevel, which hooks
 * the child's step and ends the script by an exception once the level is being left.
 */
#include "tests/driver/scripted_child.h"

#include <fmt/core.h>

#include <map>

#include "engine/content/files.h"
#include "engine/content/templates.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/framework/levels/level_manager.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"

namespace {

constexpr double kLongestLevelSeconds = 900;

/// Unwinds a script whose level is on its way out.
struct LevelIsBeingLeft {};

// The map lives inside the function so that it exists by the time the first static ScriptedChild
// registers, whatever order the files' statics are built in.
std::map<LEVEL_TYPE, ScriptedChild::Script>& Scripts() {
  static std::map<LEVEL_TYPE, ScriptedChild::Script> scripts;
  return scripts;
}

bool IsBeingLeft(Ref<GameMainClass> level) { return !level || level->IsSceneChange(); }

/// Where the cross of an advertisement between levels is, once it may be closed.
std::optional<Vec2> AdvertisementsCross() {
  using namespace Wubo::SDK::UI;
  if (!ViewsParent::mi_this || !WuboViews::mi_this) return std::nullopt;
  const Ref<Node> cross =
      ViewsParent::mi_this.As<Component>()->GetNode().Find("interstitial/corner/close/cross");
  if (!cross || !cross->IsActiveInHierarchy()) return std::nullopt;
  return WuboViews::mi_this->camera().WorldToScreen(cross->Position().XY());
}

}  // namespace

// A second script for the same level is ignored, since emplace keeps the entry already there.
ScriptedChild::ScriptedChild(Script script) { Scripts().emplace(script.level, script); }

const ScriptedChild::Script& ScriptedChild::For(LEVEL_TYPE level) {
  const auto found = Scripts().find(level);
  if (found == Scripts().end())
    throw std::runtime_error(fmt::format("{} has no scripted child", NameOf(level)));
  return found->second;
}

// The levels come in the order of their enum values, the map's key order, not in that of
// registration.
std::vector<LEVEL_TYPE> ScriptedChild::Levels() {
  std::vector<LEVEL_TYPE> levels;
  for (const auto& [level, script] : Scripts()) levels.push_back(level);
  return levels;
}

void StartGame(Child& child) {
  Content::Provide("driver/empty.yaml", "GameMainClass: {_levelCur: Preloader}");
  Content::Provide("driver/game.yaml", R"(
    use: scenes/game
    LevelManager: {_levelAwake: Preloader, _prefabs: [driver/empty, "**/level"]})");
  Instantiate(*Templates::Load("driver/game"));
  WaitForNextLevel(child);
}

void EnterLevel(Child& child, LEVEL_TYPE level, LEVEL_TYPE from) {
  GameMainClass::instance->_levelCur = from;
  GameMainClass::instance->SetLevelNext(level);
  WaitForNextLevel(child);
  // A level without a template gets the empty one, whose _levelCur is Preloader, so the mismatch
  // shows here.
  if (GameMainClass::instance->_levelCur != level) {
    throw std::runtime_error(fmt::format("{} has no template of its own", NameOf(level)));
  }
}

void EnterLevel(Child& child, const ScriptedChild::Script& script) {
  if (script.prepare) script.prepare();
  EnterLevel(child, script.level, script.from);
}

void WaitForNextLevel(Child& child) {
  constexpr double kMostSeconds = 60;
  // Taken before the first frame runs: a level counts as come only when the instance is neither
  // null nor this one.
  const auto left = GameMainClass::instance;
  const auto hasCome = [&] {
    return Application::ExitStatus() || (GameMainClass::instance && GameMainClass::instance != left);
  };
  for (const double start = Time::RealNow(); !hasCome();) {
    if (Time::RealNow() - start > kMostSeconds) throw std::runtime_error("the child waited in vain");
    if (const auto cross = AdvertisementsCross()) {
      child.TapPixel(*cross);
    } else {
      child.WaitFrames();
    }
  }
  if (Application::ExitStatus()) throw std::runtime_error("the game quit");
}

void WhileInLevel(Child& child, const std::function<void()>& play) {
  if (IsBeingLeft(GameMainClass::instance)) return;
  const auto plainStep = child.step;
  // The check follows the step, so the frame in which leaving begins still runs in full before the
  // script unwinds.
  child.step = [&plainStep, level = GameMainClass::instance] {
    plainStep ? plainStep() : World::Step();
    if (IsBeingLeft(level)) throw LevelIsBeingLeft();
  };
  try {
    play();
  } catch (const LevelIsBeingLeft&) {
    // Which is how a script that plays to the end ends.
  } catch (...) {
    child.step = plainStep;
    throw;
  }
  child.step = plainStep;
  // The script may have been cut off in the middle of a drag, with the finger still down.
  child.Release();
}

void PlayToTheEnd(Child& child) {
  const auto& script = ScriptedChild::For(GameMainClass::instance->_levelCur);
  WhileInLevel(child, [&] {
    for (const double start = Time::RealNow(); Time::RealNow() - start < kLongestLevelSeconds;) {
      const auto frame = Time::Frame();
      script.move(child);
      // A move that had to wait has run no frame; without this one the scene would stand still and
      // the loop would spin until the 900 seconds are up.
      if (Time::Frame() == frame) child.WaitFrames();
    }
    throw std::runtime_error("the level cannot be finished");
  });
}
