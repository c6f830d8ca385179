/*
 * Drives the net, its catch and its pictures. A touch opens the net and switches both circles on:
 * the outer one sets the pace of fish by their distance, the inner one takes a fish. While `_fish`
 * is set, the net takes no other and stays closed; the fish's callback clears it and reopens a net
 * that is still held. A release sends the net home, with touch off until it lands. The drag's
 * speed goes through the visible skin to its sack, which follows it frame by frame.
 */
#include "game/halls/food/fish/net.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/food/fish/fish.h"

REGISTER_COMPONENT(FoodFishes_NetAnim, Component, _spriteRenderers, _speedRange, _speed);
REGISTER_COMPONENT(FoodFishes_NetSkin, Component, _skinType, _anim);
REGISTER_COMPONENT(FoodFishes_NetSkins, Component, _skins);
REGISTER_COMPONENT(FoodFishes_Net, Common_Item, _catchPoint, _objectAnimation, _collider, _colliderFair,
                   _skins);

namespace {

using SKIN_TYPE = FoodFishes_NetSkin::SKIN_TYPE;

constexpr std::string_view kHint = "FoodFishes_Control";

float HalfRadius(const Common_ItemCollider& circle) {
  return circle._collider.As<CircleCollider2D>()->radius / 2;
}

}  // namespace

void FoodFishes_NetAnim::onWired() { DefaultToDescendants(_spriteRenderers); }

// Normally only the target changes and onFrame closes the gap. The immediate form also redraws at
// once, so a skin that is switched on does not show the swing left from its last use.
void FoodFishes_NetAnim::SetVelocity(float velocityTo, bool immediately) {
  _velocityTo = velocityTo;
  if (!immediately) return;
  _velocityCur = velocityTo;
  UpdateImage();
}

void FoodFishes_NetAnim::onFrame() {
  constexpr float kNearEnough = 0.001f;
  if (_velocityCur == _velocityTo) return;
  // Covers a share of the remaining gap: with a `_speed` of 10 and a frame of 0.02 s that is a
  // fifth, so from 0 towards 2 the velocity becomes 0.4.
  _velocityCur = Lerp(_velocityCur, _velocityTo, Time::Delta() * _speed);
  // Such steps shrink with the gap, so the last bit is skipped. Once the two are equal, the early
  // return above saves the redraw.
  if (std::abs(_velocityTo - _velocityCur) < kNearEnough) _velocityCur = _velocityTo;
  UpdateImage();
}

void FoodFishes_NetAnim::UpdateImage() {
  const float swing = InverseLerp(_speedRange.x, _speedRange.y, _velocityCur);
  // With a range of 0 to 2 and five pictures, a velocity of 1 gives 0.5 * 4 = 2, the third
  // picture. The cast drops the fraction, so the last one needs a full swing of 1.
  const auto shown = static_cast<int>(swing * static_cast<float>(_spriteRenderers.size() - 1));
  for (int i = 0; const auto& frame : _spriteRenderers) frame->SetEnabled(i++ == shown);
}

void FoodFishes_NetSkin::SetEnable(SKIN_TYPE skinType) {
  GetNode().SetActive(skinType == _skinType);
  if (_anim) _anim->SetVelocity(0, true);
}

void FoodFishes_NetSkin::SetVelocity(float velocity) {
  if (_anim) _anim->SetVelocity(velocity, false);
}

void FoodFishes_NetSkins::SetType(SKIN_TYPE skinType) {
  for (const auto& skin : _skins) skin->SetEnable(skinType);
}

void FoodFishes_NetSkins::SetVelocity(float velocity) {
  // Only the first active skin gets the velocity; with none active it is dropped.
  const auto shown = std::ranges::find_if(_skins, &FoodFishes_NetSkin::IsEnable);
  if (shown != _skins.end()) (*shown)->SetVelocity(velocity);
}

void FoodFishes_Net::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_objectAnimation, _skins);
}

