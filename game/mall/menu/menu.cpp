/*
 * Opens a new visit to the mall: the storage of the last one is emptied and each place gets a
 * random animal. A tap on one stores its type for the maps, locks all the places and starts a
 * happy clip, and the end of that clip leads to the next level. The exit button takes its own
 * path: touches go off, the offers are hidden, the quit prompt is asked, and its answer brings
 * touches and offers back.
 */
#include "game/mall/menu/menu.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/touch/touch_object.h"
#include "game/mall/shopping/purchases.h"
#include "game/mall/shopping/tasks.h"
#include "service/facade/facade.h"

REGISTER_COMPONENT(Menu_Character, Component, _container, _touchObject);
REGISTER_COMPONENT(Menu_General, GameMainClass, _characters);

namespace {

constexpr const char* kIdleClips = "idle_1,idle_2,idle_3";

void OnQuitPrompt_Answer(Wubo::EButtonResponse answer) {
  if (answer == Wubo::EButtonResponse::_YES) Wubo::IWuboMain::mi_this->AppQuit();
  // Undoes what OnBtn_Exit did, whatever the answer. Without it, a child who stays would be left
  // with a menu that ignores touches.
  TouchController::instance->SetActive(true);
  Menu_General::GameOfferShow();
}

}  // namespace

void Menu_Character::onWired() { DefaultToOwn(_container, _touchObject); }

void Menu_Character::Init() {
  _character = Common_Characters::instance->GetRnd();
  _character->Init(_container);
  // The touch area gets its size from the animal, which is known only after the draw, and needs it
  // before its own Init.
  _touchObject->_sizeGetter = _character->_objectSize;
  _touchObject->Init();
  SetTouchable(true);
  _character->_animatorPlayer->Play(AnimatorClip{.namesrandom = kIdleClips, .offset = 0.5f});
}

void Menu_Character::SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

void Menu_Character::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  // One tap gives two events: the choice is reported at once, the end of the clip later. The menu
  // stores the animal on the first and leaves on the second.
  _character->_animatorPlayer->Play({this, &Menu_Character::OnHappy_Complete}, "happy");
  OnCharacter_TouchDown(this);
}

void Menu_Character::OnHappy_Complete() {
  _character->_animatorPlayer->Play(AnimatorClip{.namesrandom = kIdleClips});
  OnCharacter_Complete(this);
}

void Menu_General::init() {
  // These storages outlast a scene. Left as they were, the old purchases would count for the new
  // visit, and Map_Wnd::Show would find a list and skip the notepad.
  Storage_Purchases::PacketsReset();
  Storage_Purchases::PurchasesReset();
  Storage_Tasks::Reset();
  for (const auto& character : _characters) {
    // The callbacks come before Init, which makes the animal touchable.
    character->OnCharacter_TouchDown = {this, &Menu_General::OnCharacter_TouchDown};
    character->OnCharacter_Complete = {this, &Menu_General::OnCharacter_Complete};
    character->Init();
  }
}

void Menu_General::onSceneStart() {
  AudioController::instance->Play({AVoice::v1_Welcome_to_the_mall, AVoice::v2_Choose_your_character});
}

void Menu_General::OnCharacter_TouchDown(Ref<Menu_Character> character) {
  AudioController& audio = *AudioController::instance;
  // Either welcome line may be playing or still to come, so both are stopped; the praise follows
  // half a second later.
  audio.Stop(AVoice::v1_Welcome_to_the_mall, {.FadeTo = 0});
  audio.Stop(AVoice::v2_Choose_your_character, {.FadeTo = 0});
  audio.Play(AVoice::v5_Well_done, {.Delay = 0.5f});
  audio.Play(ASound::Character_Laugh);
  audio.Play(ASound::Menu_Play);
  // Map_CharacterMain::Init reads this to create the walker.
  Common_Characters::CharacterMain = character->CharacterType();
  // The tapped animal is locked too: a second tap would play its happy clip again and could ask
  // for the next level twice.
  for (const auto& each : _characters) each->SetTouchable(false);
  _buttonsController->Hide();
}

void Menu_General::onButtonsController_Click(BUTTONS_TYPE buttonType) {
  if (buttonType == BUTTONS_TYPE::Exit) OnBtn_Exit();
}

void Menu_General::OnBtn_Exit() {
  TouchController::instance->SetActive(false);
  // The prompt is asked from the callback, so it appears only once the offers are out of the way.
  GameOfferHide([] { Wubo::IWuboMain::mi_this->AppQuitTry(&OnQuitPrompt_Answer); });
}

// The banner that follows the menu would push the offers away, but there may be no banners.
void Menu_General::onSceneComplete() { GameOfferHide({}); }

void Menu_General::GameOfferHide(Callback<> onDone) {
  Wubo::IWuboAds::mi_ads->GameOfferHide(std::move(onDone));
}
