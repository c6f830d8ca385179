#pragma once

#include <string_view>

#include "game/framework/touch/touch_object.h"

class Shake_Main;

/// The claw machine's hints, in the order in which a child meets them.
namespace ClawHints {

inline constexpr std::string_view kSteer = "AttractionsToys_Control";
inline constexpr std::string_view kGrab = "AttractionsToys_Catch";

}  // namespace ClawHints

/// The base of what the child can touch on the claw machine.
class AttractionsToys_AutomatControl : public Component, public ITouchObject_Down {
 public:
  void Init() { _touchObject->Init(); }
  void SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

 private:
  void onWired() override { DefaultToOwn(_touchObject); }

  Ref<TouchObject> _touchObject;
};

/// The stick. It leans the way that the finger has gone since it came down.
class AttractionsToys_AutomatJoystick : public AttractionsToys_AutomatControl,
                                        public ITouchObject_Update,
                                        public ITouchObject_Up {
 public:
  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_DownStay_Update(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_UpUniversal(Ref<TouchObject> obj, const Touches& touches) override;

  Callback<> OnJoystick_ControllStart;
  /// In every frame that it is held: from -1, hard left, to 1, hard right.
  Callback<float> OnJoystick_ControllUpdate;
  Callback<> OnJoystick_ControllStop;

 private:
  /// Hard right, at rest and hard left: its angle, and how far left of its start the finger then is.
  Vec3 _angleRange{-35, 0, 35};
  Vec3 _distanceRange{-0.25f, 0, 0.25f};
  Vec2 _touchPos;
};

/// A button that bounces when it is pressed.
class AttractionsToys_AutomatButton : public AttractionsToys_AutomatControl {
 public:
  using actionPush = Callback<>;

  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;

  actionPush OnButton_Click;

 private:
  Ref<Shake_Main> _shaker;
};
