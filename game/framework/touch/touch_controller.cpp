/*
 * Watches the registered touch objects and turns the touches of a frame into presses, drags and
 * releases. onFrame splits the input by phase: OnTouch_Began finds and sorts the objects hit,
 * OnTouch_Moved drags those that hold a finger, and OnTouch_Ended lets them go, with the event
 * receivers told alongside the objects. The finger records kept by the objects carry a hold from
 * one phase to the next, while two tables of the controller follow the same fingers through the
 * main and the UI camera. Resets and manual releases build lifts of their own and send them
 * through OnTouch_Ended.
 */
#include "game/framework/touch/touch_controller.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/render/artwork.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/camera/camera_controller.h"

REGISTER_COMPONENT(TouchController, Component, _isUseMultitouch, _objectSort, _velocity);

namespace {

const Camera& CameraMain() { return *CameraController::instance->_cameraMain; }
const Camera& CameraUI() { return *CameraController::instance->_cameraUI; }

bool HasTag(const Ref<TouchObject>& object, TOUCH_OBJECT_TAG tag) {
  return object && (tag == TOUCH_OBJECT_TAG::all || object->_touchObjectTag == tag);
}

bool IsUnlocked(const Ref<TouchObject>& object) { return object && !object->IsLockToCheck(); }

/// Those of the touches that the object holds and may hear of.
Touches HeldBy(const Ref<TouchObject>& object, const Touches& touches) {
  Touches held;
  // A null or locked object gives an empty list, so the callers need no check of their own.
  if (!IsUnlocked(object)) return held;
  std::ranges::copy_if(touches, std::back_inserter(held), [&](const Touch& touch) {
    return object->GetTouchStruct(touch.fingerId, true) != nullptr;
  });
  return held;
}

/// Objects are gone through one by one, so an object that is in the list already is its last.
void Append(TouchedObjects& list, const Ref<TouchObject>& object, const Touch& touch) {
  if (list.empty() || list.back().touchObject != object) list.push_back({object, {}});
  list.back().touches.push_back(touch);
}

int CountOf(const TouchedObjects& list) { return static_cast<int>(list.size()); }

Touch LiftOf(const TouchStruct& record) {
  return {record.fingerID, record.curPositionStruct.screenPos, TouchPhase::Ended};
}

/// An object that two fingers hold moves by the mean of their shifts.
void Follow(TouchObject& object, const Touches& touches) {
  std::vector<PositionStruct> shifts;
  for (const Touch& touch : touches) {
    // The records are brought up to date even for an object that cannot move; only the moving
    // below is skipped for it.
    shifts.push_back(object.SetTouchPosition(touch.position, touch.fingerId, TouchPhase::Moved)->Shift());
  }
  if (!object._isCanMove) return;
  PositionStruct shift;
  // Fingers shifting by 0.2 and 0.4 move the object by 0.3. Their sum, 0.6, would make it outrun
  // both.
  shift.SetAverage(shifts);
  object.UpdateMovePosition(object.OnTouch_EventDownPosition(object.GetMovePosition(shift)));
}

}  // namespace

// Goes through a copy of the list, so a handler may add or remove receivers during a notice. The
// entries are shared with the original list: a receiver disabled by an earlier handler is skipped,
// while one just removed is still told this once.
template <class Notice, class... Args>
void TouchController::TellReceivers(Notice notice, const Args&... args) const {
  for (const auto& entry : std::vector(_eventStruct)) {
    if (entry->isReceiveEnable && entry->eventReceiver) ((*entry->eventReceiver).*notice)(args...);
  }
}

void TouchController::Init() {
  instance = this;
  SetActive(true);
}

// Adding an object again keeps its single entry but repeats Init and the lock check. A new object
// goes to the end of the list, and that order decides ties between overlapping objects.
void TouchController::AddObject(Ref<TouchObject> obj) {
  if (!obj) return;
  obj->Init();
  // _lockTag keeps the tags locked by LockWatchObject, so an object that is registered during a
  // lock starts out locked.
  if (std::ranges::any_of(_lockTag, [&](TOUCH_OBJECT_TAG tag) { return HasTag(obj, tag); })) {
    obj->SetLockToCheck(true);
  }
  if (CheckObject(obj.Get())) return;
  MeasureInkOfOverlaps(*obj);
  _watchTouchObject.push_back(obj);
}

