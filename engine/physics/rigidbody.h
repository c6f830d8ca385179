#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

/// Lets gravity, springs and collisions move its node. Its shape is the solid colliders on and below the
/// node. The node may be moved and the fields changed at any time; the next step takes it from there.
class Rigidbody2D final : public Component {
 public:
  /// A kinematic body stays wherever its node is put, and is an obstacle to the dynamic ones.
  NAMED_MEMBER_ENUM(BodyType, Dynamic, Kinematic);

  /// Units per second squared, downwards.
  static constexpr float kGravity = 9.81f;

  BodyType bodyType = BodyType::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  /// The share of its speed and of its spin that it loses per second.
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;

  /// All that are switched on, in the order in which that happened.
  static const std::vector<Ref<Rigidbody2D>>& Enabled();

 private:
  void onEnabled() override;
  void onDisabled() override;
};

/// Ties the `Rigidbody2D` of its node to a point of the world, or of another body.
class SpringJoint2D final : public Component {
 public:
  /// Swings per second.
  float frequency = 1;
  /// From 0, which swings on, to 1, which just does not overshoot.
  float dampingRatio = 0;
  /// Its length at rest.
  float distance = 0;
  /// In the node's space.
  Vec2 anchor;
  Ref<Rigidbody2D> connectedBody;
  /// In the connected body's space; without one, in the world.
  Vec2 connectedAnchor;
};
