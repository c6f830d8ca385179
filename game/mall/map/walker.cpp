/*
 * Sets up the child's animal on a map, sends it along routes and runs the sign with the cash desk.
 * Before a route, goods in the trolley are revealed, and the animal cheers if some were new; then
 * it walks, and the route is reset before the caller hears of the end. A tap on the sign hides it
 * and is passed on together with the walker. Parts that a map may lack are checked before use.
 */
#include "game/mall/map/walker.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/levels/game_main_class.h"
#include "game/mall/map/luggage.h"
#include "game/mall/map/trolley_choice.h"
#include "game/mall/shopping/purchases.h"

REGISTER_COMPONENT(Map_CharacterMound, Component, _objectAnimation, _touchObject, _shaker);
REGISTER_COMPONENT(Map_CharacterMain, Map_Character, _tutorialPoint, _collider, _control, _mound, _route);

void Map_CharacterMound::onWired() { DefaultToDescendants(_objectAnimation, _touchObject, _shaker); }

void Map_CharacterMound::Init() {
  _touchObject->Init();
  _objectAnimation->Init();
}

void Map_CharacterMound::Show() {
  AudioController::instance->Play(ASound::Map_Moundcash_Show);
  _objectAnimation->GetPoint("show1")->Play();
  // Only "show2" reports back, so its end decides when the sign starts to shake and can be
  // touched.
  _objectAnimation->Play({this, &Map_CharacterMound::OnShow_Complete}, "show2");
}

void Map_CharacterMound::OnShow_Complete() {
  _shaker->Play();
  _touchObject->SetTouchable(true);
}

void Map_CharacterMound::Hide() {
  _shaker->Stop(1);
  // Off before the sign leaves, so that a second tap during the exit does not report again.
  _touchObject->SetTouchable(false);
  _objectAnimation->GetPoint("hide2")->Play();
  _objectAnimation->Play({this, [this] { _shaker->Stop(0); }}, "hide1");
}

void Map_CharacterMound::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::Map_Moundcash_Touch);
  Hide();
  OnMound_TouchDown();
}

void Map_CharacterMain::onWired() {
  Map_Character::onWired();
  DefaultToDescendants(_collider, _mound);
}

void Map_CharacterMain::Init(Ref<Map_Location> location) {
  Map_Character::Init();
  // The type is the one the menu stored in CharacterMain. This has to come early, since the step
  // sound, the tutorial point and the collider's area all need the animal.
  SetCharacter(Common_Characters::instance->Get(Common_Characters::CharacterMain, true));
  // The handler does not look at which event came: each one sounds as a step.
  CommonCharacter()->_animatorPlayer->OnAnimatorPlayer_AnimatorEvent = [] {
    AudioController::instance->Play(ASound::Character_Step);
  };
  if (_tutorialPoint) _tutorialPoint->SetPosition(CommonCharacter()->_objectSize->GetPosition(0, 0));
  _control->Init(this);
  _route->Init(this);
  CartSet(CartSkinId());
  if (_collider) _collider->Init(this);
  if (_mound) {
    _mound->OnMound_TouchDown = {this, [this] { OnCharacter_MoundTouchDown(this); }};
    _mound->Init();
  }
  location->ButtonSet("hide");
  // Puts the walker on the location's entry path without playing it; RoutePlay starts the walk.
  RouteSet(location, location->_pathFrom);
  if (_packs && GameMainClass::instance->_levelCur == LEVEL_TYPE::Map) CarryPaidBags();
  // Last, since its first clip depends on the trolley and the bags.
  _player->Init(this);
}

void Map_CharacterMain::CarryPaidBags() {
  // The three halls are told apart by position alone, so their order must match the parameters of
  // SetPacks.
  _packs->SetPacks(Storage_Purchases::PacketCheck(LEVEL_TYPE::Map_Food),
                   Storage_Purchases::PacketCheck(LEVEL_TYPE::Map_Cloth),
                   Storage_Purchases::PacketCheck(LEVEL_TYPE::Map_Toys));
}

void Map_CharacterMain::RoutePlay(actionCharacter onActionEnterStart, actionCharacter onActionComplete) {
  // Both callbacks are kept in members because the goods and the cheer may take their time before
  // the route starts.
  _onActionEnterStart = std::move(onActionEnterStart);
  _onActionComplete = std::move(onActionComplete);
  if (!_cart->_items) return PlayRoute();
  _cart->_items->Show({this, &Map_CharacterMain::OnItems_ShowComplete});
}

void Map_CharacterMain::OnItems_ShowComplete() {
  // Taken and set to zero, since showing the goods only adds to the count; otherwise the next
  // route would cheer for the same goods again. With 3 new goods, _itemsShowCount becomes 3; on
  // the next route the count is 0, the walk starts directly and _itemsShowCount is still 3.
  const int newGoods = std::exchange(_cart->_items->_showCount, 0);
  if (newGoods == 0) return PlayRoute();
  _itemsShowCount = newGoods;
  // The walk waits for the end of the cheer, and the animal idles first so that the route does not
  // start from the cheering clip.
  _player->TouchDown({this, [this] {
                        _player->Idle();
                        PlayRoute();
                      }});
}

void Map_CharacterMain::PlayRoute() {
  _route->Play({this, [this] { _onActionEnterStart(this); }}, {this, &Map_CharacterMain::OnRoute_Complete});
}

void Map_CharacterMain::OnRoute_Complete() {
  // Reset comes before the callback, which may set and play the next route; the other way round,
  // that new route would be reset.
  _route->Reset();
  _onActionComplete(this);
}

void Map_CharacterMain::MoundShow() {
  if (_mound) _mound->Show();
}

void Map_CharacterMain::MoundHide() {
  if (_mound) _mound->Hide();
}
