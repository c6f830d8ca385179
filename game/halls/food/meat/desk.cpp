/*
 * Runs the cutting desk and its knife. The desk decides whether a slot is free from the slot
 * itself and from the single products already lying there. Putting something down starts the hint
 * for cutting, and taking something off brings back the one for dragging. The knife changes its
 * picture and loses its shadow while held, and gets both back, along with touch, when it lands.
 */
#include "game/halls/food/meat/desk.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(FoodMeat_DeskPoint, FoodMeat_Point);
REGISTER_COMPONENT(FoodMeat_DeskKnife, Common_Item, _jellyExt, _collider, _knifeSR, _shadowSR, _spriteStay,
                   _spriteMove);
REGISTER_COMPONENT(FoodMeat_Desk, Common_PointsController, _knife);

void FoodMeat_DeskKnife::init() {
  _collider->Init(this);
  SetTouchable(true);
}

void FoodMeat_DeskKnife::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::FMeat_KnifeTake);
  _jellyExt->Stop();
  _anim->OnTouchDown();
  _shadowSR->SetEnabled(false);
  _knifeSR->sprite = _spriteMove;
}

void FoodMeat_DeskKnife::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  SetTouchable(false);
  PlayAnim("init");
}

void FoodMeat_DeskKnife::onItemAnim_BackComplete() {
  AudioController::instance->Play(ASound::FMeat_KnifePut);
  SetTouchable(true);
  _jelly->Play();
  _shadowSR->SetEnabled(true);
  _knifeSR->sprite = _spriteStay;
}

MEAT_TYPE FoodMeat_Desk::GetItemsInsideType() const {
  for (const auto& point : _points) {
    // Only single products are looked at, so a desk with nothing but a whole piece gives `NONE`.
    const auto single = point->GetItem<FoodMeat_ProductSingle>();
    if (single && single->_meatType != MEAT_TYPE::NONE) return point.As<FoodMeat_Point>()->_meatType;
  }
  return MEAT_TYPE::NONE;
}

bool FoodMeat_Desk::CheckPointFree(const Common_Point& point, const ItemParams& prms) const {
  const auto* slot = dynamic_cast<const FoodMeat_Point*>(&point);
  if (point.CountItems() != 0 || !slot || !slot->Takes(prms)) return false;
  const MEAT_TYPE inside = GetItemsInsideType();
  // Without single products any kind passes. Once some lie there, a second parameter of 0 is
  // refused, and any other value passes only for the same kind.
  return inside == MEAT_TYPE::NONE || (prms[1] != 0 && inside == prms.As<MEAT_TYPE>());
}

void FoodMeat_Desk::SetPartsBack() {
  for (const auto& product : GetItems<FoodMeat_Product>()) {
    // Only on the desk does the knife cut, as when a finger takes a piece off it.
    if (const auto piece = product.As<FoodMeat_ProductMulty>()) piece->SetCutEnable(false, {});
    product->ResetPoint();
    product->PlayAnim("init");
  }
}

void FoodMeat_Desk::onPoint_SetItem(Ref<Common_Point>, Ref<Common_Item>) {
  // Whatever hint is playing gives way first, so the two do not run together.
  TutorialController::instance->Stop(false);
  TutorialController::instance->Play("FoodMeat_Cut", false);
}

void FoodMeat_Desk::onPoint_ResetItem(Ref<Common_Point>, Ref<Common_Item>) {
  TutorialController::instance->Stop("FoodMeat_Cut", false);
  TutorialController::instance->Play("Food_ProductDrag", false);
  // The wobble invites a cut, so it ends together with the cutting hint.
  _knife->_jellyExt->Stop();
}
