/*
 * Joins the parts of the scene: the switch starts and stops the wheel, and a full progress bar
 * ends the ride. init sets the handlers and readies the parts, and onSceneStart then makes them
 * touchable and lets visitors arrive. From there on the two handlers steer.
 */
#include "game/halls/attractions/wheel/ferris_wheel.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/attractions/wheel/hints.h"

REGISTER_COMPONENT(AttractionsCircle_Button, Attractions_Switch);
REGISTER_COMPONENT(AttractionsCircle_General, Attractions_Ride, _circle, _button, _charactersController);

void AttractionsCircle_Button::onSwitch() {
  AudioController::instance->Play(IsOn() ? ASound::ACircle_TurnOn : ASound::ACircle_TurnOff);
}

void AttractionsCircle_Button::OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  StartRoutine(HintAfterRelease(WheelHints::kSpin));
}

void AttractionsCircle_General::init() {
  _progress->OnProgress_Complete = {this, &AttractionsCircle_General::OnProgress_Complete};
  _progress->Init();
  _button->OnButton_TouchDown = {this, &AttractionsCircle_General::OnButton_TouchDown};
  _button->Init();
  _circle->Init();
  _charactersController->Init();
}

void AttractionsCircle_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v60_Put_the_characters_on_the_wheel_and_spin_it);
  TutorialController::instance->Play(WheelHints::kSeat, false);
  _progress->Show();
  _button->SetTouchable(true);
  _circle->SetTouchable(true);
  _charactersController->Play();
}

void AttractionsCircle_General::OnButton_TouchDown() {
  // Only switching on ends the motor's hint; switching off just stops the wheel.
  if (!_button->IsOn()) return _circle->Stop();
  TutorialController::instance->Stop(WheelHints::kMotor, true);
  _circle->Play();
}

void AttractionsCircle_General::OnProgress_Complete() {
  // A finger may still be holding the wheel when the bar fills, so that hold is ended before the
  // ride finishes.
  _circle->_rotor->LetGo();
  Finish(_levelPrev);
}
