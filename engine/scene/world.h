#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "engine/scene/component.h"

/// The one scene that is playing, and its frame. Stepping needs no window, GL context or sound device.
namespace World {

/// The parts of a frame, in their order. `onFrame` hooks run before `Tweens`, `onLateFrame` hooks before
/// `Effects`, and whatever was destroyed goes after `Effects`.
enum class Phase { Input, Platform, Physics, Tweens, Routines, Clips, Effects };

/// Advances everything by one frame.
void Step();

/// Destroys everything and starts afresh, as a new process with that seed would.
void Reset(std::uint64_t seed);

/// At the end of the frame, replaces all that is not kept across scenes by a copy of that template.
void LoadScene(std::string templateName);

/// The invisible parent of the scene's top nodes.
Node& Root();

/// The first such component in the scene, active or not. It walks the tree: not for every frame.
template <class T>
Ref<T> Find() {
  return Root().GetComponentInChildren<T>();
}

template <class T>
std::vector<Ref<T>> FindAll() {
  return Root().GetComponentsInChildren<T>();
}

/// A static one of these gives a part of the engine its turn in every frame.
struct StepHook {
  StepHook(Phase phase, void (*step)());
};

/// A static one of these clears static state in `Reset`, after the scene has gone.
struct ResetHook {
  explicit ResetHook(std::function<void()> reset);
};

}  // namespace World

/// Static state that outlives levels and scenes, but starts afresh with the world.
///
///     static inline WorldLocal<bool> _panWasShown;
template <class T>
class WorldLocal {
 public:
  explicit WorldLocal(T initial) : _value(initial), _reset([this, initial] { _value = initial; }) {}
  WorldLocal() : _reset([this] { _value = T(); }) {}
  WorldLocal(const WorldLocal&) = delete;
  WorldLocal& operator=(const WorldLocal&) = delete;

  T& operator*() { return _value; }
  T* operator->() { return &_value; }

 private:
  T _value{};
  World::ResetHook _reset;
};

void LogFailure(ObjectId culprit, const std::exception& failure);

/// How the engine calls into the game: whatever `call` throws is logged with the culprit's path, and the
/// frame goes on. Returns whether it went well.
template <class Call>
bool Guarded(ObjectId culprit, const Call& call) {
  try {
    call();
    return true;
  } catch (const std::exception& failure) {
    LogFailure(culprit, failure);
    return false;
  }
}
