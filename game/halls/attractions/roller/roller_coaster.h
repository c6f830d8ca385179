#pragma once

#include "engine/render/sprite.h"
#include "game/halls/attractions/ride.h"
#include "game/halls/attractions/roller/car.h"
#include "game/halls/attractions/switch.h"

class Shake_Scale;

/// The start button. It pulses while it can be pressed.
class AttractionsRoller_Button : public Attractions_Switch {
 public:
  void SetTouchable(bool flag) override;

 private:
  void onSwitch() override;

  Ref<Shake_Scale> _shaker;
  Ref<SpriteRenderer> _spriteRenderer;
  Sprite _spriteOn;
  Sprite _spriteOff;
};

/// The roller coaster: the animals walk in and sit down, and one press sends them once along the track.
class AttractionsRoller_General : public Attractions_Ride {
 public:
  Ref<AttractionsRoller_Car> _car;
  Ref<AttractionsRoller_Button> _button;

 private:
  void onWired() override { DefaultToDescendants(_charactersController, _car, _button); }
  void init() override;
  void onSceneStart() override;

  void OnCharacters_ShowComplete();
  void OnButton_TouchDown();
  void OnCar_DistanceUpdate() { _progress->Set(_car->Progress(), 0); }
  void OnCar_Complete();

  Ref<AttractionsRoller_CharactersController> _charactersController;
};
