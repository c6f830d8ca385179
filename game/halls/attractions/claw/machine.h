#pragma once

#include "game/halls/attractions/claw/carriage.h"
#include "game/halls/attractions/claw/controls.h"

/// The claw machine: it connects the controls to the claw and the bin.
class AttractionsToys_Automat : public Component {
 public:
  using actionAutomat = Callback<>;

  void Init();
  /// Lets the toys tumble in.
  void Play() { _container->Play(); }
  void SetTouchable(bool flag);

  /// A try is over. The controls stay off until they are switched on again.
  actionAutomat OnAutomat_Ready;

  Ref<AttractionsToys_AutomatGrip> _grip;
  Ref<AttractionsToys_AutomatJoystick> _joystick;
  /// Grabs.
  Ref<AttractionsToys_AutomatButton> _push;
  /// Shuffles the toys.
  Ref<AttractionsToys_AutomatButton> _change;
  Ref<AttractionsToys_AutomatContainer> _container;

 private:
  void onWired() override { DefaultToDescendants(_grip, _joystick, _container); }

  void OnJoystick_ControllStart();
  void OnJoystick_ControllUpdate(float t);
  void OnJoystick_ControllStop();
  void OnPush_Click();
  void OnChange_Click();
  void OnAutomatGrip_Complete();

  /// Units a second, with the stick hard over.
  float _gripSpeed = 0.5f;
};
