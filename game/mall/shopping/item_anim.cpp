/*
 * Flies an item from its present pose to a target pose, with one coroutine at a time. Both forms
 * of `Play` settle parent, target and duration, `FlyTo` restarts the routine, and `Fly` moves the
 * item each frame and raises the notices. `_isLocal` decides whether positions and angles belong
 * to the parent's space or the world's, and `_point` which pair of notices is raised. `Init` must
 * come before any flight, since it fetches the nodes that are moved.
 */
#include "game/mall/shopping/item_anim.h"

#include "engine/animation/curve.h"
#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_transform.h"
#include "game/framework/levels/game_main_class.h"

REGISTER_COMPONENT(Common_ItemAnim, Component, _transform, _objectTransform, _isLocal, _ph, _zChange,
                   _speedPoint, _speedKey, _speedKeyMax);

namespace {

// Applies to flights into a slot: at speed 1, a distance of 0.1 would take 0.1 seconds and is
// stretched to 0.25.
constexpr float kShortestFlightSeconds = 0.25f;
/// From this near, an item is simply put back.
constexpr float kSnapDistance = 0.15f;

/// A rising item climbs slowly and drops onto its target; a falling one hops up early and sinks.
Curve HeightCurve(float from, float to, float rise) {
  // With a rise of 0.35, going from 0 to 1 peaks at 1.35 after 85% of the time; going from 1 to 0
  // reaches the same peak after 25%.
  const float peakTime = from <= to ? 0.85f : 0.25f;
  return Curve({{0, from}, {peakTime, std::max(from, to) + rise}, {1, to}});
}

}  // namespace

void Common_ItemAnim::onWired() { DefaultToOwn(_transform, _objectTransform); }

void Common_ItemAnim::Init() {
  _objectTransform->Init("init");
  _transformPosition = _objectTransform->GetTransform<ObjectTransform_Position>();
  _transformRotation = _objectTransform->GetTransform<ObjectTransform_Rotation>();
  _transformScale = _objectTransform->GetTransform<ObjectTransform_Scale>();
}

void Common_ItemAnim::SetTransformKey(const std::string& transformKey) {
  _objectTransform->Set(transformKey);
}

float Common_ItemAnim::Play(Ref<Node> point, const std::string& transformKey) {
  _point = point;
  if (point) {
    // The parent changes before the distance is measured, because a local flight reads the present
    // position in the new parent's space, where the slot itself is the zero pose.
    _transform->SetParent(point);
    const Pose target = _isLocal ? Pose{} : Pose{point->Position(), point->Angle()};
    return FlyTo(target, std::max(DistanceTo(target) / _speedPoint, kShortestFlightSeconds));
  }
  // Without a slot or a key there is no target, so no flight starts and no notice comes.
  if (transformKey.empty()) return 0;

  if (const auto home = _objectTransform->GetParent<ObjectTransform_Position>(transformKey))
    _transform->SetParent(home);
  const Pose target = Remembered(transformKey);
  // At speed 2 with a limit of 0.33, a distance of 0.4 takes 0.2 seconds, and a distance of 2 is
  // cut from 1 second to 0.33. A distance of 0.1 is within the snap range and takes 0, though both
  // notices still come.
  const float seconds = DistanceTo(target) <= kSnapDistance ? 0 : DistanceTo(target) / _speedKey;
  return FlyTo(target, _speedKeyMax < 0 ? seconds : std::min(seconds, _speedKeyMax));
}

// `speed` must be above zero, as the distance is divided by it.
void Common_ItemAnim::Play(Ref<Node> parent, Vec3 pos, float scale, float angle, float speed) {
  if (parent) _transform->SetParent(parent);
  const Pose target{pos, angle, {scale, scale}};
  FlyTo(target, DistanceTo(target) / speed);
}

void Common_ItemAnim::Stop() { _flight.Stop(); }

void Common_ItemAnim::OnTouchDown() {
  // The parent comes first, since the local scale set next counts relative to it.
  _transform->SetParent(&GameMainClass::instance->GetNode());
  _transformScale->SetLocalScale(1);
  _transformRotation->SetAngle(0);
}

Common_ItemAnim::Pose Common_ItemAnim::Present() const {
  return {_isLocal ? _transformPosition->LocalPosition() : _transformPosition->Position(),
          _isLocal ? _transformRotation->LocalAngle() : _transformRotation->Angle(),
          _transformScale->LocalScale()};
}

Common_ItemAnim::Pose Common_ItemAnim::Remembered(const std::string& key) const {
  const auto value = [&](const Ref<ObjectTransform_Plugin>& keeper) {
    return _isLocal ? keeper->GetLocal(key) : keeper->Get(key);
  };
  return {value(_objectTransform->GetPlugin<ObjectTransform_Position>()),
          value(_objectTransform->GetPlugin<ObjectTransform_Rotation>()).z,
          value(_objectTransform->GetPlugin<ObjectTransform_Scale>())};
}

void Common_ItemAnim::Place(Vec3 position) const {
  _isLocal ? _transformPosition->SetLocalPosition(position) : _transformPosition->SetPosition(position);
}

float Common_ItemAnim::FlyTo(const Pose& target, float seconds) {
  RestartRoutine(_flight, Fly(Present(), target, seconds));
  return seconds;
}

// The poses are taken by value because the coroutine outlives the call that made them.
Routine Common_ItemAnim::Fly(Pose from, Pose to, float seconds) {
  const Curve height = HeightCurve(from.position.y, to.position.y, _ph);
  _landed = false;
  _point ? OnItemAnim_PointStart() : OnItemAnim_BackStart();

  float elapsed = 0;
  // The body runs before the test, so a flight of 0 seconds still gets one pass, with `u` at 1 and
  // no division by zero.
  do {
    elapsed += Time::Delta();
    const float u = seconds > 0 ? Clamp01(elapsed / seconds) : 1;
    Place({Lerp(from.position.x, to.position.x, u), height.Evaluate(u),
           u < _zChange ? from.position.z : to.position.z});
    const float angle = LerpAngle(from.angle, to.angle, u);
    _isLocal ? _transformRotation->SetLocalAngle(angle) : _transformRotation->SetAngle(angle);
    _transformScale->SetLocalScale(Lerp(from.scale, to.scale, u));
    co_await NextFrame();
  } while (elapsed < seconds);

  // A frame has gone by since the last pass, so the end position is set once more before the
  // arrival is told.
  Place(to.position);
  // Comes before the notice, so that a handler asking `AnimaState` hears `stop` although the
  // routine is still running.
  _landed = true;
  _point ? OnItemAnim_PointComplete() : OnItemAnim_BackComplete();
}
