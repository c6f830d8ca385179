#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/touch/object_sort.h"
#include "game/framework/touch/touch_object.h"

/// Reads the fingers once a frame, hands them to the touchable objects under them, drags those that can
/// move, and tells the screen-wide receivers. Handlers may add and remove objects and receivers.
class TouchController : public Component {
 public:
  static inline Ref<TouchController> instance;

  void Init();
  /// While it is off nothing is read, and nothing is released.
  void SetActive(bool isActive) { GetNode().SetActive(isActive); }

  // None of these raises an event or takes a finger from the object.
  void AddObject(Ref<TouchObject> obj);
  void RemoveObject(Ref<TouchObject> obj);
  void RemoveObjects(TOUCH_OBJECT_TAG objectTag);
  void RemoveAllObjects() { _watchTouchObject.clear(); }
  bool CheckObject(const TouchObject* obj) const;
  const std::vector<Ref<TouchObject>>& Objects() const { return _watchTouchObject; }

  /// Adds the object as pressed by fingers that are down already; `issetpos` puts it under the first.
  void AddObjectWithTouch(Ref<TouchObject> obj, Touches touches, bool issetpos);
  void AddObjectWithTouch(Ref<TouchObject> obj, Vec2 screenPos, int fingerId, bool issetpos);

  void AddEventReceiver(Ref<ITouchController> e);
  void RemoveEventReceiver(Ref<ITouchController> e);
  void EnableEventReceiver(Ref<ITouchController> e, bool flag);

  /// Also cuts the fingers that hold such objects, without any event.
  void LockWatchObject(TOUCH_OBJECT_TAG objectTag, bool flag);

  /// Lifts the fingers that hold any other object, where they are.
  void TouchesResetAll(Ref<TouchObject> objectExcept);
  /// Lifts the first finger that holds the object, and returns its record; null if none does.
  std::shared_ptr<TouchStruct> TouchObjectUp_Manual(Ref<TouchObject> obj);
  /// Presses again with a finger that the object knows.
  void TouchObjectDown_Manual(Ref<TouchObject> obj, int fingerId, Vec2 screenPos);

  /// Which objects fingers coming down now would press, one for each finger at most. Each of those holds
  /// its finger from then on, and the others that were hit have a record of it that is not held; nothing
  /// is told or moved.
  TouchedObjects GetPressedObjects(const Touches& touches);

  int GetTouchesCount() const;
  float GetScrollVelocity() const { return _velocity ? _velocity->GetVelocityMagnitude() : 0; }
  /// Through the main camera; null for a finger that has never been down.
  std::shared_ptr<TouchStruct> GetSimpleTouchStruct(int fingerID) const;
  /// Through the interface camera: where the fingers were, minus where they are.
  PositionStruct GetSimpleUpdatPositionShift(const Touches& touches) const;
  /// For each finger in turn, the objects that hold it.
  std::vector<Ref<TouchObject>> GetTouchesObjects(const std::vector<int>& fingers) const;
  std::vector<Ref<TouchObject>> GetTouchesObjects(const Touches& touches) const;
  /// How many objects are held, and how many of those can move.
  int GetTouchObjectsCount() const;
  int GetMovingObjectCount() const;

  /// Off from the start of a level change until the next level starts.
  bool _isWatchEnable = true;

 private:
  struct TouchController_EventStruct {
    Ref<ITouchController> eventReceiver;
    bool isReceiveEnable = true;
  };

  void onWired() override { DefaultToOwn(_objectSort, _velocity); }
  void onFrame() override;
  void onFocusChanged(bool hasFocus) override;

  Touches GetTouches(TouchPhase phase) const;
  void SetSimpleScreenTouchPos(const Touches& touches);
  void OnTouch_Began(const Touches& touches);
  void OnTouch_Moved(const Touches& touches);
  void OnTouch_Ended(const Touches& touches);

  std::shared_ptr<TouchController_EventStruct> GetEventStruct(Ref<ITouchController> e) const;
  template <class Notice, class... Args>
  void TellReceivers(Notice notice, const Args&... args) const;

  /// Where touchable pictures overlap, a touch goes by their ink, which a frame should not have to wait for:
  /// it is measured ahead, on a thread of its own, as soon as they do.
  void MeasureInkOfOverlaps(const TouchObject& obj) const;

  /// Else only the oldest finger counts.
  bool _isUseMultitouch = false;
  Ref<TouchController_ObjectSort> _objectSort;
  Ref<TouchObject_Velocity> _velocity;

  std::vector<Ref<TouchObject>> _watchTouchObject;
  std::vector<std::shared_ptr<TouchController_EventStruct>> _eventStruct;
  TouchRecords _simpleTouchStructGUI;
  TouchRecords _simpleTouchStructMAIN;
  /// A tag is in here once for each time that it was locked.
  std::vector<TOUCH_OBJECT_TAG> _lockTag;
};
