/*
 * Lets a strip be dragged onto another and reports a drop on its own row, leaving the owner to
 * decide where both strips go. A touch swaps the strip's body collider for its feeler, whose
 * triggers pick the target that the release then judges. The release locks the strip; it plays
 * again after flying home, or once the owner has called SetChangeStart() and then
 * SetChangeComplete() with false. The "init" key holds the home, so a swap has to move that key as
 * well as the strip.
 */
#include "game/halls/clothes_toys/factory/part.h"

#include <array>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_transform.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_RECORD(ToysFactory_CardsSkin, _sprite);
REGISTER_COMPONENT(ToysFactory_CardPart, Common_Item, _row, _spriteRenderer, _objectAnimation, _colliderIn,
                   _colliderOut, _tutorialPoint);

namespace {

/// By row, how far up a strip moves to close the gaps of a complete card.
constexpr std::array kCloseUpShifts{-0.015f, -0.005f, 0.005f, 0.015f};
constexpr float kCloseUpSeconds = 0.5f;

}  // namespace

Vec3 ToysFactory_CardPart::Home() const {
  return _anim->_objectTransform->Get<ObjectTransform_Position>("init");
}

void ToysFactory_CardPart::InirCardPart(int pid, const std::vector<ToysFactory_CardsSkin>& skins,
                                        actionCardPart onChangeStart, actionItem onChangeComplete) {
  _onChangeStart = std::move(onChangeStart);
  _onChangeComplete = std::move(onChangeComplete);
  _pid = pid;
  // Both lookups throw std::out_of_range if there is no picture for the pid or the row.
  _spriteRenderer->sprite = skins.at(pid)._sprite.at(_row);
  Init();
  SetTouchable(true);
}

void ToysFactory_CardPart::init() {
  _colliderIn->OnItemCollider_TriggerEnter2D = {this, &ToysFactory_CardPart::OnTrigger_Enter};
  _colliderIn->OnItemCollider_TriggerExit2D = {this, &ToysFactory_CardPart::OnTrigger_Exit};
  _colliderIn->SetEnable(false);
}

void ToysFactory_CardPart::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::TFactory_ItemTake);
  _colliderIn->SetEnable(true);
  _colliderOut->SetEnable(false);
}

void ToysFactory_CardPart::OnTrigger_Enter(Ref<Collider2D> collider) {
  const auto other = Common_ItemCollider::GetItem<ToysFactory_CardPart>(collider);
  // A second strip held at the same time has its feeler on, so the collider must be the other's
  // body.
  if (_touchObject->IsHeld() && other && collider == other->_colliderOut->_collider) Aim(other);
}

void ToysFactory_CardPart::OnTrigger_Exit(Ref<Collider2D> collider) {
  // The strip may enter a new neighbour before it leaves the old one; the late exit must not clear
  // the new aim.
  if (_cardPartToChange && collider == _cardPartToChange->_colliderOut->_collider) Aim(nullptr);
}

void ToysFactory_CardPart::Aim(Ref<ToysFactory_CardPart> target) {
  if (_cardPartToChange) _cardPartToChange->SetSelect("select_out");
  _cardPartToChange = target;
  if (target) target->SetSelect(target->_row == _row ? "select_true" : "select_false");
}

void ToysFactory_CardPart::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  // Kept in a local because Lock() clears _cardPartToChange.
  const auto target = _cardPartToChange;
  Lock();
  if (!target) return PlayAnim("init");
  if (target->_row != _row) {
    AudioController::instance->Play(ASound::Common_ItemWrong);
    return PlayAnim("init");
  }
  AudioController::instance->Play(ASound::TFactory_ItemPut);
  _onChangeStart(this, target);
}

void ToysFactory_CardPart::Lock() {
  Aim(nullptr);
  SetTouchable(false);
  _colliderIn->SetEnable(false);
  _colliderOut->SetEnable(false);
  _anim->Stop();
}

void ToysFactory_CardPart::Rest() {
  _colliderOut->SetEnable(true);
  SetTouchable(true);
  _jelly->Play();
}

void ToysFactory_CardPart::SetChangeStart(Vec3 pos, float time) {
  Lock();
  // The new home counts from now on: another swap may complete the card before this strip has arrived.
  const Vec3 start = _transform->Position();
  _transform->SetPosition(pos);
  _anim->SetTransformKey("init");
  _transform->SetPosition(start);
  SetPos(pos, time, _onChangeComplete);
}

void ToysFactory_CardPart::SetChangeComplete(bool isCollectComplete, actionItem onCollectComplete) {
  if (!isCollectComplete) return Rest();
  // Measured from the home, not from where the strip is now: row 0 with its home at y 1 glides to
  // 0.985, row 3 with its home at y -0.5 to -0.485. A row above 3 makes at() throw.
  SetPos(Home().XY() + Vec2{0, kCloseUpShifts.at(_row)}, kCloseUpSeconds, std::move(onCollectComplete));
}

void ToysFactory_CardPart::SetPos(Vec2 pos, float time, actionItem onPosComplete) {
  _onPosComplete = std::move(onPosComplete);
  _transform->SetLocalZ(0);
  // An earlier glide has to end first, or two tweens would pull the strip to different places.
  TweenEngine::Stop(*_transform);
  TweenEngine::MoveTo(*_transform, TweenEngine::Axes::Of(pos),
                      {.time = time, .onComplete = {this, &ToysFactory_CardPart::OnPos_Complete}});
}
