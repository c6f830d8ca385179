/*
 * Animates a node's position, angle or scale from where it is now to a target. In each plugin
 * `calc` fixes `_from` and `_to`, and `onOAPPlugin_Update` then writes the eased value for a given
 * `t`, so `calc` has to run first. `getTime` turns a speed into a duration, and runs `Calc` itself
 * to know the distance. The flag `_isLocal` has to mean the same in both steps, since it picks the
 * space in which the ends are measured and the result is written.
 */
#include "game/framework/animation/pose_plugins.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(ObjectAnimation_Move, ObjectAnimation_Plugin, _transform, _easeType, _easeTypeX,
                   _easeTypeY, _isLocal);
REGISTER_COMPONENT(ObjectAnimation_Position, ObjectAnimation_Move, _magrinType, _magrinSide, _offset,
                   _objectPosition);
REGISTER_COMPONENT(ObjectAnimation_Position2, ObjectAnimation_Move, _magrinTypes, _magrinSides, _offset,
                   _objectPosition);
REGISTER_COMPONENT(ObjectAnimation_PositionShift, ObjectAnimation_Move, _offset);
REGISTER_COMPONENT(ObjectAnimation_PositionXY, ObjectAnimation_Move, _xy);
REGISTER_COMPONENT(ObjectAnimation_Rotation, ObjectAnimation_Plugin, _angle, _easeType, _isLocal, _transform);
REGISTER_COMPONENT(ObjectAnimation_Scale, ObjectAnimation_Plugin, _scale, _easeType, _transform);
REGISTER_COMPONENT(ObjectAnimation_Transform, ObjectAnimation_Plugin, _point, _transform, _easeType,
                   _easeTypeX, _easeTypeY, _easeTypeZ, _useX, _useY, _useZ, _isLocal);
REGISTER_COMPONENT(ObjectAnimation_TransformPosition, ObjectAnimation_Transform);
REGISTER_COMPONENT(ObjectAnimation_TransformRotation, ObjectAnimation_Transform);
REGISTER_COMPONENT(ObjectAnimation_TransformScale, ObjectAnimation_Transform);

namespace {

using EaseFunction::GetValue;
using MARGIN_TYPE = ObjectPosition::MARGIN_TYPE;

// `Calc` comes first, since the ends may be left from an earlier run. From (0, 0) to (3, 4) at
// speed 10 takes 0.5. The speed must not be 0.
float TimeToCover(ObjectAnimation_Plugin& plugin, float speed) {
  plugin.Calc();
  return Distance(plugin.From(), plugin.To()) / speed;
}

/// Angles are kept in z.
float TimeToTurn(ObjectAnimation_Plugin& plugin, float speed) {
  plugin.Calc();
  return std::abs(plugin.To().z - plugin.From().z) / speed;
}

void Turn(Node& node, float degrees, bool isLocal) {
  isLocal ? node.SetLocalAngle(degrees) : node.SetAngle(degrees);
}

// Lets a shorter list repeat its last entry: index 2 in a list of two gives entry 1. In an empty
// list `size() - 1` wraps round to the largest value, so `at` throws.
template <class T>
T AtOrLast(const std::vector<T>& list, std::size_t index) {
  return list.at(std::min(index, list.size() - 1));
}

}  // namespace

void ObjectAnimation_Move::onWired() {
  if (!_transform) _transform = &Subject();
  // The shared ease overrides both axes, and is emptied so that wiring again would not overwrite
  // them a second time.
  if (const auto both = std::exchange(_easeType, {})) _easeTypeX = _easeTypeY = *both;
}

void ObjectAnimation_Move::AimAt(Vec3 worldTarget) {
  // A node without a parent has the same local and world position, so the world values serve for
  // it in either mode.
  const Ref<Node> space = _isLocal ? _transform->Parent() : nullptr;
  _from = space ? _transform->LocalPosition() : _transform->Position();
  _to = space ? space->ToLocal(worldTarget) : worldTarget;
}

