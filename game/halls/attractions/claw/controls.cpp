/*
 * Turns touches on the claw machine's stick and buttons into callbacks, which the machine uses to
 * steer, grab and shuffle. The stick measures the finger against the point where it came down, so
 * a touch alone causes no jump.
 */
#include "game/halls/attractions/claw/controls.h"

#include "engine/content/registry.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/attractions/ride.h"

REGISTER_COMPONENT(AttractionsToys_AutomatControl, Component, _touchObject);
REGISTER_COMPONENT(AttractionsToys_AutomatJoystick, AttractionsToys_AutomatControl, _angleRange,
                   _distanceRange);
REGISTER_COMPONENT(AttractionsToys_AutomatButton, AttractionsToys_AutomatControl, _shaker);

namespace {

/// Degrees a second.
constexpr float kSpringBackSpeed = 20;

}  // namespace

void AttractionsToys_AutomatJoystick::OnTouch_Down(Ref<TouchObject>, const Touches& touches) {
  TutorialController::instance->Stop(ClawHints::kSteer, true);
  // The spring-back from the last release may still be turning the stick.
  TweenEngine::Stop(GetNode());
  _touchPos = FingerPosition(touches);
  OnJoystick_ControllStart();
}

void AttractionsToys_AutomatJoystick::OnTouch_DownStay_Update(Ref<TouchObject>, const Touches& touches) {
  const float leftwards = _touchPos.x - FingerPosition(touches).x;
  const bool isLeft = leftwards >= 0;
  // With the default ranges, a finger 0.125 left of its start gives a lean of 0.5, an angle of
  // 17.5 and a report of -0.5. Each side is scaled by its own end of the range.
  const float lean = InverseLerp(_distanceRange.y, isLeft ? _distanceRange.z : _distanceRange.x, leftwards);
  GetNode().SetLocalAngle(Lerp(_angleRange.y, isLeft ? _angleRange.z : _angleRange.x, lean));
  OnJoystick_ControllUpdate(isLeft ? -lean : lean);
}

void AttractionsToys_AutomatJoystick::OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::AToys_JoystickThrow);
  TweenEngine::RotateTo(GetNode(), 0, {.speed = kSpringBackSpeed, .ease = EaseType::easeOutElastic});
  OnJoystick_ControllStop();
}

void AttractionsToys_AutomatButton::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  _shaker->Play();
  OnButton_Click();
}
