/*
 * Three helpers for touch: one works out a velocity from recent shifts, one recognises swipes, and
 * one lifts an object to the finger and puts it back. The lifter remembers its resting place in
 * `Init`, tweens from where the object is towards the target, and reports each step through
 * `OnLifter_PositionUpdate`.
 */
#include "game/framework/touch/gestures.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/scene/time.h"

REGISTER_COMPONENT(TouchObject_Velocity, Component, velocityDircetionType, timeCollect, isResetWhenReverse,
                   isResetWhenStop);
REGISTER_COMPONENT(TouchObject_Swipe, Component, _detectType);
REGISTER_COMPONENT(TouchObject_Lifter, Component, _positionContainer, _scaleContainer, _speed, _minTime,
                   _usingAxisX, _usingAxisY, _transform);

void TouchObject_Velocity::AddShift(Vec2 shift) {
  if (velocityDircetionType != VELOCITY_DIRECTION_TYPE::y) AddShift(_x, shift.x);
  if (velocityDircetionType != VELOCITY_DIRECTION_TYPE::x) AddShift(_y, shift.y);
}

void TouchObject_Velocity::AddShift(Axis& axis, float shift) const {
  // Standing still forgets the axis at once with `isResetWhenStop`. Otherwise a zero shift on an
  // axis in motion is kept as a sample, and lowers the velocity.
  if (shift == 0 && (axis.direction == 0 || isResetWhenStop)) {
    axis = {};
    return;
  }
  // The product is negative only if the shift goes against the last direction; the old samples
  // would otherwise cancel out the new ones.
  if (isResetWhenReverse && shift * axis.direction < 0) axis.samples.clear();
  axis.direction = Sign(shift);
  // One sample at most goes for each that comes, so the window can run a little over
  // `timeCollect`. With 0.1 and frames of 0.04 seconds, it settles at three samples.
  if (axis.GetCollectSumm().deltaTime > timeCollect) axis.samples.pop_front();
  axis.samples.push_back({shift, Time::Delta()});
}

void TouchObject_Velocity::ClearShift() { _x = _y = {}; }

float TouchObject_Velocity::GetVelocity(VELOCITY_DIRECTION_TYPE vdType) const {
  if (vdType == VELOCITY_DIRECTION_TYPE::xy) return GetVelocityMagnitude();
  return (vdType == VELOCITY_DIRECTION_TYPE::x ? _x : _y).Velocity();
}

TouchObject_Velocity::Sample TouchObject_Velocity::Axis::GetCollectSumm() const {
  Sample sum;
  for (const Sample& sample : samples) sum = {sum.shift + sample.shift, sum.deltaTime + sample.deltaTime};
  return sum;
}

float TouchObject_Velocity::Axis::Velocity() const {
  const Sample sum = GetCollectSumm();
  // Shifts of 6 and 2 over 0.02 seconds each give 8 / 0.04 = 200. No samples, or no time passed,
  // gives 0 and avoids the division.
  return sum.deltaTime == 0 ? 0 : sum.shift / sum.deltaTime;
}

void TouchObject_Swipe::OnTouch_Down(const PositionStruct& ps) {
  _startPs = ps;
  _touchDownTime = Time::SinceSceneLoad();
  _isTouchDown = true;
}

void TouchObject_Swipe::OnTouch_Update(const PositionStruct& ps) {
  if (_isTouchDown && _detectType == DETECT_TYPE::touch_update) CheckSwipe(ps);
}

void TouchObject_Swipe::OnTouch_Up(const PositionStruct& ps) {
  if (_detectType == DETECT_TYPE::touch_up) CheckSwipe(ps);
  _isTouchDown = false;
}

void TouchObject_Swipe::CheckSwipe(const PositionStruct& ps) {
  if (Time::SinceSceneLoad() - _touchDownTime > _swipeMaxTime + Time::kTolerance) return;
  const Vec2 way = ps.worldPos - _startPs.worldPos;
  if (way.Length() < _swipeMinMagnitude) return;

  // Ends the watch, so that further updates of the same touch do not report the swipe again.
  _isTouchDown = false;
  // The longer side decides, and a tie counts as vertical: (3, -4) is Down, (3, 3) is Up.
  if (std::abs(way.x) > std::abs(way.y)) {
    OnSwipe_Swipe(way.x > 0 ? SWIPE_DIRECTION::Right : SWIPE_DIRECTION::Left);
  } else {
    OnSwipe_Swipe(way.y > 0 ? SWIPE_DIRECTION::Up : SWIPE_DIRECTION::Down);
  }
}