void ObjectAnimation_Move::onOAPPlugin_Update(float t) {
  const Vec2 position{GetValue(_easeTypeX, _from.x, _to.x, t), GetValue(_easeTypeY, _from.y, _to.y, t)};
  _isLocal ? _transform->SetLocalPosition(position) : _transform->SetPosition(position);
}

float ObjectAnimation_Move::getTime(float speed) { return TimeToCover(*this, speed); }

void ObjectAnimation_Position::onWired() {
  ObjectAnimation_Move::onWired();
  // With no margin asked for, an anchor would swallow the offset.
  if (!_objectPosition && _magrinType != MARGIN_TYPE::None) {
    _objectPosition = _transform->GetComponent<ObjectPosition>();
  }
}

void ObjectAnimation_Position::init() {
  // Kept apart from the present position so that replays with the `Init` margin do not drift: from
  // 5 with an offset of 2, each run aims at 7, not at 7 and then 9.
  _initPos = _transform->Position();
  if (_objectPosition) _objectPosition->Init();
}

void ObjectAnimation_Position::calc() {
  const Vec3 position = _transform->Position();
  if (_objectPosition) {
    AimAt(_objectPosition->GetPos(_magrinType, _magrinSide, position, _offset));
  } else {
    AimAt((_magrinType == MARGIN_TYPE::Init ? _initPos : position) + _offset);
  }
}

void ObjectAnimation_Position2::onWired() {
  ObjectAnimation_Move::onWired();
  if (!_objectPosition) _objectPosition = _transform->GetComponent<ObjectPosition>();
}

void ObjectAnimation_Position2::init() {
  if (_objectPosition) _objectPosition->Init();
}

void ObjectAnimation_Position2::calc() {
  Vec3 target = _transform->Position();
  for (std::size_t i = 0; i < std::max(_magrinTypes.size(), _magrinSides.size()); ++i) {
    // Each step starts from the target of the one before, and `_offset` is handed to every step.
    // With two types and one side, that side serves both steps.
    target = _objectPosition->GetPos(AtOrLast(_magrinTypes, i), AtOrLast(_magrinSides, i), target, _offset);
  }
  AimAt(target);
}

void ObjectAnimation_PositionShift::init() {
  _initPos = _transform->Position();
  _initLocalPos = _transform->LocalPosition();
}

void ObjectAnimation_PositionShift::calc() {
  _from = _isLocal ? _transform->LocalPosition() : _transform->Position();
  // Measured from the start noted in `init`, so repeated runs end at the same place. In local mode
  // the offset is in the parent's units, with no conversion.
  _to = (_isLocal ? _initLocalPos : _initPos) + _offset;
}

void ObjectAnimation_Rotation::onWired() {
  if (!_transform) _transform = &Subject();
}

void ObjectAnimation_Rotation::calc() {
  _from.z = _isLocal ? _transform->LocalAngle() : _transform->Angle();
  // Taken as it stands, not as the shortest turn: from 350 to 10 goes back through 340 degrees.
  _to.z = _angle;
}

void ObjectAnimation_Rotation::onOAPPlugin_Update(float t) {
  Turn(*_transform, GetValue(_easeType, _from.z, _to.z, t), _isLocal);
}

float ObjectAnimation_Rotation::getTime(float speed) { return TimeToTurn(*this, speed); }

void ObjectAnimation_Scale::onWired() {
  if (!_transform) _transform = &Subject();
}

void ObjectAnimation_Scale::calc() {
  // An equal z at both ends keeps it out of the distance that `getTime` measures.
  _from = {_transform->LocalScale(), 0};
  _to = {_scale, 0};
}

void ObjectAnimation_Scale::onOAPPlugin_Update(float t) {
  _transform->SetLocalScale({GetValue(_easeType, _from.x, _to.x, t), GetValue(_easeType, _from.y, _to.y, t)});
}

float ObjectAnimation_Scale::getTime(float speed) { return TimeToCover(*this, speed); }

