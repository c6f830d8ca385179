/*
 * Keeps the records of the fingers on one touchable object and turns touches into events, helper
 * calls and movement. SetTouchPosition writes a finger's record, and the press, stay and release
 * handlers look it up again by finger id, so the record has to be written before the event is
 * raised. Those handlers feed the swipe and lifter helpers first, then tell the receiver, then the
 * subscribers. A drag takes two steps: GetMovePosition only works out the new place, and
 * UpdateMovePosition goes there.
 */
#include "game/framework/touch/touch_object.h"

#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/touch/touch_controller.h"

REGISTER_COMPONENT(TouchObject, Component, _spritesRenderer, _spriteRenderer, _collider2D, _sizeGetter,
                   _colliders2D, _sizesGetter, _touchRegType, _padding, _minSize, _touchWorkType,
                   _workSpriteRenderer, _workCollider2D, _workSizeGetter, _workSpritesRenderer,
                   _workColliders2D, _workSizesGetter, _touchNotWorkType, _notWorkSpriteRenderer,
                   _notWorkCollider2D, _notWorkSizeGetter, _notWorkSpritesRenderer, _notWorkColliders2D,
                   _notWorkSizesGetter, _transform, _objectEventReceiver, _touchObjectTag, _cameraUsingType,
                   _cameraCustom, _isCanMove, _moveCoordUsing, _moveTransform, _moveZOrder, _lifter,
                   _velocity, _swipe);

namespace {

// Goes through the receivers one by one and looks up by type only those that are null, so a
// receiver set beforehand is kept.
template <class... Receiver>
void FindMissing(const Node& node, Ref<Receiver>&... receivers) {
  ((receivers = receivers ? receivers : node.GetComponent<Receiver>()), ...);
}

}  // namespace

void TouchObject::Init() {
  if (_objectEventReceiver) {
    FindMissing(*_objectEventReceiver, _eventReceiverDown, _eventReceiverUp, _eventReceiverUpdate,
                _eventReceiverSwipe, _eventReceiverLifter);
  }
  // OnTouch_EventDown makes this same binding if it finds it empty, so change both together.
  if (_lifter) _lifter->OnLifter_PositionUpdate = {this, &TouchObject::OnLifter_PositionUpdate};
  if (_swipe) _swipe->OnSwipe_Swipe = {this, &TouchObject::OnSwipe_Swipe};
}

void TouchObject::SetTouchable(bool flag) {
  if (flag) {
    TouchController::instance->AddObject(this);
    return;
  }
  // The controller may have gone first, when the whole scene is being taken down.
  if (TouchController::instance) TouchController::instance->RemoveObject(this);
  // Drops the records themselves, while SetTouchEnd only marks them as released. After this
  // GetTouchStruct finds nothing, even for fingers that have let go.
  _touchesStruct = {};
}

// The controller is tested for null first because the terms after it read through it.
bool TouchObject::IsTouchable() const {
  const auto& controller = TouchController::instance;
  return controller && controller->IsActiveAndEnabled() && controller->_isWatchEnable &&
         controller->CheckObject(this) && !_isLockToCheck && GetNode().IsActiveInHierarchy();
}

void TouchObject::SetLockToCheck(bool flag) {
  _isLockToCheck = flag;
  SetTouchEnd();
}

Ref<Camera> TouchObject::GetWatchCamera() const {
  if (_cameraUsingType == CAMERA_USING_TYPE::Custom) return _cameraCustom;
  const CameraController& cameras = *CameraController::instance;
  return _cameraUsingType == CAMERA_USING_TYPE::UI ? cameras._cameraUI : cameras._cameraMain;
}

// The start position is written at Began only, so it stays put during the drag: an object pressed
// at x 2 and dragged to x 5 still has 2 there.
std::shared_ptr<TouchStruct> TouchObject::SetTouchPosition(Vec2 screenPos, int fingerID, TouchPhase phase) {
  const Camera& camera = *GetWatchCamera();
  const auto record = _touchesStruct.Update({fingerID, screenPos, phase}, camera);
  if (phase == TouchPhase::Began) record->startPositionStruct.SetWorldPos(MoveTransform().Position(), camera);
  return record;
}

