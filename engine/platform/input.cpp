/*
 * Queues finger reports as they arrive and folds them into one touch per finger in the world's
 * input phase. Press, Move and Release only append to the queue. The step hook ages the known
 * fingers, applies what it can and rebuilds the two lists that callers read.
 */
#include "engine/platform/input.h"

#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace Input {
namespace {

struct Finger {
  Touch touch;
  bool onOverlay = false;
};

struct State {
  /// What was reported and has not had its frame yet.
  std::vector<Touch> reports;
  std::vector<Finger> fingers;
  std::vector<Touch> all;
  std::vector<Touch> forGame;
  std::function<bool(Vec2)> overlayCovers;
};

WorldLocal<State> state;

/// False when the report has to wait, because its finger has begun or ended in this frame.
bool Apply(const Touch& report) {
  // Press, Release and Press of one finger before a frame show as Began, Ended and Began in three
  // frames: each report that waits also holds back the finger's later ones.
  const auto finger =
      std::ranges::find(state->fingers, report.fingerId, [](const Finger& f) { return f.touch.fingerId; });
  if (finger == state->fingers.end()) {
    if (report.phase != TouchPhase::Began) return true;
    // The overlay is asked only here, so a finger that slides onto or off it later keeps its side.
    state->fingers.push_back({report, state->overlayCovers && state->overlayCovers(report.position)});
    return true;
  }
  Touch& touch = finger->touch;
  if (touch.phase != TouchPhase::Moved) return false;
  // Several moves in one frame add up in the delta.
  touch.delta += report.position - touch.position;
  touch.position = report.position;
  if (report.phase == TouchPhase::Ended) touch.phase = TouchPhase::Ended;
  return true;
}

void BeginFrame() {
  std::erase_if(state->fingers, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Ended; });
  for (Finger& finger : state->fingers) {
    finger.touch.phase = TouchPhase::Moved;
    finger.touch.delta = {};
  }
  // The queue is emptied first, because reports that must wait are pushed back into it during the
  // loop.
  for (const Touch& report : std::exchange(state->reports, {})) {
    if (!Apply(report)) state->reports.push_back(report);
  }

  state->all.clear();
  state->forGame.clear();
  for (const Finger& finger : state->fingers) {
    state->all.push_back(finger.touch);
    if (!finger.onOverlay) state->forGame.push_back(finger.touch);
  }
}

const World::StepHook kStep(World::Phase::Input, BeginFrame);

}  // namespace

std::span<const Touch> Touches() { return state->forGame; }
std::span<const Touch> AllTouches() { return state->all; }

void SetOverlay(std::function<bool(Vec2)> covers) { state->overlayCovers = std::move(covers); }

void Press(int fingerId, Vec2 position) { state->reports.push_back({fingerId, position, TouchPhase::Began}); }
void Move(int fingerId, Vec2 position) { state->reports.push_back({fingerId, position, TouchPhase::Moved}); }
void Release(int fingerId, Vec2 position) {
  state->reports.push_back({fingerId, position, TouchPhase::Ended});
}

void ReleaseAll() {
  // Pending presses are dropped too, so no finger comes down after this.
  state->reports.clear();
  for (const Finger& finger : state->fingers) Release(finger.touch.fingerId, finger.touch.position);
}

}  // namespace Input
