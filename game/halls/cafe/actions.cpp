/*
 * Lets a cafe guest react to touch and food. The controller picks the action whose type matches
 * the food, and passes touches, food and stops on to that one. Pizza and ice cream are eaten in
 * the course of one clip, while a cocktail is drunk by a routine that runs from frame to frame
 * until the release or until the cup's check fails. Eating ends in OnCharacterAction_Complete,
 * which hands in no food and so brings back the action listed for NONE.
 */
#include "game/halls/cafe/actions.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/animator_player.h"
#include "game/framework/characters/characters.h"
#include "game/halls/cafe/cup.h"
#include "game/halls/cafe/food.h"

REGISTER_COMPONENT(KafeMap_CharacterAction, Component, _foodType);
REGISTER_COMPONENT(KafeMap_CharacterAction_Simple, KafeMap_CharacterAction);
REGISTER_COMPONENT(KafeMap_CharacterAction_Coctail, KafeMap_CharacterAction);
REGISTER_COMPONENT(KafeMap_CharacterAction_Pizza, KafeMap_CharacterAction);
REGISTER_COMPONENT(KafeMap_CharacterAction_Icecream, KafeMap_CharacterAction, _coneSR, _icecreamSR, _powderSR,
                   _topSR);
REGISTER_COMPONENT(KafeMap_CharacterActionController, Component, _actions);

namespace {

/// The finish sound waits this long, and a new sip cancels it.
constexpr float kDrinkCompleteDelay = 0.6f;

/// Takes an eaten piece off its dish, which may then be used up, and destroys it.
void RemoveFromDish(Ref<KafeMap_Food> piece) {
  // The dish lets go of the piece first, while it still exists.
  if (piece->_parentItem) piece->_parentItem->ChildRemove(piece);
  piece->GetNode().Destroy();
}

}  // namespace

void KafeMap_CharacterAction::Init(Ref<KafeMap_Character> character) {
  _touchObject = character->_touchObject;
  _animatorPlayer = character->GetAnimatorPlayer();
  _cid = character->Cid();
  // Comes last, as an action's own init may use these fields: the ice cream one searches the
  // animator's node.
  init();
}

std::string KafeMap_CharacterAction::Clip() const { return _animatorPlayer->ClipName(); }

void KafeMap_CharacterAction_Simple::onTouch_Down() {
  if (Clip() == "sitting_happy") return;
  AudioController::instance->Play(ASound::Character_Laugh, {.InstanceID = Id(), .IsPlayOnce = true});
  _animatorPlayer->Play({"sitting_happy", "sitting_idle"});
}

KafeMap_Cup* KafeMap_CharacterAction_Coctail::Cup() const {
  const auto cup = _food.As<KafeMap_Cup>();
  return cup ? &*cup : nullptr;
}

void KafeMap_CharacterAction_Coctail::onTouch_Down() {
  const std::string clip = Clip();
  if (clip == "drinking_1" || clip == "drinking_2") return;
  // Without a cup, or when the check fails for this guest, the touch falls through to a laugh.
  if (Cup() && Cup()->DrinkCheck(_cid)) {
    _isTouchDown = true;
    _animatorPlayer->Play({this, [this](auto) { OnDrinking1_Complete(); }}, "drinking_1");
    return;
  }
  if (clip == "sitting_happy") return;
  _animatorPlayer->Play({"sitting_happy", "sitting_idle"});
  AudioController::instance->Play(ASound::Character_Laugh, {.InstanceID = Id(), .IsPlayOnce = true});
}

void KafeMap_CharacterAction_Coctail::onTouch_UpUniversal() {
  _isTouchDown = false;
  // A release during drinking_1 only clears the flag, and the callback of drinking_2 does the
  // stopping.
  if (Clip() == "drinking_2") DrinkStop();
}

void KafeMap_CharacterAction_Coctail::OnDrinking1_Complete() {
  _animatorPlayer->Play({this, [this](auto) { DrinkStart(); }},
                        {this,
                         [this](auto) {
                           // Catches the release that came before this clip: a short tap still
                           // gets its sip, and then stops.
                           if (!_isTouchDown) DrinkStop();
                         }},
                        {}, "drinking_2");
}

void KafeMap_CharacterAction_Coctail::DrinkStart() {
  AudioController::instance->Stop(ASound::MapKafe_DrinkComplete, {.InstanceID = Id()});
  if (Cup()) Cup()->DrinkStart(_cid);
  RestartRoutine(_drinking, OnDrink_Update());
}

Routine KafeMap_CharacterAction_Coctail::OnDrink_Update() {
  AudioController::instance->Play(ASound::MapKafe_Drinking,
                                  {.InstanceID = Id(), .IsLoop = true, .IsLoopRnd = true});
  for (;;) {
    if (!Cup()) co_return;
    Cup()->DrinkUpdate(_cid);
    if (!Cup()->DrinkCheck(_cid)) {
      // This stops the very routine that is running, so only the return may follow.
      DrinkStop();
      co_return;
    }
    co_await NextFrame();
  }
}

