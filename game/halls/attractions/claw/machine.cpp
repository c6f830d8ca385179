/*
 * Connects the claw machine's controls to the carriage and the bin. A push switches the controls
 * off and sends the head down; a caught toy is carried to the chute before OnAutomat_Ready reports
 * the end of the try, while an empty claw reports as soon as it is up. Whoever handles that report
 * has to switch the controls on again.
 */
#include "game/halls/attractions/claw/machine.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/attractions/ride.h"

REGISTER_COMPONENT(AttractionsToys_Automat, Component, _grip, _joystick, _push, _change, _container,
                   _gripSpeed);

namespace {

// Within the default rail, which starts at -0.78, so the travel isn't cut short.
constexpr float kOverTheChuteX = -0.71f;

// The loop keeps running and just its volume changes, so the motor can fall silent at the rail's
// end and come back without a new start.
void SetMotorAudible(bool flag) {
  AudioController::instance->VolumeSet(ASound::AToys_GripMove_X, "move", flag ? 1 : 0);
}

}  // namespace

void AttractionsToys_Automat::Init() {
  _container->Init();
  _grip->OnAutomatGrip_Complete = {this, &AttractionsToys_Automat::OnAutomatGrip_Complete};
  _grip->Init();
  _joystick->OnJoystick_ControllStart = {this, &AttractionsToys_Automat::OnJoystick_ControllStart};
  _joystick->OnJoystick_ControllUpdate = {this, &AttractionsToys_Automat::OnJoystick_ControllUpdate};
  _joystick->OnJoystick_ControllStop = {this, &AttractionsToys_Automat::OnJoystick_ControllStop};
  _joystick->Init();
  _push->OnButton_Click = {this, &AttractionsToys_Automat::OnPush_Click};
  _push->Init();
  _change->OnButton_Click = {this, &AttractionsToys_Automat::OnChange_Click};
  _change->Init();
  SetTouchable(true);
}

void AttractionsToys_Automat::SetTouchable(bool flag) {
  _joystick->SetTouchable(flag);
  _push->SetTouchable(flag);
  _change->SetTouchable(flag);
}

void AttractionsToys_Automat::OnJoystick_ControllStart() {
  AudioController::instance->Play(ASound::AToys_GripMove_X, {.IsLoop = true});
  // Silent until the stick has moved the carriage.
  SetMotorAudible(false);
}

void AttractionsToys_Automat::OnJoystick_ControllUpdate(float t) {
  const float dx = Time::Delta() * t * _gripSpeed;
  if (dx != 0) SetMotorAudible(_grip->ShiftUpdate(dx));
}

void AttractionsToys_Automat::OnJoystick_ControllStop() {
  AudioController::instance->Stop(ASound::AToys_GripMove_X);
  _grip->ShiftStop();
  StartRoutine(HintAfterRelease(ClawHints::kGrab));
}

void AttractionsToys_Automat::OnPush_Click() {
  AudioController::instance->Play(ASound::AToys_BtnPush_Click);
  TutorialController::instance->Stop(ClawHints::kGrab, true);
  _grip->Push();
  SetTouchable(false);
}

void AttractionsToys_Automat::OnChange_Click() {
  AudioController::instance->Play(ASound::AToys_BtnChange_Click);
  _container->Reset();
}

void AttractionsToys_Automat::OnAutomatGrip_Complete() {
  const auto toy = _grip->_container->Toy();
  // After a catch this runs twice: once with the toy, when the head is up, and once without it,
  // when the carriage is back from the chute.
  if (!toy) return OnAutomat_Ready();
  _container->Remove(toy);
  _grip->Move(kOverTheChuteX, 0);
}
