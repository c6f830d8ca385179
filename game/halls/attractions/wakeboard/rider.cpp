/*
 * Shows the child's animal on its board and ties together its rope, jump, collider and water
 * effects. The speed passed in sets the wobble and the spray, a jump takes the board's effects
 * away, and landing brings them back through the same Go() that began the ride. The rider decides
 * only whether it may jump; its owner answers the hits.
 */
#include "game/halls/attractions/wakeboard/rider.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/characters.h"
#include "game/framework/particle_system_extensions.h"

REGISTER_COMPONENT(AttractionsBeach_CharacterGfx, Component, _particleSystem, _shakeRotation, _jellyExtJump,
                   _jellyExtBreak, _spriteRenderers);
REGISTER_COMPONENT(AttractionsBeach_Character, Component, _container, _handle, _rope, _gfx,
                   _characterCollider, _shakePosition, _shakeScale);

namespace {

constexpr float kMostDropsASecond = 200;

}  // namespace

void AttractionsBeach_CharacterGfx::Go() {
  _shakeRotation->Play();
  ParticleSystemExtensions::EmissionEnable(_particleSystem, true);
  SetEnable(true);
}

void AttractionsBeach_CharacterGfx::Stop() {
  ParticleSystemExtensions::EmissionEnable(_particleSystem, false);
  SetEnable(false);
}

void AttractionsBeach_CharacterGfx::JumpStart() {
  _jellyExtJump->Play();
  // Only paused, because the wobble is played again on landing.
  _shakeRotation->Pause();
  Stop();
}

void AttractionsBeach_CharacterGfx::OnSpeedUpdate(float speed) {
  // At the crash speed of 0.5 the share is a sixth, or about 33 drops a second. Speeds above
  // kTowingSpeed count as full.
  const float share = Clamp01(speed / kTowingSpeed);
  _shakeRotation->_timeScale = share;
  ParticleSystemExtensions::EmissionSet(_particleSystem, kMostDropsASecond * share);
}

void AttractionsBeach_CharacterGfx::SetEnable(bool flag) const {
  for (const auto& foam : _spriteRenderers) foam->SetEnabled(flag);
}

void AttractionsBeach_Character::Init() {
  const auto animal = Common_Characters::instance->Get(Common_Characters::CharacterMain, true);
  animal->Init(_container);
  animal->_animatorPlayer->Play("ride");
  // Landing is noticed only through this event, so a looping jump shake would break the return to
  // the water.
  _shakePosition->OnShake_Complete.Subscribe(this, &AttractionsBeach_Character::OnJump_Complete);
  _handle->Init(animal->_characterType);
  _rope->Init();
  _gfx->Init();
  // The lambda looks up the handler at the moment of the hit, so the owner may set or change it
  // after Init().
  _characterCollider->OnCharacterCollider_TriggerEnter2D = {this, [this] { OnCharacter_TriggerEnter2D(); }};
}

void AttractionsBeach_Character::Go(float time, actionCharacter onActionComplete) {
  // Allows jumps from the start of the pull, before the rope has tightened.
  _isStop = false;
  _rope->Go(time, std::move(onActionComplete));
  _gfx->Go();
}

void AttractionsBeach_Character::Stop(float time) {
  // Bars new jumps at once, while foam and spray stay until StopComplete(), as the board is still
  // moving.
  _isStop = true;
  _rope->Stop(time);
}

void AttractionsBeach_Character::Jump() {
  // _isStop begins as true, so taps before Go() do nothing, and a tap in mid-air doesn't restart
  // the jump.
  if (_isStop || _shakePosition->ShakeState() == Shake_Main::SHAKE_STATE::play) return;
  AudioController::instance->Play(ASound::ABeach_Jump);
  _gfx->JumpStart();
  _shakePosition->Play();
}

void AttractionsBeach_Character::OnJump_Complete() {
  AudioController::instance->Play(ASound::ABeach_Landing);
  _gfx->JumpComplete();
  _shakeScale->Play();
}
