/*
 * Makes nodes wobble with a damped sine wave that a tween drives. Playing captures the rest pose
 * once, and each update writes that pose plus the wave, so errors do not add up from frame to
 * frame. `ObjectJelly` trades width for height, `ObjectJellyExt` can wave scale, angle and
 * position, and `ObjectJellyRnd` plays a group of jellies with random values. The tweens run on
 * the component's own node, while the pose belongs to `_transform`.
 */
#include "game/framework/animation/object_jelly.h"

#include "engine/content/registry.h"
#include "game/framework/helper.h"

REGISTER_COMPONENT(ObjectJelly, Component, _transform, _time, _delay, _scaleA, _scaleT, _waveLength,
                   _isRndSignA);
REGISTER_COMPONENT(ObjectJellyExt, Component, _transform, _time, _scaleA, _scaleT, _isRndSign,
                   _transformScale, _transformRotation, _transformPosition, _playDelay, _loopDelay,
                   _loopType);
REGISTER_COMPONENT(ObjectJellyRnd, Component, _jellies, _timeRange, _delayRange, _scaleARange, _scaleTRange);

namespace {

// The sine makes it 0 at t = 0 and the falling envelope makes it 0 at t = 1. Halfway the envelope
// is 0.5, so an amplitude of 0.2 can then reach at most 0.1.
float DampedWave(float amplitude, float frequency, float t) {
  return EaseFunction::GetValue(EaseType::easeInOutSine, 1, 0, t) * amplitude * std::sin(frequency * t);
}

}  // namespace

void ObjectJelly::Play(float delay) {
  _onActionComplete = nullptr;
  SetJelly(delay);
}

void ObjectJelly::Play(actionJelly onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  SetJelly(0);
}

void ObjectJelly::Stop() {
  TweenEngine::Stop(GetNode());
  // `Init` comes before the scale is written, so that a jelly that has never played captures its
  // scale first and is left unchanged.
  Init();
  _transform->SetLocalScale(_localScale);
}

void ObjectJelly::Init() {
  _isPlay = false;
  // Captured only the first time. A replay in the middle of a wobble would otherwise take the
  // squashed scale for the rest scale.
  if (!std::exchange(_isInit, true)) _localScale = _transform->LocalScale();
}

void ObjectJelly::ReInit() {
  // The flag is cleared before `Stop`, so the `Init` inside it takes the present scale as the new
  // rest scale.
  if (std::exchange(_isInit, false)) Stop();
  Init();
}

void ObjectJelly::OnJelly_Update(float t) {
  const float stretch = DampedWave(_scaleA, _scaleT, t);
  // Height gains what width loses: a stretch of 0.1 turns a scale of (1, 1) into (0.9, 1.1).
  _transform->SetLocalScale(_localScale + Vec2{-stretch, stretch});
}

// Deactivation ends the tween, which must not leave the node squashed for good.
void ObjectJelly::onDisabled() {
  if (_isPlay && _transform && !GetNode().IsActiveInHierarchy()) Stop();
}

void ObjectJelly::SetJelly(float delay) {
  Init();
  // Must follow `Init`, which clears the flag.
  _isPlay = true;
  // Taking the absolute value first keeps the sign of the previous play out of the new draw.
  if (_isRndSignA) _scaleA = std::abs(_scaleA) * Helper::RndSign();
  TweenEngine::Stop(GetNode());
  TweenEngine::ValueTo(GetNode(), 0, _waveLength,
                       {.time = _time,
                        .delay = delay,
                        .onUpdate = {this, &ObjectJelly::OnJelly_Update},
                        .onComplete = {this, &ObjectJelly::Jelly_Complete}});
}

void ObjectJelly::Jelly_Complete() {
  _isPlay = false;
  _onActionComplete();
  _onActionComplete = nullptr;
}

void ObjectJellyExt::Play(float delay, actionJellyExt onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  Init();
  _isPlay = true;
  StartRoutine(OnPlay_Delay(delay));
}

void ObjectJellyExt::Stop() {
  // Routines end first, so that a play still waiting out `_playDelay` cannot start its tween after
  // the stop.
  StopAllRoutines();
  TweenEngine::Stop(GetNode());
  Init();
  _transform->SetLocalScale(_localScale);
  _transform->SetLocalPosition(_localPosition);
  _transform->SetLocalAngle(_localRotation);
}

void ObjectJellyExt::Init() {
  _isPlay = false;
  if (std::exchange(_isInit, true)) return;
  _localScale = _transform->LocalScale();
  _localRotation = _transform->LocalAngle();
  _localPosition = _transform->LocalPosition();
}

void ObjectJellyExt::ReInit() {
  _isInit = false;
  Init();
}

void ObjectJellyExt::OnJellyExt_Update(float t) {
  const float wave = DampedWave(_rndSign * _scaleA, _scaleT, t);
  // A part whose factor is zero is never written, which leaves it free for other code to change.
  if (_transformScale != Vec2()) _transform->SetLocalScale(_localScale + _transformScale * wave);
  if (_transformRotation != 0) _transform->SetLocalAngle(_localRotation + _transformRotation * wave);
  if (_transformPosition != Vec3()) _transform->SetLocalPosition(_localPosition + _transformPosition * wave);
}

// Deactivation ends the tween. Only what the wave has touched goes back: the node may have moved meanwhile.
void ObjectJellyExt::onDisabled() {
  if (!_isPlay || !_transform || GetNode().IsActiveInHierarchy()) return;
  _isPlay = false;
  // The wave is 0 at t = 0, so this writes the rest values of just the parts that have a factor.
  OnJellyExt_Update(0);
}

Routine ObjectJellyExt::OnPlay_Delay(float delay) {
  // This wait comes on top of the tween's own delay: a `_playDelay` of 0.5 and a `delay` of 0.2
  // make 0.7 seconds.
  if (_playDelay != 0) co_await Seconds(_playDelay);
  // The sign is kept apart from `_scaleA`, so the configured amplitude stays as it was.
  if (_isRndSign) _rndSign = Helper::RndSign();
  TweenEngine::Stop(GetNode());
  TweenEngine::ValueTo(GetNode(), 0, 1,
                       {.time = _time,
                        .delay = delay,
                        .loop = _loopType,
                        .onUpdate = {this, &ObjectJellyExt::OnJellyExt_Update},
                        .onComplete = {this, &ObjectJellyExt::OnJellyExt_Complete}});
}

void ObjectJellyExt::OnJellyExt_Complete() {
  _isPlay = false;
  _onActionComplete();
  _onActionComplete = nullptr;
}

void ObjectJellyRnd::Play() {
  for (const auto& jelly : _jellies) {
    // The values are drawn anew for each jelly at each play, and set before `Play` because the
    // tween takes its duration when it is created.
    jelly->_time = Helper::RndRange(_timeRange);
    jelly->_delay = Helper::RndRange(_delayRange);
    jelly->_scaleA = Helper::RndRange(_scaleARange);
    jelly->_scaleT = Helper::RndRange(_scaleTRange);
    jelly->Play();
  }
}

void ObjectJellyRnd::Stop() {
  for (const auto& jelly : _jellies) jelly->Stop();
}
