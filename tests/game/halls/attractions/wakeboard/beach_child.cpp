/*
 * Rides the wakeboard for the scripted child: a move looks for an active barrier a little way
 * ahead of the rider and taps the water to jump it.
 */
#include "game/halls/attractions/wakeboard/beach.h"
#include "tests/driver/scripted_child.h"

namespace {

/// How far ahead a barrier is when the child takes off.
constexpr float kNear = 1.3f;
constexpr float kFar = 1.7f;

void JumpTheNextBarrier(Child& child) {
  const float riderX = InLevel<AttractionsBeach_Character>()->Position().x;
  for (const auto& barrier : AllInLevel<AttractionsBeach_Barrier>()) {
    const float ahead = barrier->Position().x - riderX;
    // With the rider at x -1, a barrier at 0.5 is 1.5 ahead and is jumped; one at 0.2 is too
    // close.
    if (barrier->IsActiveAndEnabled() && kNear < ahead && ahead < kFar) return child.Tap({0.5f, -0.3f});
  }
}

const ScriptedChild kBeach({.level = LEVEL_TYPE::Attractions_Beach, .move = JumpTheNextBarrier});

}  // namespace
