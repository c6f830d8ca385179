/*
 * Keeps the shopper's animation and the trolley's wheels in step: Walk(), Wait() and Stop() each
 * set both. Show() starts the walk at once while the trolley rolls in, and leaves what follows to
 * its caller. Init() has to come first, since it fetches the shopper that the others animate.
 */
#include "game/halls/clothes_toys/shelves/cart.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(ToysShelves_Character, Component, _container);
REGISTER_COMPONENT(ToysShelves_Cart, Toys_Cart, _objectAnimation, _character);

void ToysShelves_Character::Init() {
  _commonCharacter = Common_Characters::instance->Get(Common_Characters::CharacterMain, true);
  _commonCharacter->Init(_container);
  _animatorPlayer = _commonCharacter->_animatorPlayer;
  // The handler takes no event name, so whatever event reaches it sounds as a step.
  _animatorPlayer->OnAnimatorPlayer_AnimatorEvent = [] {
    AudioController::instance->Play(ASound::Character_Step);
  };
}

void ToysShelves_Cart::Init() {
  Toys_Cart::Init();
  _objectAnimation->Init();
  _character->Init();
}

void ToysShelves_Cart::Show(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete) {
  _objectAnimation->Play(std::move(onActionStart), std::move(onActionComplete), "show");
  Walk();
}

void ToysShelves_Cart::Wait() {
  _character->Idle();
  _skinsController->SetMoveSpeed(0);
}

void ToysShelves_Cart::Walk() {
  _character->Play();
  _skinsController->SetMoveSpeed(1);
}

void ToysShelves_Cart::Stop() {
  _character->Complete();
  _skinsController->SetMoveSpeed(0);
}
