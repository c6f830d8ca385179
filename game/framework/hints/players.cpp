/*
 * Carries out a step with the finger: choose a target, wait out the delay, then pose the finger
 * frame by frame until the duration is over. The base class holds that course and the change
 * between world and local space, while the derived classes supply the length of the way and the
 * pose for a given moment. The step's record and its chosen target stay in the base until the next
 * `SetSettings` or `Play` replaces them.
 */
#include "game/framework/hints/players.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(TutorialFinger_Player, Component);
REGISTER_COMPONENT(TutorialFinger_PlayerPoints, TutorialFinger_Player);
REGISTER_COMPONENT(TutorialFinger_PlayerRound, TutorialFinger_Player);

bool TutorialFinger_Player::SetSettings(std::shared_ptr<TutorialFinger_Settings> setting) {
  if (!updateSettings(std::move(setting))) return false;
  setSettings();
  return true;
}

bool TutorialFinger_Player::Play(Callback<> onActionComplete,
                                 std::shared_ptr<TutorialFinger_Settings> setting) {
  if (!updateSettings(std::move(setting))) return false;
  RestartRoutine(_gesture, play(std::move(onActionComplete)));
  return true;
}

bool TutorialFinger_Player::updateSettings(std::shared_ptr<TutorialFinger_Settings> setting) {
  // The cast is unchecked. It holds because the finger picks a player by the record's `Type`,
  // after taking the main record out of the list.
  _setting = std::static_pointer_cast<TutorialFinger_SettingsStep>(std::move(setting));
  const auto target = _setting->GetPointRnd();
  if (!target) return false;
  if (target->transform) {
    _transformPoint = target->transform;
    _position = {_transformPoint->Position(), _finger->_transform->Position().z};
  } else {
    _transformPoint = TutorialController::instance->_transform;
    _position = storedPosition(target->position);
  }
  return true;
}

Routine TutorialFinger_Player::play(Callback<> onActionComplete) {
  if (_setting->_delay > 0) co_await Seconds(_setting->_delay);
  // `begin` is called only now, so the gesture starts from where the finger is after the delay. At
  // speed 1.5 a way of 3 takes 2 seconds, and a way of 0 takes none, so `pose` is then skipped.
  const float duration = _setting->Duration(begin());
  for (float elapsed = 0; duration > elapsed;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // The clamp makes the last frame land on exactly 1, even if it overshoots the duration.
    pose(Clamp01(elapsed / duration));
  }
  onActionComplete();
}

Vec3 TutorialFinger_Player::TargetPoint() const {
  return _setting->_isLocal ? Vec3{0, 0, _position.z} : _position;
}

Vec3 TutorialFinger_Player::FingerPoint() const {
  const Vec3 world = _finger->_transform->Position();
  return _setting->_isLocal && _transformPoint ? Vec3{_transformPoint->ToLocal(world.XY()), world.z} : world;
}

void TutorialFinger_Player::PutFinger(Vec3 point) const {
  if (!_setting->_isLocal) {
    _finger->PutAt(point);
  } else if (_transformPoint) {
    _finger->PutOn(_transformPoint, point);
  }
}

Vec3 TutorialFinger_PlayerPoints::storedPosition(Vec3 stored) const {
  const auto& point = static_cast<const TutorialFinger_SettingsPoint&>(*_setting);
  const Vec3 finger = _finger->_transform->Position();
  return {point._positionUseX ? stored.x : finger.x, point._positionUseY ? stored.y : finger.y,
          point._positionUseZ ? stored.z : finger.z};
}

void TutorialFinger_PlayerPoints::setSettings() {
  _finger->PutAt({_position + _setting->_positionShift, FingerPoint().z});
  // For a local step this second placing ties the finger to the target, so that it goes along from
  // here on.
  PutFinger(FingerPoint());
}

float TutorialFinger_PlayerPoints::begin() {
  _start = FingerPoint();
  _end = TargetPoint() + _setting->_positionShift;
  PutFinger(_start);
  return Distance(_start, _end);
}

void TutorialFinger_PlayerPoints::pose(float t) {
  PutFinger({EaseFunction::GetValue(_setting->_easeType, _start.x, _end.x, t),
             EaseFunction::GetValue(_setting->_easeType, _start.y, _end.y, t), _end.z});
}

const TutorialFinger_SettingsRound& TutorialFinger_PlayerRound::Round() const {
  return static_cast<const TutorialFinger_SettingsRound&>(*_setting);
}

float TutorialFinger_PlayerRound::begin() {
  PutFinger(FingerPoint());
  // The way is the angle swept, whichever its direction: 360 degrees at speed 90 take 4 seconds.
  return std::abs(Round()._angleRotation);
}

Vec3 TutorialFinger_PlayerRound::GetPos(float t) const {
  const auto& round = Round();
  // With a start of 0 and a linear sweep of 360, a `t` of 0.25 gives 90 degrees, which the minus
  // sign below turns clockwise, to the point under the target.
  const float angle =
      EaseFunction::GetValue(round._easeType, round._angleStart, round._angleStart + round._angleRotation, t);
  return TargetPoint() + round._positionShift + Vec2::FromAngle(-angle) * round._radius;
}