// Ink is compared only when several drawings compete for one finger, so only drawings whose touch
// bounds overlap are measured. Grounds are left out, as are objects watched by another camera,
// whose world positions cannot be compared with these.
void TouchController::MeasureInkOfOverlaps(const TouchObject& obj) const {
  const auto measure = [](const TouchObject& object) {
    for (const auto& picture : object.GetPictures()) {
      if (picture->IsOutlined()) Artwork::MeasureInkAhead(picture->sprite.Art());
    }
  };
  const auto bounds = obj.GetTouchBounds();
  if (!bounds || obj.IsGround()) return;
  bool overlaps = false;
  for (const auto& other : _watchTouchObject) {
    if (!other || other.Get() == &obj || other->GetWatchCamera() != obj.GetWatchCamera() || other->IsGround())
      continue;
    const auto otherBounds = other->GetTouchBounds();
    if (!otherBounds || !otherBounds->Overlaps(*bounds)) continue;
    measure(*other);
    overlaps = true;
  }
  // Measured once at the end, however many neighbours it overlaps.
  if (overlaps) measure(obj);
}

void TouchController::RemoveObject(Ref<TouchObject> obj) { std::erase(_watchTouchObject, obj); }

void TouchController::RemoveObjects(TOUCH_OBJECT_TAG objectTag) {
  // Null references are dropped along with the tagged objects.
  std::erase_if(_watchTouchObject,
                [objectTag](const auto& object) { return !object || HasTag(object, objectTag); });
}

bool TouchController::CheckObject(const TouchObject* obj) const {
  return obj && std::ranges::any_of(_watchTouchObject, [obj](const auto& object) { return object == obj; });
}

// The hold is handed to the object directly, with no hit test, no sorting and no notice to the
// receivers in _eventStruct. The object is moved under the first touch before its touches are
// recorded, and hears of the press last.
void TouchController::AddObjectWithTouch(Ref<TouchObject> obj, Touches touches, bool issetpos) {
  if (!obj || touches.empty()) return;
  if (issetpos) obj->MoveTransform().SetPosition(CameraMain().ScreenToWorld(touches.front().position));
  AddObject(obj);
  for (const Touch& touch : touches) obj->SetTouchPosition(touch.position, touch.fingerId, TouchPhase::Began);
  obj->OnTouch_EventDown(touches);
}

void TouchController::AddObjectWithTouch(Ref<TouchObject> obj, Vec2 screenPos, int fingerId, bool issetpos) {
  AddObjectWithTouch(obj, {{fingerId, screenPos, TouchPhase::Began}}, issetpos);
}

std::shared_ptr<TouchController::TouchController_EventStruct> TouchController::GetEventStruct(
    Ref<ITouchController> e) const {
  const auto entry = std::ranges::find(_eventStruct, e, &TouchController_EventStruct::eventReceiver);
  return entry == _eventStruct.end() ? nullptr : *entry;
}

void TouchController::AddEventReceiver(Ref<ITouchController> e) {
  // Entries whose receiver is gone are cleared out whenever a new one is added.
  std::erase_if(_eventStruct, [](const auto& entry) { return !entry->eventReceiver; });
  if (!GetEventStruct(e)) _eventStruct.push_back(std::make_shared<TouchController_EventStruct>(e));
}

void TouchController::RemoveEventReceiver(Ref<ITouchController> e) {
  // An unknown receiver gives a null pointer here. No entry of the list is null, so nothing is
  // erased.
  std::erase(_eventStruct, GetEventStruct(e));
}

void TouchController::EnableEventReceiver(Ref<ITouchController> e, bool flag) {
  if (const auto entry = GetEventStruct(e)) entry->isReceiveEnable = flag;
}

// Changes two things: the list of tags that AddObject checks for objects still to come, and the
// flag on the objects watched now.
void TouchController::LockWatchObject(TOUCH_OBJECT_TAG objectTag, bool flag) {
  using enum TOUCH_OBJECT_TAG;
  if (flag && objectTag == all) {
    _lockTag.insert(_lockTag.end(), {def, popup, ui, levelcomplete});
  } else if (flag) {
    _lockTag.push_back(objectTag);
  } else if (objectTag == all) {
    _lockTag.clear();
  } else if (const auto lock = std::ranges::find(_lockTag, objectTag); lock != _lockTag.end()) {
    _lockTag.erase(lock);
  }
  for (const auto& object : _watchTouchObject) {
    if (HasTag(object, objectTag)) object->SetLockToCheck(flag);
  }
}

void TouchController::TouchesResetAll(Ref<TouchObject> objectExcept) {
  // The lifts are collected first and sent together, because OnTouch_Ended runs handlers that may
  // change the watched list.
  Touches lifts;
  for (const auto& object : _watchTouchObject) {
    if (!object || object == objectExcept) continue;
    for (const int finger : object->GetTouchesFingerID()) {
      // Several objects may hold the same finger, yet it must be lifted only once.
      if (std::ranges::count(lifts, finger, &Touch::fingerId) == 0) {
        lifts.push_back(LiftOf(*object->GetTouchStruct(finger, true)));
      }
    }
  }
  // SetSimpleScreenTouchPos reads the first touch, so OnTouch_Ended must not be given an empty
  // list.
  if (!lifts.empty()) OnTouch_Ended(lifts);
}

