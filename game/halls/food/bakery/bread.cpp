/*
 * Gives a bread its reactions to dragging and landing. While it moves, _bagNear remembers the bag
 * that has grown under it. After the drop the slot's tag decides: a right one ends the journey, a
 * wrong one starts the shake and the flight home.
 */
#include "game/halls/food/bakery/bread.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/halls/food/bakery/bag.h"

REGISTER_COMPONENT(FoodBreads_Product, Common_Item, _breadType, _spriteRenderer, _jellyExt);
REGISTER_COMPONENT(FoodBreads_ProductTutorialPoint, Component, _breadType);
REGISTER_COMPONENT(FoodBreads_ProductsController, Food_ProductsController, _tutorialPoints);

void FoodBreads_Product::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::FBread_ItemTake);
  _anim->OnTouchDown();
}

void FoodBreads_Product::onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {
  HoverOver(FindPointsController<FoodBreads_Bag>(_spriteRenderer->Position()));
}

void FoodBreads_Product::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  HoverOver(nullptr);
  // Only onItemAnim_BackComplete turns touch on again in this class, so a bread that stays in a
  // right slot is not handed back to the child.
  SetTouchable(false);
}

void FoodBreads_Product::HoverOver(Ref<FoodBreads_Bag> bag) {
  // This runs on each move, and without the check the growing would restart every time. Going from
  // bag A straight to B shrinks A and grows B; null just shrinks the old one.
  if (bag == _bagNear) return;
  if (_bagNear) _bagNear->_scale->Out();
  _bagNear = bag;
  if (_bagNear) _bagNear->_scale->In();
}

void FoodBreads_Product::onItemAnim_PointComplete() {
  if (_point->_tag == kRight) return _jelly->Play();
  AudioController::instance->Play(ASound::FBread_ItemWrong);
  _jellyExt->Play({this, &FoodBreads_Product::FlyHome});
}

void FoodBreads_Product::FlyHome() {
  ResetPoint();
  PlayAnim("init");
}

void FoodBreads_Product::onItemAnim_BackComplete() {
  SetTouchable(true);
  _jelly->Play();
}

void FoodBreads_ProductsController::SetTutorialPointEnable(BREAD_TYPE breadType) {
  for (const auto& marker : _tutorialPoints) marker->GetNode().SetActive(marker->_breadType == breadType);
}
