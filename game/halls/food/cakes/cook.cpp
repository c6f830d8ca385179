/*
 * Drives the panda's animator, the looping cooking sound and the particles, and hands the caller's
 * number back when the cooking clip ends. `Init` has to run before the rest, since it fetches the
 * animator that they use.
 */
#include "game/halls/food/cakes/cook.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/animator_player.h"
#include "game/framework/characters/characters.h"
#include "game/framework/particle_system_extensions.h"

REGISTER_COMPONENT(FoodCakes_Character, Component, _container, _particleSystem);

void FoodCakes_Character::Init() {
  const auto panda = Common_Characters::instance->Get(CHARACTER::panda, true);
  panda->Init(_container);
  _animatorPlayer = panda->_animatorPlayer;
  _animatorPlayer->Play("idle_coocking");
}

void FoodCakes_Character::Cooking(int pid, actionCharacter onActionComplete) {
  // The sound loops, so it goes on until `OnCoocking_Complete` stops it at the end of the clip.
  AudioController::instance->Play(ASound::FCakes_Cooking, {.IsLoop = true});
  _pid = pid;
  _onActionComplete = std::move(onActionComplete);
  _animatorPlayer->Play({this, &FoodCakes_Character::OnCoocking_Complete}, "coocking");
  ParticleSystemExtensions::EmissionEnable(_particleSystem, true);
}

void FoodCakes_Character::OnCoocking_Complete() {
  AudioController::instance->Stop(ASound::FCakes_Cooking);
  _onActionComplete.CallOnce(_pid);
}

// After the happy clip the panda idles again, ready for the next part.
void FoodCakes_Character::Happy() {
  ParticleSystemExtensions::EmissionEnable(_particleSystem, false);
  _animatorPlayer->Play({"happy_coocking", "idle_coocking"});
}
