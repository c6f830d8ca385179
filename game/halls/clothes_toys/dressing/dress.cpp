/*
 * Carries a garment from the rail to a cabin and deals out the customers' wishes. While a drag
 * moves, the garment widens the curtain of the waiting cabin under it; on release it goes to a
 * point there or flies back to the rail. The rail remembers which garments it has promised, so
 * that two customers do not ask for the same one.
 */
#include "game/halls/clothes_toys/dressing/dress.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/halls/clothes_toys/dressing/dressing.h"

REGISTER_COMPONENT(ClothDressing_Dress, Common_Item, _dressType, _spriteRenderer, _jellyExt, _tutorialPoint);
REGISTER_COMPONENT(ClothDressing_Hanger, Component, _dresses);

namespace {

/// From one hook of the rail to the next.
constexpr Vec3 kHangerStep{0.18f, 0, -0.1f};
/// The share of a flight after which a garment takes its target's depth.
constexpr float kFlightZChange = 0.85f;

}  // namespace

void ClothDressing_Dress::init() {
  _tutorialPoint->SetActive(false);
  _touchObject->Init();
}

void ClothDressing_Dress::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::CDressing_ItemTake);
  _jellyExt->Stop();
  _isInHanger = false;
  _anim->OnTouchDown();
}

// The comparison has to come before the state test. A chosen curtain is in `select`, not `middle`,
// so a garment resting over it would otherwise count as over no cabin, and the curtain would flip
// back and forth as the drag goes on.
void ClothDressing_Dress::onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {
  auto room = GameMainClass::instance.As<ClothDressing_General>()->GetRoom(*this);
  if (room == _roomSelect) return;
  if (room && room->_curtain->State() != ClothDressing_Curtain::STATE::middle) room = nullptr;
  if (_roomSelect) _roomSelect->_curtain->Middle(0, {});
  _roomSelect = room;
  if (_roomSelect) _roomSelect->_curtain->Select({});
}

void ClothDressing_Dress::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::CDressing_ItemGive);
  if (_roomSelect) {
    _roomSelect->_curtain->Middle(0, {});
    _roomSelect = nullptr;
  }
  // Touch stays off during the flight; onItemAnim_BackComplete turns it on again once the garment
  // is back on the rail.
  SetTouchable(false);
  Ref<Common_Point> slot;
  if (const auto controller = FindPointsController<Common_PointsController>(_spriteRenderer->Position())) {
    slot = controller->GetPointItemMin<Common_Point>();
  }
  if (slot) slot->SetItem(this);
  _anim->_zChange = kFlightZChange;
  PlayAnim(slot ? slot->_transform : nullptr, "init");
}

void ClothDressing_Dress::onItemAnim_BackComplete() {
  SetTouchable(true);
  _jelly->Play();
  _isInHanger = true;
}

// Needs at least one garment, as front() is read. With the anchor at the origin, the third garment
// after the shuffle hangs at (0.36, 0, -0.2).
void ClothDressing_Hanger::Init() {
  Random::Shuffle(_dresses);
  const Vec3 anchor = _dresses.front()->GetNode().Position();
  for (int i = 0; const auto& dress : _dresses)
    dress->GetNode().SetPosition(anchor + kHangerStep * static_cast<float>(i++));
  for (const auto& dress : _dresses) {
    dress->Init();
    dress->SetTouchable(false);
  }
}

void ClothDressing_Hanger::SetTuchable(bool flag) {
  for (const auto& dress : _dresses) dress->SetTouchable(flag);
}

// A promise is not taken back: a customer who was handed a wrong garment keeps its wish, and no
// other customer is given that one.
Ref<ClothDressing_Dress> ClothDressing_Hanger::GetDressFree() {
  std::vector<Ref<ClothDressing_Dress>> free;
  for (const auto& dress : _dresses) {
    if (std::ranges::find(_dressesCollect, dress) == _dressesCollect.end()) free.push_back(dress);
  }
  if (free.empty()) return {};
  const auto dress = free[Random::Index(free.size())];
  _dressesCollect.push_back(dress);
  return dress;
}

Ref<ClothDressing_Dress> ClothDressing_Hanger::GetDress(DRESS_TYPE dressType) const {
  const auto found = std::ranges::find(_dresses, dressType, &ClothDressing_Dress::_dressType);
  return found == _dresses.end() ? nullptr : *found;
}
