/*
 * Drives the car along a track that is first turned into a list of positions with their distances
 * from the start. Init() must come before Play(), since it builds that list and stores the
 * characters controller. The ride routine then advances a distance by the current velocity in each
 * frame and places the car, the camera and the plugins from it. Touches never move the car
 * themselves: they only choose a target velocity, and a tween changes the velocity that the
 * routine reads.
 */
#include "game/halls/attractions/roller/car.h"

#include "engine/animation/bezier_spline.h"
#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/framework/touch/touch_controller.h"
#include "game/halls/attractions/roller/camera.h"

REGISTER_COMPONENT(AttractionsRoller_Car, Component, _bezierSplines, _zDistance, _objectSize, _plugins);

namespace {

constexpr std::string_view kTurboHint = "AttractionsRoller_Acceleration";
/// Units a second.
constexpr float kNormalVelocity = 1;
constexpr float kTurboVelocity = 3;
/// Velocity a second.
constexpr float kAcceleration = 1;
constexpr float kDepthBehind = 2;
/// Smaller turns are the corners between samples, and are halved.
constexpr float kJitterDegrees = 1;
constexpr float kCameraRate = 8;
constexpr Vec2 kCameraOffset{0, -0.25f};

void CrossFade(ASound from, ASound to) {
  AudioController::instance->Stop(from, {.FadeTo = 0});
  AudioController::instance->Play(to, {.IsLoop = true, .FadeTo = 1});
}

}  // namespace

void AttractionsRoller_Car::onWired() {
  DefaultToOwn(_objectSize);
  DefaultToDescendants(_plugins);
}

void AttractionsRoller_Car::onDestroyed() {
  // The touch controller may be destroyed before the car, so it is checked first.
  if (TouchController::instance) TouchController::instance->RemoveEventReceiver(this);
}

void AttractionsRoller_Car::Init(Ref<AttractionsRoller_CharactersController> charactersController) {
  _charactersController = charactersController;
  TouchController::instance->AddEventReceiver(this);
  SampleTrack();
  for (const auto& plugin : _plugins) plugin->Init();
}

// Adds to `_length` and `_points` without clearing them, so it must run once only.
void AttractionsRoller_Car::SampleTrack() {
  float distance = 0;
  for (const auto& curve : _bezierSplines) {
    _length += curve->Length();
    // A curve with 4 points and a resolution of 10 gives 40 steps and 41 samples. The minimum of 1
    // prevents a division by zero below.
    const int steps = std::max(curve->PointCount() * curve->Resolution(), 1);
    for (int i = 0; i <= steps; ++i) {
      const Vec3 position = curve->GetPointAt(static_cast<float>(i) / static_cast<float>(steps));
      // The first sample of a curve adds no distance, so a joint is stored twice at the same
      // distance. The sums are of straight pieces, which are a little shorter than the curves, so
      // the last sample may lie just short of `_length`.
      if (i > 0) distance += Distance(_points.back().position, position);
      _points.push_back({position, distance});
    }
  }
}

Vec3 AttractionsRoller_Car::Interpolate(float dist) const {
  // The search relies on distances that never decrease. It finds the first sample at or beyond
  // `dist`, so the one before is strictly nearer and the span between them is never zero, even at
  // a joint stored twice.
  const auto after = std::ranges::lower_bound(_points, dist, {}, &Sample::distance);
  if (after == _points.begin()) return _points.at(0).position;
  const Sample& before = *std::prev(after);
  if (after == _points.end()) return before.position;
  // Between samples at 1.0 and 1.5, a `dist` of 1.2 gives a share of 0.4.
  return Lerp(before.position, after->position, InverseLerp(before.distance, after->distance, dist));
}

Vec3 AttractionsRoller_Car::GetPos(float dist) const {
  Vec3 position = Interpolate(dist);
  // Both ends are excluded: for a stretch from 4 to 6, the car is behind at 5 but not at 4 or 6.
  if (std::ranges::any_of(_zDistance,
                          [dist](Vec2 stretch) { return stretch.x < dist && dist < stretch.y; })) {
    position.z += kDepthBehind;
  }
  return position;
}