std::shared_ptr<TouchStruct> TouchObject::GetTouchStruct(int fingerID, bool onlyTouches) const {
  return _touchesStruct.Find(fingerID, onlyTouches);
}

std::vector<int> TouchObject::GetTouchesFingerID() const {
  std::vector<int> fingers;
  for (const auto& record : _touchesStruct) {
    if (record->isTouches) fingers.push_back(record->fingerID);
  }
  return fingers;
}

// Looks among released fingers too; for an unknown finger or one that has let go already, nothing
// changes.
void TouchObject::SetTouchEnd(int fingerID) {
  if (const auto record = GetTouchStruct(fingerID, false)) record->isTouches = false;
}

void TouchObject::SetTouchEnd() {
  for (const auto& record : _touchesStruct) record->isTouches = false;
}

// The named finger's record is left as it is, so a finger that has let go does not hold again.
void TouchObject::SetTouchEndExcept(int fingerID) {
  for (const auto& record : _touchesStruct) {
    if (record->fingerID != fingerID) record->isTouches = false;
  }
}

// The argument is worked out before the call, so handlers already see the object as not held.
void TouchObject::SetTouchUpUniversalManual() { OnTouch_EventUpUniversal(TakeFromFingers()); }

void TouchObject::SetTouchUpOutsideManual() { OnTouch_EventUpOutside(TakeFromFingers()); }

// The ids are gathered before SetTouchEnd, since afterwards none would count as holding. The
// touches carry no real position, only the id and Ended, so a handler that needs the place must
// take it from the finger's record. The lift is taken back here because the outside release has no
// end action of its own.
Touches TouchObject::TakeFromFingers() {
  Touches touches;
  for (const int finger : GetTouchesFingerID()) touches.push_back({finger, {}, TouchPhase::Ended});
  SetTouchEnd();
  DropLift();
  return touches;
}

// The object's position is taken into the chosen coordinates, shifted there and taken back,
// because a shift converted alone as if it were a point would pick up the camera's offset. In
// world coordinates, (2, 3) with a shift of (0.5, -1) gives (2.5, 2). Without a shift only the
// depth changes.
Vec3 TouchObject::GetMovePosition(const std::optional<PositionStruct>& shiftStruct) const {
  const Vec2 position = MoveTransform().Position();
  if (!shiftStruct) return {position, _moveZOrder};

  const Camera& camera = *GetWatchCamera();
  const Vec2 shift = shiftStruct->GetPos(_moveCoordUsing);
  switch (_moveCoordUsing) {
    case COORDINATE_USING_TYPE::viewportPoint:
      return {camera.ViewportToWorld(camera.WorldToViewport(position) + shift), _moveZOrder};
    case COORDINATE_USING_TYPE::screenPoint:
      return {camera.ScreenToWorld(camera.WorldToScreen(position) + shift), _moveZOrder};
    case COORDINATE_USING_TYPE::worldPoint:
      break;
  }
  return {position + shift, _moveZOrder};
}

void TouchObject::UpdateMovePosition(Vec3 newWorldPos) {
  // The shift is measured against the old place, so this must come before the move; afterwards it
  // would be zero.
  if (_velocity) _velocity->AddShift(newWorldPos - MoveTransform().Position());
  MoveTransform().SetPosition(newWorldPos);
}