// Lifts only the first finger of the object, at its last known position. The lift goes through
// OnTouch_Ended, so other unlocked objects that hold this finger let go as well. The record is
// fetched beforehand, while the finger still counts as held; the result is null if nothing was
// held.
std::shared_ptr<TouchStruct> TouchController::TouchObjectUp_Manual(Ref<TouchObject> obj) {
  if (!obj->IsHeld()) return nullptr;
  const auto record = obj->GetTouchStruct(obj->GetTouchesFingerID().front(), true);
  OnTouch_Ended({LiftOf(*record)});
  return record;
}

void TouchController::TouchObjectDown_Manual(Ref<TouchObject> obj, int fingerId, Vec2 screenPos) {
  if (obj->GetTouchStruct(fingerId, false)) OnTouch_Began({{fingerId, screenPos, TouchPhase::Began}});
}

int TouchController::GetTouchesCount() const {
  // A finger lifted in this frame is still listed by Input with the phase Ended, so it has to be
  // left out.
  const auto isDown = [](const Touch& touch) { return touch.phase != TouchPhase::Ended; };
  return static_cast<int>(std::ranges::count_if(Input::Touches(), isDown));
}

std::shared_ptr<TouchStruct> TouchController::GetSimpleTouchStruct(int fingerID) const {
  return _simpleTouchStructMAIN.Find(fingerID, false);
}

PositionStruct TouchController::GetSimpleUpdatPositionShift(const Touches& touches) const {
  std::vector<PositionStruct> shifts;
  for (const Touch& touch : touches) {
    // A finger without a record is left out instead of counting as zero. If one finger has shifted
    // by 0.4 and another is unknown, the mean is 0.4, not 0.2.
    if (const auto record = _simpleTouchStructGUI.Find(touch.fingerId, false)) {
      shifts.emplace_back(record->prevPositionStruct).SetDiff(record->curPositionStruct);
    }
  }
  PositionStruct mean;
  mean.SetAverage(shifts);
  return mean;
}

std::vector<Ref<TouchObject>> TouchController::GetTouchesObjects(const std::vector<int>& fingers) const {
  std::vector<Ref<TouchObject>> holders;
  for (const int finger : fingers) {
    // The search runs once for each finger, so an object held by two of them is listed twice.
    std::ranges::copy_if(_watchTouchObject, std::back_inserter(holders), [finger](const auto& object) {
      return object && object->GetTouchStruct(finger, true);
    });
  }
  return holders;
}

std::vector<Ref<TouchObject>> TouchController::GetTouchesObjects(const Touches& touches) const {
  std::vector<int> fingers(touches.size());
  std::ranges::transform(touches, fingers.begin(), &Touch::fingerId);
  return GetTouchesObjects(fingers);
}

int TouchController::GetTouchObjectsCount() const {
  const auto isHeld = [](const auto& object) { return IsUnlocked(object) && object->IsHeld(); };
  return static_cast<int>(std::ranges::count_if(_watchTouchObject, isHeld));
}

int TouchController::GetMovingObjectCount() const {
  const auto isDragged = [](const auto& object) {
    return IsUnlocked(object) && object->IsHeld() && object->_isCanMove;
  };
  return static_cast<int>(std::ranges::count_if(_watchTouchObject, isDragged));
}

void TouchController::onFrame() {
  if (!_isWatchEnable) return;
  // All three lists are read before a handler runs. Presses are dealt with before drags, and drags
  // before releases. An empty phase is skipped, since the handlers need at least one touch.
  const Touches began = GetTouches(TouchPhase::Began);
  const Touches moved = GetTouches(TouchPhase::Moved);
  const Touches ended = GetTouches(TouchPhase::Ended);
  if (!began.empty()) OnTouch_Began(began);
  if (!moved.empty()) OnTouch_Moved(moved);
  if (!ended.empty()) OnTouch_Ended(ended);
}

void TouchController::onFocusChanged(bool hasFocus) {
  // Held objects are let go at once, without waiting for Input to report the fingers lifted.
  if (!hasFocus) TouchesResetAll(nullptr);
}

Touches TouchController::GetTouches(TouchPhase phase) const {
  Touches touches;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == phase) touches.push_back(touch);
    // Without multitouch only the first touch is looked at, whatever its phase. With finger 0
    // moving and finger 1 just down, asking for Began gives nothing.
    if (!_isUseMultitouch) break;
  }
  return touches;
}