Routine AttractionsRoller_Car::Ride(float delay) {
  co_await Seconds(delay);
  Start();
  // A track of zero length skips the loop and arrives at once.
  for (float travelled = 0; travelled < _length;) {
    co_await NextFrame();
    // Read after the wait, so the step uses the new frame's time and whatever velocity the tween
    // has reached.
    const float dd = Time::Delta() * _velocity;
    const Vec3 from = GetPos(travelled);
    travelled += dd;
    // The last step may overshoot the track, and GetPos() then holds the car at the end.
    const Vec3 to = GetPos(travelled);
    _progress = InverseLerp(0, _length, travelled);

    // Steer() takes only x and y, so the jump in depth at the edge of a stretch does not turn the
    // car.
    Steer(to - from);
    GetNode().SetPosition(to);
    AttractionsRoller_Camera::instance->SetUpdatePos(_objectSize->GetPosition(0, 0) + kCameraOffset,
                                                     kCameraRate);
    for (const auto& plugin : _plugins) plugin->OnDistanceUpdate(dd, _velocity);
    OnCar_DistanceUpdate();
  }
  Arrive();
}

void AttractionsRoller_Car::Start() {
  AudioController::instance->Play(ASound::ARoller_SpeedNormal, {.IsLoop = true});
  _isPlay = true;
  for (const auto& plugin : _plugins) plugin->Play();
  TutorialController::instance->Play(kTurboHint, false);
}

void AttractionsRoller_Car::Steer(Vec2 way) {
  // The samples end a little before the track does, and a car that stands has no heading.
  if (way == Vec2()) return;
  const float turn = DeltaAngle(GetNode().LocalAngle(), way.Angle());
  // A turn of 0.6 degrees is applied as 0.3, while one of 5 degrees is applied in full.
  GetNode().SetLocalAngle(GetNode().LocalAngle() + (std::abs(turn) < kJitterDegrees ? turn / 2 : turn));
}

void AttractionsRoller_Car::Arrive() {
  // Either sound may be playing, depending on whether a finger is down, so both are stopped.
  AudioController::instance->Stop(ASound::ARoller_SpeedNormal);
  AudioController::instance->Stop(ASound::ARoller_SpeedTurbo);
  TutorialController::instance->Stop(kTurboHint, false);
  // From here touches are ignored, so a finger still down cannot end the turbo by lifting. The
  // call to SetVelocity() below slows the car instead.
  _isPlay = false;
  for (const auto& plugin : _plugins) plugin->Complete();
  SetVelocity(kNormalVelocity, kAcceleration);
  AttractionsRoller_Camera::instance->SetUpdatePos(_objectSize->GetPosition(0, 0), kCameraRate);
  OnCar_Complete();
}

void AttractionsRoller_Car::OnTouchSimple_Down(const Touches&, int) {
  if (!_isPlay) return;
  CrossFade(ASound::ARoller_SpeedNormal, ASound::ARoller_SpeedTurbo);
  TutorialController::instance->Stop(kTurboHint, true);
  SetVelocity(kTurboVelocity, kAcceleration);
}

void AttractionsRoller_Car::OnTouchSimple_Up(const Touches&, int, int) {
  // The finger that pressed the start button may lift only now, and must not double the rumble.
  if (!_isPlay || _velocityTo == kNormalVelocity) return;
  CrossFade(ASound::ARoller_SpeedTurbo, ASound::ARoller_SpeedNormal);
  SetVelocity(kNormalVelocity, kAcceleration);
}

void AttractionsRoller_Car::SetVelocity(float v, float speed) {
  // The comparison is with the target, not the present velocity, so repeating a request neither
  // restarts the tween nor changes the riders' pose.
  if (std::exchange(_velocityTo, v) == v) return;
  const bool isTurbo = v != kNormalVelocity;
  isTurbo ? _charactersController->SitHappy() : _charactersController->SitIdle();
  // The running tween must end first, or two would write the velocity. The new one starts from the
  // present value: a finger lifted at 1.8 eases down from 1.8, and a full rise from 1 to 3 at 1 a
  // second takes 2 seconds.
  TweenEngine::Stop(GetNode());
  TweenEngine::ValueTo(GetNode(), _velocity, v,
                       {.speed = speed,
                        .ease = isTurbo ? EaseType::easeInSine : EaseType::easeOutSine,
                        .onUpdate = {this, &AttractionsRoller_Car::OnVelocity_Update}});
}

// The zoom follows the eased velocity, so the view widens and narrows as gradually as the car
// changes pace.
void AttractionsRoller_Car::OnVelocity_Update(float velocity) {
  _velocity = velocity;
  AttractionsRoller_Camera::instance->SetUpdateSize(velocity);
}
