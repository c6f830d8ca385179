#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_position.h"

/// The base of the plugins that move a node in the plane, with an ease for each axis. Its depth stays.
class ObjectAnimation_Move : public ObjectAnimation_Plugin {
 public:
  Ref<Node> _transform;
  EaseType _easeTypeX = EaseType::linear;
  EaseType _easeTypeY = EaseType::linear;
  /// Move in the parent's space, so that a parent which moves meanwhile carries the node along.
  bool _isLocal = false;

 protected:
  void onWired() override;
  /// Takes the way from the present position to a point of the world.
  void AimAt(Vec3 worldTarget);

 private:
  void onOAPPlugin_Update(float t) override;
  float getTime(float speed) override;

  /// Content's shorthand for the same ease on both axes.
  std::optional<EaseType> _easeType;
};

/// Moves to an edge, a corner or the middle of a rectangle; without an anchor, by an offset.
class ObjectAnimation_Position : public ObjectAnimation_Move {
 public:
  Ref<ObjectPosition> _objectPosition;
  ObjectPosition::MARGIN_TYPE _magrinType = ObjectPosition::MARGIN_TYPE::None;
  ObjectPosition::MARGIN_SIDE _magrinSide = ObjectPosition::MARGIN_SIDE::In;
  Vec2 _offset;

 private:
  void onWired() override;
  void init() override;
  void calc() override;

  Vec3 _initPos;
};

/// Moves to where a chain of anchors leads, each starting from the one before.
class ObjectAnimation_Position2 : public ObjectAnimation_Move {
 public:
  Ref<ObjectPosition> _objectPosition;
  /// The shorter of the two lists repeats its last entry.
  std::vector<ObjectPosition::MARGIN_TYPE> _magrinTypes;
  std::vector<ObjectPosition::MARGIN_SIDE> _magrinSides;
  Vec2 _offset;

 private:
  void onWired() override;
  void init() override;
  void calc() override;
};

/// Moves to an offset from the place where the node stood at `Init`.
class ObjectAnimation_PositionShift : public ObjectAnimation_Move {
 public:
  Vec2 _offset;

 private:
  void init() override;
  void calc() override;

  Vec3 _initPos;
  Vec3 _initLocalPos;
};

/// Moves to a point of the world.
class ObjectAnimation_PositionXY : public ObjectAnimation_Move {
 public:
  Vec2 _xy;

 private:
  void calc() override { AimAt({_xy, 0}); }
};

/// Turns to an angle. It starts from an angle in [0, 360), so from 350 to 10 it takes the long way round.
class ObjectAnimation_Rotation : public ObjectAnimation_Plugin {
 public:
  Ref<Node> _transform;
  EaseType _easeType = EaseType::linear;
  float _angle = 0;
  bool _isLocal = false;

 private:
  void onWired() override;
  void calc() override;
  void onOAPPlugin_Update(float t) override;
  float getTime(float speed) override;
};

/// Grows or shrinks to a local scale.
class ObjectAnimation_Scale : public ObjectAnimation_Plugin {
 public:
  Ref<Node> _transform;
  EaseType _easeType = EaseType::linear;
  Vec2 _scale{1, 1};

 private:
  void onWired() override;
  void calc() override;
  void onOAPPlugin_Update(float t) override;
  float getTime(float speed) override;
};

/// The base of the followers, which give a node the position, angle or scale of another.
class ObjectAnimation_Transform : public ObjectAnimation_Plugin {
 public:
  Ref<Node> _transform;
  /// The node followed; the plugin's own unless the content names one.
  Ref<Node> _point;
  EaseType _easeTypeX = EaseType::linear;
  EaseType _easeTypeY = EaseType::linear;
  EaseType _easeTypeZ = EaseType::linear;
  /// Position only: an axis that is not used stays as it is.
  bool _useX = true;
  bool _useY = true;
  bool _useZ = true;
  /// Make the node a child of `_point`, so that it arrives even if that moves.
  bool _isLocal = false;

 protected:
  Vec3 Eased(float t) const;
  /// In local mode, makes a node that has a parent a child of `_point`. Returns whether it did.
  bool JoinPoint();

 private:
  void onWired() override;
  void setParams(const Params& params) override;

  /// Content's shorthand for the same ease on all axes.
  std::optional<EaseType> _easeType;
};

/// Moves to another node's position, depth included.
class ObjectAnimation_TransformPosition : public ObjectAnimation_Transform {
 private:
  void calc() override;
  void onOAPPlugin_Update(float t) override;
  void onOAPPlugin_Complete() override { onOAPPlugin_Update(1); }
  float getTime(float speed) override;
  Vec3 GetPos(float t) const;
};

/// Turns to another node's angle, the short way round.
class ObjectAnimation_TransformRotation : public ObjectAnimation_Transform {
 private:
  void calc() override;
  void onOAPPlugin_Update(float t) override;
  float getTime(float speed) override;
};

/// Grows or shrinks to another node's scale in the world.
class ObjectAnimation_TransformScale : public ObjectAnimation_Transform {
 private:
  void calc() override;
  void onOAPPlugin_Update(float t) override;
  float getTime(float speed) override;

  /// World scale over local scale.
  Vec2 _lossyKoeff{1, 1};
};