// Needs at least one touch, and all of one phase, since the first speaks for the rest. The records
// are updated even when there is no _velocity to feed.
void TouchController::SetSimpleScreenTouchPos(const Touches& touches) {
  Vec2 shift;
  for (const Touch& touch : touches) {
    shift += _simpleTouchStructGUI.Update(touch, CameraUI())->Shift().worldPos;
    _simpleTouchStructMAIN.Update(touch, CameraMain());
  }
  if (!_velocity) return;
  // Clearing comes before adding, so that the speed of an earlier drag does not carry over into
  // the new press. A second finger coming down clears it too.
  if (touches.front().phase == TouchPhase::Began) _velocity->ClearShift();
  _velocity->AddShift(shift);
}

TouchedObjects TouchController::GetPressedObjects(const Touches& touches) {
  TouchedObjects pressed;
  for (const auto& object : _watchTouchObject) {
    // Here the ancestors of the node count as well, unlike in the hit test, where a part goes by
    // its own node alone.
    if (!IsUnlocked(object) || !object->GetNode().IsActiveInHierarchy()) continue;
    for (const Touch& touch : touches) {
      if (!object->CheckContainsPos(touch.position, true)) continue;
      // Recorded before the sorting, because the choice by distance reads where the finger came
      // down. The sort takes the record back from the objects that lose.
      object->SetTouchPosition(touch.position, touch.fingerId, TouchPhase::Began);
      Append(pressed, object, touch);
    }
  }
  if (_objectSort) _objectSort->OnTouch_Began_ListSort(pressed);
  return pressed;
}

void TouchController::OnTouch_Began(const Touches& touches) {
  SetSimpleScreenTouchPos(touches);
  const TouchedObjects pressed = GetPressedObjects(touches);
  for (const auto& [object, held] : pressed) {
    // Movable objects are placed before anyone is told, so the handlers of the press find them in
    // position.
    if (object->_isCanMove) object->UpdateMovePosition(object->GetMovePosition(std::nullopt));
  }

  if (!pressed.empty()) TellReceivers(&ITouchController::OnTouch_Down, pressed);
  for (const auto& [object, held] : pressed) object->OnTouch_EventDown(held);
  // Sent even when no object was hit; the count is then 0.
  TellReceivers(&ITouchController::OnTouchSimple_Down, touches, CountOf(pressed));
}

void TouchController::OnTouch_Moved(const Touches& touches) {
  SetSimpleScreenTouchPos(touches);
  // A copy, since the handlers called below may register or remove objects while the loops are
  // running.
  const auto objects = _watchTouchObject;
  TouchedObjects moving;
  TouchedObjects holding;
  for (const auto& object : objects) {
    // Both lists are filled before the first notice, so the two notices of a frame report the same
    // counts.
    for (const Touch& touch : HeldBy(object, touches))
      Append(object->_isCanMove ? moving : holding, object, touch);
  }
  const auto tellReceivers = [&](EVENT_SENDING_POSITION position) {
    TellReceivers(&ITouchController::OnTouchSimple_DownUpdate, touches, CountOf(moving), CountOf(holding),
                  position);
  };

  tellReceivers(EVENT_SENDING_POSITION::update_start);
  for (const auto& object : objects) {
    // Asked again, since a handler may have taken the fingers away meanwhile.
    if (const Touches held = HeldBy(object, touches); !held.empty()) Follow(*object, held);
  }
  // Told only after all objects have moved, so a handler finds the others in their new places too.
  for (const auto& [object, held] : moving) object->OnTouch_EventMove_DownUpdate(held);
  for (const auto& [object, held] : holding) object->OnTouch_EventDown_StayUpdate(held);
  tellReceivers(EVENT_SENDING_POSITION::update_end);
}

void TouchController::OnTouch_Ended(const Touches& touches) {
  SetSimpleScreenTouchPos(touches);
  TouchedObjects inside;
  TouchedObjects outside;
  for (const auto& object : _watchTouchObject) {
    // The held touches are picked out once, before the loop ends them one by one. Handlers run
    // only after both lists are complete, so they may change the watched list.
    for (const Touch& touch : HeldBy(object, touches)) {
      object->SetTouchPosition(touch.position, touch.fingerId, TouchPhase::Ended);
      // Judged at the point of the lift. If two fingers leave an object together, one inside and
      // one outside, it lands in both lists and hears both kinds of release.
      Append(object->CheckContainsPos(touch.position, true) ? inside : outside, object, touch);
    }
  }

  if (!inside.empty()) TellReceivers(&ITouchController::OnTouch_Up, inside);
  for (const auto& [object, lifted] : inside) {
    object->OnTouch_EventUp(lifted);
    object->OnTouch_EventUpUniversal(lifted);
  }
  for (const auto& [object, lifted] : outside) {
    object->OnTouch_EventUpOutside(lifted);
    object->OnTouch_EventUpUniversal(lifted);
  }
  // The counts are of objects, not fingers: two fingers lifted inside one object count as 1.
  TellReceivers(&ITouchController::OnTouchSimple_Up, touches, CountOf(inside), CountOf(outside));
}