void ObjectAnimation_Transform::onWired() {
  if (!_transform) _transform = &Subject();
  DefaultToOwn(_point);
  if (const auto all = std::exchange(_easeType, {})) _easeTypeX = _easeTypeY = _easeTypeZ = *all;
}

void ObjectAnimation_Transform::setParams(const Params& params) {
  // A parameter that is not given leaves the wired reference in place.
  _transform = params.transform.value_or(_transform);
  _point = params.point.value_or(_point);
}

Vec3 ObjectAnimation_Transform::Eased(float t) const {
  return {GetValue(_easeTypeX, _from.x, _to.x, t), GetValue(_easeTypeY, _from.y, _to.y, t),
          GetValue(_easeTypeZ, _from.z, _to.z, t)};
}

// Under `_point` the target is simply the local origin, and the node follows if the point moves.
// Callers have to join before they read `_from`, as the local values depend on the parent.
// `getTime` gets here through `Calc`, so merely asking for a duration already changes the parent.
bool ObjectAnimation_Transform::JoinPoint() {
  if (!_isLocal || !_transform->Parent()) return false;
  _transform->SetParent(_point);
  return true;
}

void ObjectAnimation_TransformPosition::calc() {
  const bool joined = JoinPoint();
  _from = joined ? _transform->LocalPosition() : _transform->Position();
  _to = joined ? Vec3() : _point->Position();
}

Vec3 ObjectAnimation_TransformPosition::GetPos(float t) const {
  // Read afresh at each step, so an axis that is switched off stays free for something else to
  // move.
  const Vec3 present = _isLocal ? _transform->LocalPosition() : _transform->Position();
  const Vec3 eased = Eased(t);
  return {_useX ? eased.x : present.x, _useY ? eased.y : present.y, _useZ ? eased.z : present.z};
}

void ObjectAnimation_TransformPosition::onOAPPlugin_Update(float t) {
  _isLocal ? _transform->SetLocalPosition(GetPos(t)) : _transform->SetPosition(GetPos(t));
}

float ObjectAnimation_TransformPosition::getTime(float speed) { return TimeToCover(*this, speed); }

void ObjectAnimation_TransformRotation::calc() {
  const bool joined = JoinPoint();
  _to.z = joined ? 0 : _point->Angle();
  // Restates the present angle relative to the target so that the turn takes the short way: from
  // 350 to 10, `_from` becomes -10 and the node turns 20 degrees, not 340.
  _from.z = _to.z + DeltaAngle(_to.z, joined ? _transform->LocalAngle() : _transform->Angle());
}

void ObjectAnimation_TransformRotation::onOAPPlugin_Update(float t) {
  Turn(*_transform, Eased(t).z, _isLocal);
}

float ObjectAnimation_TransformRotation::getTime(float speed) { return TimeToTurn(*this, speed); }

void ObjectAnimation_TransformScale::calc() {
  if (_isLocal) {
    _transform->SetParent(_point);
    _from = {_transform->LocalScale(), 1};
    _to = {1, 1, 1};
    return;
  }
  _from = {_transform->Scale(), 1};
  _to = {_point->Scale(), 1};
  // Taken from the parent, since a node that pops up from nothing has a local scale of 0.
  const Vec2 inherited = _transform->Parent() ? _transform->Parent()->Scale() : Vec2{1, 1};
  // World scales are divided by this before they are written as local ones: a world scale of 3
  // under a parent of 2 needs 1.5. A 0 becomes 1 to avoid dividing by zero. It is measured once
  // here, so later scaling of the parent is not made up for.
  _lossyKoeff = {inherited.x == 0 ? 1 : inherited.x, inherited.y == 0 ? 1 : inherited.y};
}

void ObjectAnimation_TransformScale::onOAPPlugin_Update(float t) {
  const Vec2 scale = Eased(t);
  _transform->SetLocalScale(_isLocal ? scale : scale / _lossyKoeff);
}

float ObjectAnimation_TransformScale::getTime(float speed) { return TimeToCover(*this, speed); }
