#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "game/framework/touch/touch_struct.h"

/// Tells how fast something is being dragged, from the shifts of the last half second or so.
class TouchObject_Velocity : public Component {
 public:
  NAMED_MEMBER_ENUM(VELOCITY_DIRECTION_TYPE, x, y, xy);

  /// The movement of this frame.
  void AddShift(Vec2 shift);
  void ClearShift();

  /// Units per second; 0 on an axis that is not tracked.
  Vec2 GetVelocity() const { return {_x.Velocity(), _y.Velocity()}; }
  /// Along one axis, or the magnitude for `xy`.
  float GetVelocity(VELOCITY_DIRECTION_TYPE vdType) const;
  float GetVelocityMagnitude() const { return GetVelocity().Length(); }

  VELOCITY_DIRECTION_TYPE velocityDircetionType = VELOCITY_DIRECTION_TYPE::x;
  /// Seconds.
  float timeCollect = 0.5f;
  bool isResetWhenReverse = true;
  bool isResetWhenStop = true;

 private:
  struct Sample {
    float shift = 0;
    float deltaTime = 0;
  };

  struct Axis {
    std::deque<Sample> samples;
    /// The sign of the last shift; 0 at rest.
    float direction = 0;

    Sample GetCollectSumm() const;
    float Velocity() const;
  };

  void AddShift(Axis& axis, float shift) const;

  Axis _x;
  Axis _y;
};

/// Recognises a quick flick of the finger, at most one for each press.
class TouchObject_Swipe : public Component {
 public:
  enum class SWIPE_DIRECTION { None, Up, Down, Left, Right };
  NAMED_MEMBER_ENUM(DETECT_TYPE, touch_up, touch_update);
  using actionSwipe = Callback<SWIPE_DIRECTION>;

  void OnTouch_Down(const PositionStruct& ps);
  void OnTouch_Update(const PositionStruct& ps);
  void OnTouch_Up(const PositionStruct& ps);

  actionSwipe OnSwipe_Swipe;

 private:
  static constexpr float _swipeMinMagnitude = 0.125f;
  static constexpr double _swipeMaxTime = 0.35;

  void CheckSwipe(const PositionStruct& ps);

  DETECT_TYPE _detectType = DETECT_TYPE::touch_update;
  bool _isTouchDown = false;
  PositionStruct _startPs;
  double _touchDownTime = 0;
};

/// Lifts one part of a pressed object towards the finger and brings another to full size.
class TouchObject_Lifter : public Component {
 public:
  using actionLifter = Callback<Vec2>;

  void OnTouch_Down(Vec2 globalPos);
  /// Snaps the lifted part back to rest. Returns how far the object must move to make up for that.
  Vec2 OnTouch_Up();
  /// Returns by how much the scale has changed.
  Vec2 ResetScale();
  /// Seconds; -1 before the first lift.
  float GetTouch_MoveTime() const { return _localMoveTime; }

  /// Told the lifted part's local shift at every step.
  actionLifter OnLifter_PositionUpdate;
  Ref<Node> _transform;

 private:
  void onWired() override { DefaultToOwn(_transform); }

  void Init();
  Vec2 ResetPosition();
  float GetLocalMoveTime(Vec2 target, float speed) const;
  void OnLocalMove(Vec2 target, float speed);
  void OnLocalMove_Update(float t);

  Ref<Node> _positionContainer;
  Ref<Node> _scaleContainer;
  /// Local units per second; below 0, the seconds that a lift takes.
  float _speed = 2;
  float _minTime = 0.25f;
  bool _usingAxisX = false;
  bool _usingAxisY = true;

  Vec2 startLocalPosition;
  Vec2 startLocalScale;
  bool isInit = false;
  float _localMoveTime = -1;
  Vec2 _posFrom;
  Vec2 _posTo;
  Vec2 _scaleFrom;
};
