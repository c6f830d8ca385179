#pragma once

#include <optional>

#include "engine/animation/ease.h"
#include "engine/scene/callback.h"
#include "engine/scene/node.h"

/// Values that change over time. A tween belongs to a node: it ends silently when the node is deactivated
/// or destroyed, and one that is made on an inactive node waits for it. Nothing is called back before the
/// next frame, and a stopped tween calls nothing.
///
///     TweenEngine::ValueTo(node, 0, 1, {.time = 0.5f, .onUpdate = {this, &Lamp::SetGlow}});
namespace TweenEngine {

NAMED_ENUM(LoopType, none, loop, pingPong);

struct Tween {
  /// Seconds.
  float time = 1;
  /// If above 0, the tween lasts its distance over this instead.
  float speed = 0;
  /// Seconds before the start, and before each repeat.
  float delay = 0;
  EaseType ease = EaseType::linear;
  LoopType loop = LoopType::none;
  /// Moves and turns: in the parent's space rather than the world's.
  bool isLocal = false;
  bool ignoreTimeScale = false;
  /// Once, after the delay and before the first update.
  Callback<> onStart;
  /// Each frame, with the value; for moves, turns and scales with the eased fraction. The last one of a
  /// cycle carries exactly the end.
  Callback<float> onUpdate;
  /// At the end of each cycle.
  Callback<> onComplete;
};

/// A position of which some axes may be left as they are: `{.y = -0.7f}`.
struct Axes {
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> z;

  static Axes Of(Vec2 point) { return {point.x, point.y, {}}; }
  static Axes Of(Vec3 point) { return {point.x, point.y, point.z}; }
};

void ValueTo(Node& node, float from, float to, Tween tween);

// These start from wherever the node is when their delay is over, and then take over from any running
// tween of the same property.
void MoveTo(Node& node, Axes target, Tween tween);
/// Jumps to `start` at once, and moves back.
void MoveFrom(Node& node, Axes start, Tween tween);
/// The shorter way round.
void RotateTo(Node& node, float degrees, Tween tween);
/// Any number of turns.
void RotateBy(Node& node, float degrees, Tween tween);
void ScaleTo(Node& node, Vec2 localScale, Tween tween);

// These act on all tweens of the node, not on those of its children.
void Stop(const Node& node);
void Pause(const Node& node);
void Resume(const Node& node);
int Count(const Node& node);

}  // namespace TweenEngine