void FoodFishes_Net::init() {
  _collider->OnItemCollider_TriggerEnter2D = {this, &FoodFishes_Net::Catch};
  _colliderFair->OnItemCollider_TriggerStay2D = {this, &FoodFishes_Net::Startle};
  _colliderFair->OnItemCollider_TriggerExit2D = [](Ref<Collider2D> collision) {
    if (const auto fish = Common_ItemCollider::GetItem<FoodFishes_Fish>(collision)) fish->SetSpeedKoeff(0);
  };
  _collider->SetEnable(false);
  _colliderFair->SetEnable(false);
  _objectAnimation->Init();
  SetTouchable(false);
  _skins->Init();
}

void FoodFishes_Net::Show() { _objectAnimation->Play({this, &FoodFishes_Net::OnShow_Complete}, "show"); }

void FoodFishes_Net::OnShow_Complete() {
  TutorialController::instance->Play(kHint, false);
  SetTouchable(true);
  // "init" is where a release sends the net, so it is set only now that the slide-in has ended.
  _anim->SetTransformKey("init");
}

void FoodFishes_Net::Hide() {
  _isNeedHide = true;
  if (!IsFlying()) _objectAnimation->Play("hide");
}

void FoodFishes_Net::SetOpen(bool flag) {
  _skins->SetType(flag ? SKIN_TYPE::touch_down : SKIN_TYPE::touch_up);
  _collider->SetEnable(flag);
  _colliderFair->SetEnable(flag);
}

void FoodFishes_Net::onTouch_Down(Ref<TouchObject>, const Touches&) {
  // A net grabbed while a fish is still settling can be dragged but stays closed;
  // OnFish_CatchComplete opens it later.
  if (!_fish) {
    AudioController::instance->Play(ASound::FFishes_NetTake);
    SetOpen(true);
  }
  _anim->OnTouchDown();
}

void FoodFishes_Net::onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {
  // Only the sideways part counts, with its sign turned: a shift velocity of -1.5 reaches the sack
  // as 1.5.
  _skins->SetVelocity(-_touchObject->GetShiftVelocity().x);
}

void FoodFishes_Net::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  _skins->SetType(SKIN_TYPE::touch_up);
  _collider->SetEnable(false);
  SetTouchable(false);
  PlayAnim("init");
}

void FoodFishes_Net::onItemAnim_BackComplete() {
  // Returns before touch is turned on, so a net that is sliding out cannot be grabbed.
  if (_isNeedHide) return _objectAnimation->Play("hide");
  SetTouchable(true);
  _jelly->Play();
}

void FoodFishes_Net::Startle(Ref<Collider2D> collision) {
  const auto fish = Common_ItemCollider::GetItem<FoodFishes_Fish>(collision);
  if (!fish) return;
  const float distance = Distance(fish->GetRect().Center(), _colliderFair->Position());
  // The larger bound goes first, so nearer means faster. With radii of 4 and 2 the bounds are 2
  // and 1: a fish at distance 2 gets 0, at 1.5 it gets 0.5 and at 1 it gets 1.
  fish->SetSpeedKoeff(InverseLerp(HalfRadius(*_colliderFair), HalfRadius(*_collider), distance));
}

void FoodFishes_Net::Catch(Ref<Collider2D> collision) {
  if (_fish) return;
  _fish = Common_ItemCollider::GetItem<FoodFishes_Fish>(collision);
  // Something other than a fish leaves `_fish` null and the net open.
  if (!_fish) return;
  TutorialController::instance->Stop(kHint, true);
  SetOpen(false);
  OnNet_CatchStart(_fish);
  _fish->Catch(this, {this, &FoodFishes_Net::OnFish_CatchComplete});
  // The outer circle is off by now and no longer sets the pace, so a startled fish is calmed here.
  _fish->SetSpeedKoeff(0);
}

void FoodFishes_Net::OnFish_CatchComplete(Ref<Common_Item> fish) {
  OnNet_CatchComplete(fish);
  // Cleared before the net reopens, since Catch ignores every contact while it is set.
  _fish = nullptr;
  if (_touchObject->IsHeld()) SetOpen(true);
}
