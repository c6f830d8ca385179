#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/framework/levels/game_main_class.h"
#include "tests/driver/child.h"

/// How a child plays one level. A static one of these, in a file named *_child.cpp, registers itself:
///
///     const ScriptedChild kBakery({.level = LEVEL_TYPE::Food_Breads, .move = BagABread});
class ScriptedChild {
 public:
  struct Script {
    LEVEL_TYPE level;
    /// Makes one move, or none if it has to wait. It is called again and again until the level is being left,
    /// so it plays on from any state. It may read the scene, but acts only through the child.
    void (*move)(Child& child);
    /// The level that the child seems to have come from, when it enters this one directly.
    LEVEL_TYPE from = LEVEL_TYPE::Menu;
    /// Sets up what the level expects from earlier ones, before each such entry.
    void (*prepare)() = nullptr;
    /// What a child who has played the level before has learnt, where that changes how the level goes on
    /// left alone: the bench sets it up before it enters the level, so that the seconds left alone are those
    /// that a window shows after play. `play` and `monkey` play the level as a child new to it.
    void (*learnt)() = nullptr;
    /// Whether the level has had its result, asked as it is being left. Without it, a department must have
    /// recorded a purchase.
    bool (*succeeded)() = nullptr;
    /// A hall's own way in, which `play` plays as well, in a fresh world and without `prepare`. The levels
    /// that it sends the child to and that come back to it are played on the way, each by its own script,
    /// until it is left for another; `succeeded` is asked then. `NONE` for none.
    LEVEL_TYPE door = LEVEL_TYPE::NONE;
  };

  explicit ScriptedChild(Script script);

  /// Throws for a level without one.
  static const Script& For(LEVEL_TYPE level);
  static std::vector<LEVEL_TYPE> Levels();
};

/// The current level's controller, or else its first such component.
template <class T>
Ref<T> InLevel() {
  return GameMainClass::instance->GetNode().GetComponentInChildren<T>();
}

/// All such components of the current level, active or not.
template <class T>
std::vector<Ref<T>> AllInLevel() {
  return GameMainClass::instance->GetNode().GetComponentsInChildren<T>();
}

/// Starts the real game scene in an empty level, which also stands in for any level that has no template.
void StartGame(Child& child);

/// Loads a level as though the child had come from `from`, and returns once it has been set up.
void EnterLevel(Child& child, LEVEL_TYPE level, LEVEL_TYPE from = LEVEL_TYPE::Menu);
/// The same, prepared as its script asks.
void EnterLevel(Child& child, const ScriptedChild::Script& script);

/// Runs `play` until it returns or the current level begins to be left, and lifts the finger.
void WhileInLevel(Child& child, const std::function<void()>& play);

/// Lets the current level's script play until the level is being left. Throws if that never happens.
void PlayToTheEnd(Child& child);

/// Waits through the fade until another level has been set up.
void WaitForNextLevel(Child& child);
