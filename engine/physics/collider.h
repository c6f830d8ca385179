#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

/// An area that follows its node. Whatever is asked of it is right at once, without a step.
///
/// Once a frame, after the bodies have moved, it tells its subscribers about the colliders on other nodes
/// that overlap it, if one of the two is a trigger. Switching either off ends the overlap; one that is
/// destroyed leaves without a notice.
class Collider2D : public Component {
 public:
  Event<Ref<Collider2D>> OnTriggerEnter2D;
  /// In every later frame of the overlap.
  Event<Ref<Collider2D>> OnTriggerStay2D;
  Event<Ref<Collider2D>> OnTriggerExit2D;

  /// Of the shape, in the node's space.
  Vec2 offset;
  /// False makes it solid: a part of the `Rigidbody2D` on or above its node, or else a wall.
  bool isTrigger = true;
  float friction = 0.4f;
  float bounciness = 0;

  // These answer for a collider that is switched off, or part of a template, too.
  Shape WorldShape() const;
  /// The upright rectangle around it, in the world.
  Rect Bounds() const { return WorldShape().Bounds(); }
  bool Contains(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }

  /// Counts the times that it has been switched off.
  std::uint32_t SwitchOffs() const { return _switchOffs; }
  /// All that are switched on, in the order in which that happened.
  static const std::vector<Ref<Collider2D>>& Enabled();

 private:
  virtual Shape localShape() const = 0;
  void onEnabled() final;
  void onDisabled() final;

  std::uint32_t _switchOffs = 0;
};

/// A rectangle around the offset.
class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};

 private:
  Shape localShape() const override;
};

/// A disc around the offset. Scaled unevenly, it takes the larger scale.
class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;

 private:
  Shape localShape() const override { return {{Vec2{}}, radius}; }
};

/// Any outline that does not cross itself.
class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;

 private:
  Shape localShape() const override { return {points}; }
};

/// Questions to all colliders that are switched on.
namespace Physics2D {

/// Front to back; at one depth, in the order in which they were switched on.
std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 worldPoint);
/// The one nearest the camera, if any.
Ref<Collider2D> OverlapPoint(Vec2 worldPoint);

struct RayHit {
  Ref<Collider2D> collider;
  Vec2 point;
  float distance = 0;
};

/// Where an endless ray first meets each collider, nearest first. One that holds `origin` is met there.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction);

}  // namespace Physics2D
