/*
 * Runs the ride as a chain of callbacks. Once the riders are seated, the button opens; its press
 * starts the car, whose distance updates fill the progress bar, and the car's completion ends the
 * level. Each step is started by the one before, so a callback that doesn't come holds up the
 * whole ride.
 */
#include "game/halls/attractions/roller/roller_coaster.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(AttractionsRoller_Button, Attractions_Switch, _shaker, _spriteRenderer, _spriteOn,
                   _spriteOff);
REGISTER_COMPONENT(AttractionsRoller_General, Attractions_Ride, _charactersController, _car, _button);

namespace {

constexpr std::string_view kButtonHint = "AttractionsRoller_Button";
/// Cycles a second.
constexpr float kPulseSettleSpeed = 2;
constexpr float kSecondsBeforeStart = 0.5f;

}  // namespace

void AttractionsRoller_Button::SetTouchable(bool flag) {
  flag ? _shaker->Play() : _shaker->Stop(kPulseSettleSpeed);
  Attractions_Switch::SetTouchable(flag);
}

// The base class has already flipped the state, so IsOn() tells the new one.
void AttractionsRoller_Button::onSwitch() { _spriteRenderer->sprite = IsOn() ? _spriteOn : _spriteOff; }

void AttractionsRoller_General::init() {
  _progress->Init();
  _charactersController->Init();
  _car->OnCar_Complete = {this, &AttractionsRoller_General::OnCar_Complete};
  _car->OnCar_DistanceUpdate = {this, &AttractionsRoller_General::OnCar_DistanceUpdate};
  // The car is handed the riders' controller, which has been initialised above.
  _car->Init(_charactersController);
  _button->OnButton_TouchDown = {this, &AttractionsRoller_General::OnButton_TouchDown};
  _button->Init();
}

void AttractionsRoller_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v62_The_hills_will_be_fun);
  _charactersController->Show({this, &AttractionsRoller_General::OnCharacters_ShowComplete});
}

void AttractionsRoller_General::OnCharacters_ShowComplete() {
  TutorialController::instance->Play(kButtonHint, false);
  _progress->Show();
  _button->SetTouchable(true);
}

void AttractionsRoller_General::OnButton_TouchDown() {
  AudioController::instance->Play(ASound::ARoller_BtnClick);
  TutorialController::instance->Stop(kButtonHint, true);
  _car->Play(kSecondsBeforeStart);
  // Closes the button after its first press, so that a second one can't send the car again.
  _button->SetTouchable(false);
}

void AttractionsRoller_General::OnCar_Complete() {
  _charactersController->Complete();
  // Doesn't wait for the riders, who have only just been told to hop out.
  Finish(_levelNext);
}
