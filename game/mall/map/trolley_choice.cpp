/*
 * Offers a row of trolleys and hands the one the child drags onto the walker over to it. The
 * controller wires its callbacks into each trolley, rolls them in one after another and starts the
 * hint when all are at rest. A trolley let go over the walker's area flies to it, which locks the
 * whole row; on arrival the others roll out and the index of the chosen one is reported. The end
 * is reported once no trolley's node is active, so every way out has to switch its node off before
 * it asks for that check.
 */
#include "game/mall/map/trolley_choice.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/map/luggage.h"

REGISTER_COMPONENT(Map_CharacterCollider, Map_CharacterPlugin, _collider);
REGISTER_COMPONENT(Map_Cart, Common_Item, _container, _objectAnimation, _shadowSR);
REGISTER_COMPONENT(Map_CartsController, Component, _carts);

namespace {

constexpr std::string_view kHint = "CartSelect";

/// Neighbours roll one after another.
float DelayOf(int index) { return 0.15f * static_cast<float>(index); }

}  // namespace

void Map_CharacterCollider::UpdateRect() {
  // The area is measured from the animal itself, so the walker needs its animal first;
  // Map_CharacterMain::Init sees to that order. It is measured at init and does not follow later
  // changes of size.
  const Rect animal = _character->CommonCharacter()->_objectSize->GetRect();
  GetNode().SetPosition(animal.Center());
  _collider->size = animal.Size();
}

void Map_Cart::onWired() {
  Common_Item::onWired();
  DefaultToOwn(_objectAnimation);
}

void Map_Cart::Show(float delay) {
  _objectAnimation->GetPoint("show")->_delay = delay;
  _objectAnimation->Play({this, &Map_Cart::OnShow_Complete}, "show");
}

void Map_Cart::OnShow_Complete() {
  _anim->Init();
  // Comes before the callback, which must have the last word: if another trolley was chosen in the
  // meantime, the controller locks this one again.
  SetTouchable(true);
  OnCart_ShowComplete(this);
}

void Map_Cart::Hide(float delay) {
  SetTouchable(false);
  _anim->Stop();
  _objectAnimation->GetPoint("hide")->_delay = delay;
  _objectAnimation->Play({this, &Map_Cart::OnHide_Complete}, "hide");
}

void Map_Cart::OnHide_Complete() {
  // Off before the callback, because CheckAllGone counts active nodes. The last trolley to leave
  // would otherwise still count itself.
  GetNode().SetActive(false);
  OnCart_HideComplete(this);
}

void Map_Cart::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::Map_Cart_Take);
  // The shadow stays off while the trolley is carried and returns in onItemAnim_BackComplete, when
  // it is home again.
  _shadowSR->SetEnabled(false);
}

void Map_Cart::onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {
  const auto area = FindObjectCollider<Map_CharacterCollider>(_container->Position(), SORT_TYPE::none);
  // The walker reacts only to a change: it asks when the trolley enters its area and idles when it
  // leaves. Further moves within the area find _receiver set and do not start the clip again.
  if (area && !_receiver) area->Character()->_player->AskCart();
  if (!area && _receiver) _receiver->_player->Idle();
  _receiver = area ? area->Character() : nullptr;
}

void Map_Cart::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::Map_Cart_Put);
  SetTouchable(false);
  // Emptied for the next drag. A walker left in here would make that drag believe it was already
  // over the area, and the walker would not ask.
  const auto receiver = std::exchange(_receiver, nullptr);
  if (receiver) receiver->_player->Idle();
  // Without a receiver there is no parent to fly to, and the trolley goes back to its place.
  PlayAnim(receiver ? receiver->_cart->_cartParent : nullptr, "init");
}

void Map_Cart::onItemAnim_BackComplete() {
  _shadowSR->SetEnabled(true);
  SetTouchable(true);
  _jelly->Play();
}

void Map_CartsController::Init() {
  // The callbacks are in place before each trolley's own Init.
  for (const auto& cart : _carts) {
    cart->OnCart_ShowComplete = {this, &Map_CartsController::OnCart_ShowComplete};
    cart->OnCart_HideComplete = {this, &Map_CartsController::CheckAllGone};
    cart->OnItem_PointStart = {this, &Map_CartsController::OnCart_PointStart};
    cart->OnItem_PointComplete = {this, &Map_CartsController::OnCart_PointComplete};
    // One that comes home after another was chosen stays out of reach.
    cart->OnItem_BackComplete = {this, [this] {
                                   if (_isChosen) LockAll();
                                 }};
    cart->Init();
  }
}

void Map_CartsController::Show() {
  AudioController::instance->Play(AVoice::v9_Choose_a_shopping_trolley);
  AudioController::instance->Play(ASound::Map_Cart_Show);
  GetNode().SetActive(true);
  // The row is centred on the camera sideways only; its height and depth stay as placed.
  GetNode().SetX(CameraController::instance->TransformMain()->Position().x);
  for (int i = 0; i < std::ssize(_carts); ++i) _carts[i]->Show(DelayOf(i));
}

void Map_CartsController::OnCart_ShowComplete() {
  // One that rolls in after another was chosen stays out of reach.
  if (_isChosen) return LockAll();
  // Each trolley calls this as it comes to rest, and the hint waits until none is rolling. With
  // three of them, the delays are 0, 0.15 and 0.3 seconds.
  if (std::ranges::none_of(_carts, &Map_Cart::IsRolling)) TutorialController::instance->Play(kHint, false);
}

void Map_CartsController::OnCart_PointStart() {
  TutorialController::instance->Stop(kHint);
  // The walker takes one trolley: a second finger must not send it another.
  _isChosen = true;
  LockAll();
}

void Map_CartsController::LockAll() {
  for (const auto& cart : _carts) cart->SetTouchable(false);
}

void Map_CartsController::OnCart_PointComplete(Ref<Common_Item> chosen) {
  AudioController::instance->Play(ASound::Map_Cart_Hide);
  // The chosen trolley does not roll out, so it is switched off here; left active, it would keep
  // CheckAllGone from reporting the end.
  chosen->GetNode().SetActive(false);
  int choice = 0;
  for (int i = 0; i < std::ssize(_carts); ++i) {
    if (_carts[i] == chosen) {
      choice = i;
    } else {
      // The delay goes by place in the row: if number 1 of three is chosen, number 0 leaves at
      // once and number 2 after 0.3 seconds, with the gap left open.
      _carts[i]->Hide(DelayOf(i));
    }
  }
  // The others are on their way out before the walker takes its trolley, and it has it before it walks on.
  OnCartsController_CartSelect(choice);
  // With no other trolley to roll out, nothing else would tell the walker to go on.
  CheckAllGone();
}

void Map_CartsController::CheckAllGone() {
  // The 0 passed on is fixed and says nothing about which trolley was chosen.
  if (std::ranges::none_of(_carts, [](const auto& cart) { return cart->GetNode().IsActive(); }))
    OnCartsController_HideComplete(0);
}
