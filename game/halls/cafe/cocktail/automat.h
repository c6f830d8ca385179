#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "game/framework/animation/image_animation.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/shake.h"
#include "game/framework/touch/touch_object.h"
#include "game/halls/cafe/cocktail/liquid.h"

/// A colour button of the drinks machine: pressed ("on") it pours, released ("off") it is ready again.
class KafeCoctail_AutomatButton : public Component, public ITouchObject_Down {
 public:
  using actionButton = Callback<Ref<KafeCoctail_AutomatButton>>;

  /// Poses it released.
  void Init();
  void SetTouchable(bool flag);
  void SetTurnOn();
  void SetTurnOff();

  actionButton OnButton_TouchDown;
  actionButton OnButton_OnComplete;
  actionButton OnButton_OffStart;
  actionButton OnButton_OffComplete;

  /// What it pours.
  Color _color;
  Ref<TouchObject> _touchObject;
  /// With the points "on" and "off".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ObjectJelly> _jelly;

 private:
  void onWired() override { DefaultToDescendants(_touchObject, _objectAnimation, _jelly); }
  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;
};

/// The stream that runs from the machine's spout into the glass, in the colour being poured.
class KafeCoctail_AutomatJet : public Component {
 public:
  /// Hidden.
  void Init();
  void Play(Color color);
  void Stop();

  Ref<ImageAnimation> _imageAnimation;
  Ref<Shake_Main> _shake;

 private:
  void onWired() override { DefaultToDescendants(_imageAnimation, _shake); }
};

/// The glass's cheer when it is full: it hops twice and sparkles.
class KafeCoctail_CupComplete : public Component {
 public:
  void Init();
  void Play();

  /// With the points "show0" and "show1".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ParticleSystem> _particleSystem;
  Ref<Shake_Main> _shakeR;
  Ref<Shake_Main> _shakeP;

 private:
  void onWired() override { DefaultToDescendants(_objectAnimation, _particleSystem); }
};

/// The glass under the spout, which fills layer by layer.
class KafeCoctail_Cup : public Component {
 public:
  void Init();
  void Set(float t) { _liquidsController->Set(t); }
  void SetColor(Color color) { _liquidsController->SetColor(color); }
  /// Praises the child, and cheers.
  void Complete();

  float T() const { return _liquidsController->T(); }
  const std::vector<Color>& Colors() const { return _liquidsController->Colors(); }
  int LiquidsCount() const { return _liquidsController->LiquidsCount(); }

  Ref<KafeCoctail_LiquidsController> _liquidsController;
  Ref<KafeCoctail_CupComplete> _complete;

 private:
  void onWired() override { DefaultToDescendants(_liquidsController, _complete); }
};

/// The drinks machine. Each press of a button pours one layer of its colour into the glass; while the child
/// hesitates a button wobbles now and then.
class KafeCoctail_Automat : public Component {
 public:
  using actionAutomat = Callback<>;

  void Init();
  /// The picture has come up: every button wobbles once.
  void OnSceneStart();
  /// The wobbles begin after `delay` and four more seconds.
  void HelpStart(float delay);
  void HelpStop();

  /// The glass is full, and has been handed to the café.
  actionAutomat OnAutomat_Complete;

  Ref<KafeCoctail_Cup> _cup;
  Ref<KafeCoctail_AutomatJet> _jet;
  std::vector<Ref<KafeCoctail_AutomatButton>> _buttons;
  /// The one whose layer is being poured.
  Ref<KafeCoctail_AutomatButton> _buttonTouch;

 private:
  void onWired() override { DefaultToDescendants(_cup, _jet, _buttons); }

  void SetButtonsTouchable(bool flag);
  void OnButton_TouchDown(Ref<KafeCoctail_AutomatButton> button);
  void OnButton_OnComplete(Ref<KafeCoctail_AutomatButton> button);
  void OnButton_OffStart(Ref<KafeCoctail_AutomatButton> button);
  void OnButton_OffComplete(Ref<KafeCoctail_AutomatButton> button);
  void OnPour_Start();
  void OnPour_Update(float t) { _cup->Set(t); }
  void OnPour_Complete();
  Routine OnHelp_Delay(float delay);

  /// Every wobbling routine: a release may start one while another still runs.
  std::vector<RoutineHandle> _helps;
};
