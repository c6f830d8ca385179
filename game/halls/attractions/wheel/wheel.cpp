/*
 * Turns the wheel and passes its speed on to the gondolas. A finger sets speed and angle directly;
 * without one, onFrame turns by the last speed and eases it towards the motor's, so a spin by hand
 * lives on after the release. Either way the gondolas get the speed once a frame, and from it set
 * their swing, add progress and have their visitors cheer. For the rotor, switching the motor
 * merely changes the speed aimed at.
 */
#include "game/halls/attractions/wheel/wheel.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/attractions/ride.h"
#include "game/halls/attractions/wheel/hints.h"

REGISTER_COMPONENT(AttractionsCircle_CircleChair, Common_PointsController, _scale, _shake,
                   _shakeTimescaleRange, _speedRange);
REGISTER_COMPONENT(AttractionsCircle_CircleRotor, Component, _touchObject, _velocity);
REGISTER_COMPONENT(AttractionsCircle_Circle, Component, _rotor, _chairs);

namespace {

constexpr char kCheerClip[] = "sitting_happy";
/// All in degrees a second.
constexpr float kMotorSpeed = -10;
// Above the motor's 10, so it takes a spin by hand to make a visitor cheer.
constexpr float kThrillingSpeed = 15;
constexpr float kFullProgressSpeed = 200;
constexpr float kSameSpeed = 0.001f;
constexpr float kMostProgressAFrame = 0.001f;
/// Scale a second.
constexpr float kHighlightSpeed = 0.5f;

}  // namespace

void AttractionsCircle_CircleChair::OnSpeed_Update(float speed) {
  _speed = speed;
  // At 20 degrees a second, either way round, the default ranges give a pace of 0.5 and a time
  // scale of 1.5.
  const float pace = InverseLerp(_speedRange.x, _speedRange.y, std::abs(speed));
  _shake->_timeScale = Lerp(_shakeTimescaleRange.x, _shakeTimescaleRange.y, pace);
  if (!_character) return;

  // Counted per frame and per taken gondola: 10 degrees a second add 0.00005, and 200 or more add
  // 0.001.
  Attractions_Progress::instance->Add(Clamp01(std::abs(speed) / kFullProgressSpeed) * kMostProgressAFrame, 0);
  if (IsThrilling() && _character->AnimatorPlayer()->ClipName() != kCheerClip) Cheer();
}

bool AttractionsCircle_CircleChair::IsThrilling() const { return std::abs(_speed) >= kThrillingSpeed; }

void AttractionsCircle_CircleChair::Cheer() {
  _character->AnimatorPlayer()->Play({this, &AttractionsCircle_CircleChair::OnCheer_Complete}, kCheerClip);
}

void AttractionsCircle_CircleChair::OnCheer_Complete() {
  // The visitor may have been lifted out during the cheer.
  if (_character) IsThrilling() ? Cheer() : _character->AnimatorPlayer()->Play("sitting_idle");
}

void AttractionsCircle_CircleChair::Hang() { _shake->UpdateManual(); }

void AttractionsCircle_CircleChair::SetScale(float k) {
  TweenEngine::Stop(*_scale);
  TweenEngine::ScaleTo(*_scale, {k, k}, {.speed = kHighlightSpeed, .ease = EaseType::easeInOutSine});
}

void AttractionsCircle_CircleRotor::Init(std::vector<Ref<AttractionsCircle_CircleChair>> chairs) {
  _touchObject->Init();
  _chairs = std::move(chairs);
}

void AttractionsCircle_CircleRotor::Play() { _speedMax = kMotorSpeed; }

float AttractionsCircle_CircleRotor::GetAngle(Vec2 point) const {
  return Vec2{Dot(Position(), point), Cross(Position(), point)}.Angle();
}

void AttractionsCircle_CircleRotor::OnTouch_Down(Ref<TouchObject>, const Touches& touches) {
  TutorialController::instance->Stop(WheelHints::kSpin, true);
  _isTouchDown = true;
  _prevTouchAngle = GetAngle(FingerPosition(touches));
}

void AttractionsCircle_CircleRotor::OnTouch_DownStay_Update(Ref<TouchObject>, const Touches& touches) {
  // A frame time of 0 cannot be divided by. The old angle is kept, so this turn is counted in the
  // next frame.
  if (Time::Delta() == 0) return;
  const float angle = GetAngle(FingerPosition(touches));
  const float turn = DeltaAngle(std::exchange(_prevTouchAngle, angle), angle);
  _speedCur = turn / Time::Delta();
  Turn(turn);
}

void AttractionsCircle_CircleRotor::onFrame() {
  if (!_isTouchDown) {
    Turn(_speedCur * Time::Delta());
    // Let go at 100 with the motor off, a frame of 0.02 seconds covers 5 * 0.02 = 0.1 of the way
    // and leaves 90.
    _speedCur = Lerp(_speedCur, _speedMax, Time::Delta() * _velocity);
    // The easing alone only comes nearer. Once the speed is exactly 0, Turn has nothing to do.
    if (std::abs(_speedCur - _speedMax) <= kSameSpeed) _speedCur = _speedMax;
  }
  for (const auto& chair : _chairs) chair->OnSpeed_Update(_speedCur);
}

void AttractionsCircle_CircleRotor::Turn(float degrees) {
  if (degrees == 0) return;
  GetNode().SetLocalAngle(GetNode().LocalAngle() + degrees);
  for (const auto& chair : _chairs) chair->Hang();
}

void AttractionsCircle_Circle::Init() {
  for (const auto& chair : _chairs) chair->Init();
  _rotor->Init(_chairs);
}

void AttractionsCircle_Circle::Play() {
  AudioController::instance->Play(ASound::ACircle_CircleRotation, {.IsLoop = true});
  _rotor->Play();
}

void AttractionsCircle_Circle::Stop() {
  AudioController::instance->Stop(ASound::ACircle_CircleRotation);
  _rotor->Stop();
}
