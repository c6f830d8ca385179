#pragma once

#include "game/framework/touch/touch_object.h"

class ObjectAnimation;
class ObjectJelly;

/// The base of the buttons that each touch turns on or off.
class Attractions_Switch : public Component, public ITouchObject_Down {
 public:
  NAMED_MEMBER_ENUM(BUTTON_STATE, on, off);
  using actionButton = Callback<Ref<Attractions_Switch>>;

  void Init();
  virtual void SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }
  BUTTON_STATE State() const { return _state; }
  bool IsOn() const { return _state == BUTTON_STATE::on; }

  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;

  /// After the state has changed.
  actionButton OnButton_TouchDown;

 private:
  void onWired() override;
  virtual void onSwitch() = 0;

  Ref<TouchObject> _touchObject;
  /// With a point for each state, under its name.
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ObjectJelly> _jelly;
  BUTTON_STATE _state = BUTTON_STATE::off;
};
