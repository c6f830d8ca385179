/*
 * Moves the claw's carriage along its rail and tilts the hanging part against the motion. Steps
 * from the stick and the carriage's own travels both go through ShiftUpdate, so the rail's ends
 * and the swing apply to both. OnAutomatGrip_Complete fires when the head is up, and again when a
 * travel ends without a toy.
 */
#include "game/halls/attractions/claw/carriage.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(AttractionsToys_AutomatGrip, Component, _transformRotation, _container, _moveBorder,
                   _rotationSpeed, _rotationAngle);

namespace {

/// Units a second.
constexpr float kTravelSpeed = 0.4f;
constexpr float kSecondsOverTheChute = 1;
/// Units a frame.
constexpr float kFullTiltStep = 0.0175f;
/// Degrees a second.
constexpr float kSettleSpeed = 10;
/// From this tilt on it swings to and fro before it hangs still.
constexpr float kWideTilt = 15;

}  // namespace

void AttractionsToys_AutomatGrip::Init() {
  _container->OnGripContainer_UpComplete = {this, [this] { OnAutomatGrip_Complete(); }};
  _container->Init();
}

bool AttractionsToys_AutomatGrip::ShiftUpdate(float dx) {
  const float wanted = GetNode().LocalPosition().x + dx;
  const float x = std::clamp(wanted, _moveBorder.x, _moveBorder.y);
  GetNode().SetLocalX(x);
  x == wanted ? Swing(dx) : ShiftStop();
  return x == wanted;
}

void AttractionsToys_AutomatGrip::Swing(float dx) {
  // The settling tween turns the same node, so it must end before the swing sets the angle.
  if (std::exchange(_isStop, false)) TweenEngine::Stop(*_transformRotation);
  const float tilt = -_rotationAngle * std::clamp(dx / kFullTiltStep, -1.0f, 1.0f);
  _transformRotation->SetLocalAngle(
      LerpAngle(_transformRotation->LocalAngle(), tilt, Time::Delta() * _rotationSpeed));
}

void AttractionsToys_AutomatGrip::ShiftStop() {
  // A stick held against the rail's end gets here every frame; without the flag the tween would
  // keep restarting.
  if (std::exchange(_isStop, true)) return;
  const bool isWide = std::abs(DeltaAngle(0, _transformRotation->LocalAngle())) >= kWideTilt;
  TweenEngine::RotateTo(*_transformRotation, 0,
                        {.speed = kSettleSpeed,
                         .ease = isWide ? EaseType::easeOutElastic : EaseType::easeOutBack,
                         .isLocal = true});
}

void AttractionsToys_AutomatGrip::Move(float x, float delay) {
  AudioController::instance->Play(ASound::AToys_GripMove_X, {.Delay = delay, .IsLoop = true});
  TweenEngine::ValueTo(GetNode(), GetNode().LocalPosition().x, x,
                       {.speed = kTravelSpeed,
                        .delay = delay,
                        .ease = EaseType::easeInOutSine,
                        .onUpdate = {this, &AttractionsToys_AutomatGrip::OnMove_Update},
                        .onComplete = {this, &AttractionsToys_AutomatGrip::OnMove_Complete}});
}

void AttractionsToys_AutomatGrip::OnMove_Complete() {
  AudioController::instance->Stop(ASound::AToys_GripMove_X);
  ShiftStop();
  // ToyFall clears the toy, so the return trip ends in this branch.
  if (!_container->Toy()) return OnAutomatGrip_Complete();

  AudioController::instance->Play(ASound::AToys_GripPut);
  _container->HookOpen(kHookSeconds);
  _container->ToyFall();
  Move(0, kSecondsOverTheChute);
}