// Needs at least one touch, as at(0) throws on an empty list. Without a held record the swipe and
// lifter are left out, but the receiver and subscribers are still told.
void TouchObject::OnTouch_EventDown(const Touches& touches) {
  // A screen-wide receiver, which hears of the press first, may have taken the finger away.
  const auto record = GetTouchStruct(touches.at(0).fingerId, true);
  if (_swipe && record) _swipe->OnTouch_Down(record->touchDownPositionStruct);
  if (_isCanMove && _lifter && record) {
    auto& report = _lifter->OnLifter_PositionUpdate;
    if (!report) report = {this, &TouchObject::OnLifter_PositionUpdate};
    _lifter->OnTouch_Down(record->curPositionStruct.worldPos);
  }
  // Speed gathered in an earlier drag must not carry over into this one.
  if (_isCanMove && _velocity) _velocity->ClearShift();

  if (_eventReceiverDown) _eventReceiverDown->OnTouch_Down(this, touches);
  OnTouchObject_TouchDown(this, touches);
}

void TouchObject::OnTouch_EventUp(const Touches& touches) {
  if (_eventReceiverUp) _eventReceiverUp->OnTouch_Up(this, touches);
  OnTouchObject_TouchUp(this, touches);
}

void TouchObject::OnTouch_EventUpOutside(const Touches& touches) {
  if (_eventReceiverUp) _eventReceiverUp->OnTouch_UpOutside(this, touches);
  OnTouchObject_TouchUpOutside(this, touches);
}

// The end action comes first, so the swipe has been closed and a movable object has come down from
// its lift before anyone hears of the release.
void TouchObject::OnTouch_EventUpUniversal(const Touches& touches) {
  OnTouch_EndAction(touches);
  if (_eventReceiverUp) _eventReceiverUp->OnTouch_UpUniversal(this, touches);
  OnTouchObject_TouchUpUniversal(this, touches);
}

void TouchObject::OnTouch_EndAction(const Touches& touches) {
  if (_swipe && !touches.empty()) {
    // The finger may have been marked as released by now, so the record is looked up whether it
    // holds or not. An empty list, as from a manual release with nothing held, skips the swipe but
    // not the lift.
    if (const auto record = GetTouchStruct(touches.front().fingerId, false)) {
      _swipe->OnTouch_Up(record->curPositionStruct);
    }
  }
  if (_isCanMove) DropLift();
}

// The lifter's answer is added to the place the object had before the call: at y 2 with an answer
// of -0.5 it ends at y 1.5.
void TouchObject::DropLift() {
  if (!_lifter) return;
  const Vec3 position = MoveTransform().Position();
  MoveTransform().SetPosition(position + _lifter->OnTouch_Up());
}

void TouchObject::OnTouch_EventMove_DownUpdate(const Touches& touches) {
  if (_eventReceiverUpdate) _eventReceiverUpdate->OnTouch_DownMove_Update(this, touches);
  OnTouchObject_DownMove_Update(this, touches);
}

void TouchObject::OnTouch_EventDown_StayUpdate(const Touches& touches) {
  const auto record = GetTouchStruct(touches.at(0).fingerId, true);
  if (_swipe && record) _swipe->OnTouch_Update(record->curPositionStruct);
  if (_eventReceiverUpdate) _eventReceiverUpdate->OnTouch_DownStay_Update(this, touches);
  OnTouchObject_DownStay_Update(this, touches);
}

// Lets the receiver replace the place a drag leads to; nothing is moved here.
Vec3 TouchObject::OnTouch_EventDownPosition(Vec3 newWorldPos) {
  return _eventReceiverUpdate ? _eventReceiverUpdate->OnTouch_DownPosition(this, newWorldPos) : newWorldPos;
}

// Lifter and swipe reports go to the receiver alone; there is no subscriber event for them.
void TouchObject::OnLifter_PositionUpdate(Vec2 shift) {
  if (_eventReceiverLifter) _eventReceiverLifter->OnTouch_LifterUpdate(this, shift);
}

void TouchObject::OnSwipe_Swipe(TouchObject_Swipe::SWIPE_DIRECTION direction) {
  if (_eventReceiverSwipe) _eventReceiverSwipe->OnTouch_Swipe(this, direction);
}