void TouchObject_Lifter::Init() {
  // The resting place is taken once. Taken again during a lift, it would be the lifted place, and
  // the object would never return to its own.
  if (std::exchange(isInit, true)) return;
  if (_positionContainer) startLocalPosition = _positionContainer->LocalPosition();
  if (_scaleContainer) startLocalScale = _scaleContainer->LocalScale();
}

void TouchObject_Lifter::OnTouch_Down(Vec2 globalPos) {
  Init();
  Vec2 target;
  if (_positionContainer) {
    // The tween sets local positions, so the finger has to be in the parent's space. An axis not
    // in use keeps its current value.
    const Vec2 finger = _positionContainer->Parent()->ToLocal(globalPos);
    const Vec2 current = _positionContainer->LocalPosition();
    target = {_usingAxisX ? finger.x : current.x, _usingAxisY ? finger.y : current.y};
  }
  OnLocalMove(target, _speed);
}

Vec2 TouchObject_Lifter::OnTouch_Up() {
  Init();
  return ResetPosition();
}

// `Init` must have run, as in `OnTouch_Up`, for the resting place to be known. Returns the way
// from that place to where the object was let go, in world units.
Vec2 TouchObject_Lifter::ResetPosition() {
  if (!_positionContainer) return {};
  const Vec2 lifted = _positionContainer->Position();
  OnLocalMove(startLocalPosition, 0);
  // Both points are the world's: the offset between them needs no scaling.
  return lifted - _positionContainer->Position().XY();
}

Vec2 TouchObject_Lifter::ResetScale() {
  Init();
  if (!_scaleContainer) return {};
  const Vec2 change = startLocalScale - _scaleContainer->LocalScale();
  _scaleContainer->SetLocalScale(startLocalScale);
  return change;
}

float TouchObject_Lifter::GetLocalMoveTime(Vec2 target, float speed) const {
  // A negative speed is a fixed time: -0.3 takes 0.3 seconds over any distance. Otherwise 6 units
  // at 20 a second also take 0.3, but never less than `_minTime`. Zero does not get here, as
  // `OnLocalMove` handles it first.
  return speed < 0 ? -speed : std::max(_minTime, Distance(target, _posFrom) / speed);
}

void TouchObject_Lifter::OnLocalMove(Vec2 target, float speed) {
  // The lift runs on the lifted part, so that a release in the middle of it ends it.
  Node& carrier = _positionContainer ? *_positionContainer : GetNode();
  // Comes before the jump below too, or a running lift would pull the object away again.
  TweenEngine::Stop(carrier);
  if (speed == 0) {
    if (_positionContainer) _positionContainer->SetLocalPosition({target, 0});
    return;
  }
  // Set before `GetLocalMoveTime`, which measures from `_posFrom`. Starting from the present place
  // lets a new touch take over in mid-lift without a jump.
  if (_positionContainer) _posFrom = _positionContainer->LocalPosition();
  if (_scaleContainer) _scaleFrom = _scaleContainer->LocalScale();
  _posTo = target;
  _localMoveTime = GetLocalMoveTime(target, speed);
  TweenEngine::ValueTo(carrier, 0, 1,
                       {.time = _localMoveTime,
                        .ease = EaseType::easeOutSine,
                        .onUpdate = {this, &TouchObject_Lifter::OnLocalMove_Update}});
}

void TouchObject_Lifter::OnLocalMove_Update(float t) {
  Vec2 shift;
  if (_positionContainer) {
    const Vec2 position = Lerp(_posFrom, _posTo, t);
    // Taken before the position is set, so it is the step since the last update, not the whole
    // way.
    shift = position - _positionContainer->LocalPosition().XY();
    _positionContainer->SetLocalPosition(position);
  }
  // A lifted object goes to the scale of 1, whatever it rests at; `ResetScale` brings back the
  // resting scale.
  if (_scaleContainer) _scaleContainer->SetLocalScale(Lerp(_scaleFrom, Vec2{1, 1}, t));
  OnLifter_PositionUpdate(shift);
}
