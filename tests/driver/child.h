#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

class TouchObject;

/// Something that a child aims at. It is looked up anew in every frame, so it may move.
class Target {
 public:
  /// The middle of the node's collider, else of its touch area, else the node's position.
  Target(Ref<Node> node) : _node(node) {}
  template <std::derived_from<Component> T>
  Target(const Ref<T>& component) : _node(&component->GetNode()) {}
  /// A place in the main camera's world.
  Target(Vec2 place) : _place(place) {}
  Target(Vec3 place) : _place(place) {}
  Target(float x, float y) : _place{x, y} {}

  /// In screen pixels.
  Vec2 Middle() const;
  /// The first touch object on or below the node.
  Ref<TouchObject> Handle() const;
  /// A point of the screen at which a finger would get that and nothing in front of it, if there is one.
  std::optional<Vec2> Grip() const;

 private:
  Ref<Node> _node;
  Vec2 _place;
};

/// Whether it is touchable, in view, and not wholly covered by something else that is.
inline bool CanTouch(const Target& target) { return target.Grip().has_value(); }

/// The first of these that `CanTouch`, or none.
template <class T>
Ref<T> FirstTouchable(const std::vector<Ref<T>>& candidates) {
  const auto found = std::ranges::find_if(candidates, [](const Ref<T>& one) { return one && CanTouch(one); });
  return found == candidates.end() ? nullptr : *found;
}

/// A hand on the screen: all that tests and scripted children can do to the game. Each call steps the world
/// for as long as it takes. Touching what is out of view, and waiting in vain, throw.
class Child {
 public:
  using Condition = std::function<bool()>;
  /// View heights a second.
  static constexpr float kDragSpeed = 1.2f;

  void Tap(const Target& target);
  /// Carries the middle of `what` to the middle of `where`, and lets go.
  void Drag(const Target& what, const Target& where);
  void Hold(const Target& target, const Condition& until, float mostSeconds = 60);

  void Press(const Target& target);
  /// Moves the finger until what it has grabbed, or else the finger itself, is there.
  void MoveTo(const Target& where, float speed = kDragSpeed);
  /// One frame of that; returns whether it has arrived.
  bool MoveTowards(const Target& where, float speed = kDragSpeed);
  /// Does nothing unless the finger is down.
  void Release();
  bool IsPressing() const { return _finger.has_value(); }

  // For what is not a touch object of the game, such as the service layer's buttons.
  void PressPixel(Vec2 pixel);
  void TapPixel(Vec2 pixel);

  void WaitUntil(const Condition& condition, float mostSeconds = 60);
  void WaitFrames(int frames = 1);
  /// For tests of timing. Scripted children wait for conditions.
  void WaitSeconds(float seconds);

  /// In place of `World::Step`, for whoever measures, photographs or interrupts the play.
  std::function<void()> step;

 private:
  std::optional<Vec2> _finger;
  /// From the middle of what was grabbed to the finger.
  Vec2 _gripOffset;
};
