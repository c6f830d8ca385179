#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "game/framework/touch/gestures.h"
#include "game/framework/touch/touch_struct.h"

// A component hears of touches by deriving from some of these and overriding what it cares about.

class TouchObject;

/// Hears that a finger has come down on its touchable object.
class ITouchObject_Down {
 public:
  virtual ~ITouchObject_Down() = default;
  virtual void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) = 0;
};

/// Hears that its touchable object has been let go.
class ITouchObject_Up {
 public:
  virtual ~ITouchObject_Up() = default;
  /// Inside the hit region.
  virtual void OnTouch_Up(Ref<TouchObject>, const Touches&) {}
  virtual void OnTouch_UpOutside(Ref<TouchObject>, const Touches&) {}
  /// After either of the two.
  virtual void OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) {}
};

/// Hears of every frame in which its touchable object is held.
class ITouchObject_Update {
 public:
  virtual ~ITouchObject_Update() = default;
  /// Of an object that can move, after it has.
  virtual void OnTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {}
  /// Of an object that cannot.
  virtual void OnTouch_DownStay_Update(Ref<TouchObject>, const Touches&) {}
  /// Where the dragged object is to go instead.
  virtual Vec3 OnTouch_DownPosition(Ref<TouchObject>, Vec3 newWorldPos) { return newWorldPos; }
};

/// Hears of a flick on its touchable object.
class ITouchObject_Swipe {
 public:
  virtual ~ITouchObject_Swipe() = default;
  virtual void OnTouch_Swipe(Ref<TouchObject> obj, TouchObject_Swipe::SWIPE_DIRECTION swipeDirection) = 0;
};

/// Hears of every step of its touchable object's lift.
class ITouchObject_Lifter {
 public:
  virtual ~ITouchObject_Lifter() = default;
  virtual void OnTouch_LifterUpdate(Ref<TouchObject> obj, Vec2 shift) = 0;
};

/// A touched object, and those touches of an event that concern it.
struct TouchController_TouchesStruct {
  Ref<TouchObject> touchObject;
  Touches touches;
};

using TouchedObjects = std::vector<TouchController_TouchesStruct>;

/// Before or after the held objects have been moved and told.
enum class EVENT_SENDING_POSITION { update_start, update_end };

/// Hears of touches anywhere on the screen, once it is given to `TouchController::AddEventReceiver`.
class ITouchController {
 public:
  virtual ~ITouchController() = default;
  virtual void OnTouchSimple_Down(const Touches&, int /*objectDownCount*/) {}
  virtual void OnTouchSimple_Up(const Touches&, int /*objectUpCount*/, int /*objectUpOutsideCount*/) {}
  /// Twice a frame while fingers are down. The counts are of held objects that can move, and that cannot.
  virtual void OnTouchSimple_DownUpdate(const Touches&, int /*objectMoveCount*/, int /*objectTouchDownCount*/,
                                        EVENT_SENDING_POSITION) {}
  /// Before the pressed objects hear of it.
  virtual void OnTouch_Down(const TouchedObjects&) {}
  /// The same for those released inside their hit region.
  virtual void OnTouch_Up(const TouchedObjects&) {}
};
