#pragma once

#include "engine/scene/component.h"
#include "game/framework/touch/touch_controller.h"

/// The part of a scene controller that hears every touch on the screen, through its lower-case hooks.
class GameTouchController : public Component, public ITouchController {
 public:
  void OnTouchSimple_Down(const Touches& touches, int objectDownCount) override {
    onTouchSimple_Down(touches, objectDownCount);
  }
  void OnTouchSimple_Up(const Touches& touches, int objectUpCount, int objectUpOutsideCount) override {
    onTouchSimple_Up(touches, objectUpCount, objectUpOutsideCount);
  }
  void OnTouchSimple_DownUpdate(const Touches& touches, int objectMoveCount, int objectTouchDownCount,
                                EVENT_SENDING_POSITION evendSendingPosition) override {
    onTouchSimple_DownUpdate(touches, objectMoveCount, objectTouchDownCount, evendSendingPosition);
  }
  void OnTouch_Down(const TouchedObjects& list_obj) override { onTouch_Down(list_obj); }
  void OnTouch_Up(const TouchedObjects& list_obj) override { onTouch_Up(list_obj); }

 protected:
  virtual void onTouch_Down(const TouchedObjects& /*list_obj*/) {}
  virtual void onTouch_Up(const TouchedObjects& /*list_obj*/) {}
  virtual void onTouchSimple_Down(const Touches&, int /*objectDownCount*/) {}
  virtual void onTouchSimple_Up(const Touches&, int /*objectUpCount*/, int /*objectUpOutsideCount*/) {}
  virtual void onTouchSimple_DownUpdate(const Touches&, int /*objectMoveCount*/, int /*objectTouchDownCount*/,
                                        EVENT_SENDING_POSITION) {}
  /// At the start, once touch is on.
  virtual void gameTouchInit() {}
  virtual void onDestroy() {}

 private:
  void onStarted() final;
  void onDestroyed() final;
};