void KafeMap_CharacterAction_Coctail::DrinkStop() {
  AudioController::instance->Stop(ASound::MapKafe_Drinking, {.InstanceID = Id()});
  AudioController::instance->Play(ASound::MapKafe_DrinkComplete,
                                  {.InstanceID = Id(), .Delay = kDrinkCompleteDelay});
  _drinking.Stop();
  if (Cup()) Cup()->DrinkComplete(_cid);
  // With drinking_3 playing, a later release no longer finds drinking_2 and does not stop a second
  // time.
  _animatorPlayer->Play({"drinking_3", "sitting_idle"});
}

void KafeMap_CharacterAction_Pizza::setFood(Ref<KafeMap_Food> food) {
  if (!food) return;
  AudioController::instance->Play(ASound::MapKafe_Eatingpizza, {.InstanceID = Id()});
  _animatorPlayer->Play({this, [this](auto) { OnEating_Complete(); }}, "eating_pizza");
}

void KafeMap_CharacterAction_Pizza::OnEating_Complete() {
  AudioController::instance->Stop(ASound::MapKafe_Eatingpizza, {.InstanceID = Id()});
  // The field is emptied before the piece is destroyed, so no later call finds it there.
  if (_food) RemoveFromDish(std::exchange(_food, nullptr));
  _animatorPlayer->Play("sitting_idle");
  // Comes last, since the controller answers with SetFood(nullptr), which may make another action
  // the current one.
  OnCharacterAction_Complete();
}

void KafeMap_CharacterAction_Icecream::init() {
  const auto hand = _animatorPlayer->GetNode().FindByName("ice_cream");
  // Without that node setFood skips the move to the hand, but still plays the eating clip.
  if (!hand) return;
  // The children "1" to "4" are cone, ice cream, powder and top. One that is missing leaves its
  // renderer null.
  for (auto [renderer, name] :
       {std::pair{&_coneSR, "1"}, {&_icecreamSR, "2"}, {&_powderSR, "3"}, {&_topSR, "4"}}) {
    const auto anchor = hand->FindByName(name);
    *renderer = anchor ? anchor->GetComponent<SpriteRenderer>() : nullptr;
    if (*renderer) (*renderer)->SetEnabled(false);
  }
}

void KafeMap_CharacterAction_Icecream::setFood(Ref<KafeMap_Food> food) {
  if (!food) return;
  AudioController::instance->Play(ASound::MapKafe_Eatingicecream, {.InstanceID = Id()});
  _icecream = food.As<KafeMap_Icecream>();
  if (_icecream && _coneSR && _icecreamSR && _powderSR && _topSR) {
    _icecream->_container->AddToCharacter(&_coneSR->GetNode(), &_icecreamSR->GetNode(), &_powderSR->GetNode(),
                                          &_topSR->GetNode());
  }
  _animatorPlayer->Play({this, [this](auto) { OnEating_Complete(); }}, "eating_icecream");
}

void KafeMap_CharacterAction_Icecream::Consume() {
  // The container is reached through the piece, so it is told before the piece is destroyed.
  if (_icecream) _icecream->_container->SetComplete();
  if (_food) RemoveFromDish(std::exchange(_food, nullptr));
  _icecream = nullptr;
}

void KafeMap_CharacterAction_Icecream::OnEating_Complete() {
  Consume();
  _animatorPlayer->Play("sitting_idle");
  OnCharacterAction_Complete();
}

void KafeMap_CharacterAction_Icecream::stop() {
  // Broken off in mid-meal, the piece is used up at once, without the completion call. After a
  // full meal _food is null and nothing happens.
  if (_food) Consume();
}

void KafeMap_CharacterActionController::Init(Ref<KafeMap_Character> character) {
  for (const auto& action : _actions) {
    action->OnCharacterAction_Complete = {this, [this] { SetFood(nullptr); }};
    action->Init(character);
  }
  SetFood(nullptr);
}

bool KafeMap_CharacterActionController::SetFood(Ref<KafeMap_Food> food) {
  const KAFE_FOOD kind = food ? food->_foodType : KAFE_FOOD::NONE;
  const auto action = std::ranges::find(_actions, kind, &KafeMap_CharacterAction::_foodType);
  // A kind that no action is listed for leaves the current one in place, which then gets the food.
  if (action != _actions.end()) {
    // The matching action is already current, so the food is refused: a second pizza during the
    // first gives false. Taking food from a guest already at the NONE action gives false too.
    if (*action == _action) return false;
    _action = *action;
  }
  if (_action) _action->SetFood(food);
  return true;
}

void KafeMap_CharacterActionController::OnTouch_Down() {
  if (_action) _action->OnTouch_Down();
}

void KafeMap_CharacterActionController::OnTouch_UpUniversal() {
  if (_action) _action->OnTouch_UpUniversal();
}

void KafeMap_CharacterActionController::Stop() {
  if (_action) _action->Stop();
}
