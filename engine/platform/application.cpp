/*
 * Holds the exit, focus and pause state of the running world and passes changes on to the
 * components. Repeated reports of the same state stop early, so each change is told once.
 */
#include "engine/platform/application.h"

#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/platform/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Application {
namespace {

struct State {
  std::optional<int> exitStatus;
  bool hasFocus = true;
  bool isPaused = false;
};

WorldLocal<State> state;

}  // namespace

void Quit(int status) {
  if (state->exitStatus) return;
  // Set before the notice, so a component that calls `Quit` again while hearing it returns at
  // once.
  state->exitStatus = status;
  Lifecycle::TellQuit();
}

std::optional<int> ExitStatus() { return state->exitStatus; }
bool IsPaused() { return state->isPaused; }

void SetFocus(bool hasFocus) {
  if (std::exchange(state->hasFocus, hasFocus) == hasFocus) return;
  if (!hasFocus) Input::ReleaseAll();
  Lifecycle::TellFocus(hasFocus);
}

void SetPaused(bool isPaused) {
  if (std::exchange(state->isPaused, isPaused) == isPaused) return;
  if (auto* speakers = AudioDevice::Current()) speakers->SetPaused(isPaused);
  Lifecycle::TellPause(isPaused);
}

}  // namespace Application
