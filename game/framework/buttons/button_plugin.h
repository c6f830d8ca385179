#pragma once

#include "engine/scene/component.h"

class ButtonGeneral;

/// The base of the add-ons that give a button its feedback. The button calls them in the order of its list.
class ButtonPlugin : public Component {
 public:
  void Init(Ref<ButtonGeneral> buttonGeneral) {
    _buttonGeneral = buttonGeneral;
    Init_Virtual();
  }
  void SetEnable(bool flag) { _isEnable = flag; }

  virtual void OnClick() {}
  /// On every release, and in every frame in which the holding finger is outside the button.
  virtual void OnTouch_Up() {}
  /// On the press, and in every frame in which the holding finger is inside it.
  virtual void OnTouch_Down() {}
  virtual void OnHide_Start() {}
  virtual void OnHide_Complete() {}
  virtual void OnShow_Start() {}
  virtual void OnShow_Complete() {}

 protected:
  virtual void Init_Virtual() {}

  Ref<ButtonGeneral> _buttonGeneral;
  bool _isEnable = true;
};
