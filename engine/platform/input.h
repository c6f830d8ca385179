#pragma once

#include <functional>
#include <span>

#include "engine/core/math.h"

enum class TouchPhase { Began, Moved, Ended };

/// One finger in one frame. A finger that rests counts as moved.
struct Touch {
  int fingerId = 0;
  /// Window pixels, from the bottom left.
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
  /// Pixels since the previous frame.
  Vec2 delta;
};

/// The fingers on the screen. The mouse's first button is finger 0.
namespace Input {

/// This frame's touches, oldest first, without those that began on the overlay.
std::span<const Touch> Touches();
/// With them.
std::span<const Touch> AllTouches();

/// Tells which screen positions are covered by views that lie over the game. A finger that comes down
/// there stays hidden from `Touches` until it lifts.
void SetOverlay(std::function<bool(Vec2)> covers);

/// How the window, or a test, reports a finger. It shows from the next frame on, and every press and
/// release gets a frame of its own, however quickly they follow each other.
void Press(int fingerId, Vec2 position);
void Move(int fingerId, Vec2 position);
void Release(int fingerId, Vec2 position);
/// Lifts every finger where it is.
void ReleaseAll();

}  // namespace Input
