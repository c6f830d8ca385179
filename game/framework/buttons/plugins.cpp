/*
 * Answers a button's touch, show and hide calls with sounds, wobbling, swelling or a choice of
 * looks. Wobbling and swelling are begun by one call and ended by its counterpart. A look stays
 * until the next `Set`, through which stepping and random choice also pass.
 */
#include "game/framework/buttons/plugins.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(ButtonPlugin, Component, _isEnable);
REGISTER_COMPONENT(ButtonPlugin_Audio, ButtonPlugin, _aSound_Click, _aSound_TouchDown, _aSound_TouchUp,
                   _aSound_Show, _aSound_Hide);
REGISTER_COMPONENT(ButtonPlugin_Idle, ButtonPlugin, _shaker);
REGISTER_COMPONENT(ButtonPlugin_Touch, ButtonPlugin, _touchTransform, _scaleKoeff, _downSpeed, _upSpeed);
REGISTER_COMPONENT(ButtonPlugin_Skin, ButtonPlugin, _skinsSprites, _skinSR, _skinsGO, _skinId);

void ButtonPlugin_Audio::Play(ASound sound) {
  if (sound != ASound::None) AudioController::instance->Play(sound);
}

// Filters a copy, so `_shaker` stays whole. Null keeps all; `typeid` gives the dynamic class, so a
// subclass of the requested one is dropped.
std::vector<Ref<Shake_Main>> ButtonPlugin_Idle::Shakes(const std::type_info* shakeClass) const {
  auto shakes = _shaker;
  std::erase_if(shakes, [shakeClass](const auto& shake) {
    const Shake_Main& candidate = *shake;
    return shakeClass && typeid(candidate) != *shakeClass;
  });
  return shakes;
}

void ButtonPlugin_Idle::Play(const std::type_info* shakeClass) {
  // Only starting is gated: a disabled add-on can still be stopped or given parameters.
  if (!_isEnable) return;
  for (const auto& shake : Shakes(shakeClass)) shake->Play();
}

void ButtonPlugin_Idle::Stop(float speed, const std::type_info* shakeClass) {
  for (const auto& shake : Shakes(shakeClass)) shake->Stop(speed);
}

void ButtonPlugin_Idle::SetParam(const Shake_Main::Params& params, const std::type_info* shakeClass) {
  for (const auto& shake : Shakes(shakeClass)) shake->SetParams(params);
}

void ButtonPlugin_Touch::OnTouch_Down() {
  // A repeated down leaves the running tween alone, and an up counts only after a down.
  if (std::exchange(_isTouchDown, true)) return;
  ScaleTo({1 + _scaleKoeff, 1 + _scaleKoeff}, _downSpeed, EaseType::easeInSine);
}

void ButtonPlugin_Touch::OnTouch_Up() {
  if (std::exchange(_isTouchDown, false)) ScaleTo(_scaleStart, _upSpeed, EaseType::easeOutSine);
}

void ButtonPlugin_Touch::ScaleTo(Vec2 scale, float speed, EaseType ease) {
  // Even with no way to go: the opposite change may be about to make its first step.
  TweenEngine::Stop(*_touchTransform);
  // Timed from the scale reached so far, so an early release takes less. From 1 to 1.1 on both
  // axes is about 0.14, or 0.07 s at speed 2.
  const float time = Distance(_touchTransform->LocalScale(), scale) / speed;
  if (time != 0) TweenEngine::ScaleTo(*_touchTransform, scale, {.time = time, .ease = ease});
}

void ButtonPlugin_Skin::Set(int skinId) {
  const int count = Count();
  if (count == 0) return;
  // With three looks, -1 gives 2, while 3 and 7 both give 0. The wrapped number is stored, so it
  // is a valid index below.
  _skinId = skinId < 0 ? count - 1 : skinId >= count ? 0 : skinId;
  if (UsesSprites()) {
    _skinSR->sprite = _skinsSprites.at(_skinId);
  } else {
    for (int i = 0; i < count; ++i) _skinsGO.at(i)->SetActive(i == _skinId);
  }
}

void ButtonPlugin_Skin::SetRnd() {
  if (Count() != 0) Set(Random::Range(0, Count()));
}
