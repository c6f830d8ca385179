/*
 * Matches produce, bag slots, hint markers and tasks by their kind. The bag calls a slot free only
 * if it is empty and of the wanted kind. After a landing the slot's tag decides: in a "right" slot
 * the product stays, anywhere else it shakes and flies home. Touch goes off on release and comes
 * back here only when the product is home again.
 */
#include "game/halls/food/fruits/produce.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(FoodFruits_BagPoint, Common_Point, _fruitType);
REGISTER_COMPONENT(FoodFruits_Bag, Food_Bag);
REGISTER_COMPONENT(FoodFruits_Cart, Common_OwnCart);
REGISTER_COMPONENT(FoodFruits_Product, Common_Item, _fruitType, _spriteRenderer, _jellyExt);
REGISTER_COMPONENT(FoodFruits_ProductTutorialPoint, Component, _fruitsType);
REGISTER_COMPONENT(FoodFruits_ProductsController, Food_ProductsController, _tutorialPoints);
REGISTER_RECORD(FoodFruits_ScrollItem_TaskInfo, _fruitType, _sprite, _ticket);
REGISTER_COMPONENT(FoodFruits_ScrollItem_Task, UIPanel_ItemTask, _tasksInfo);

namespace {

FRUITS_TYPE KindOf(const Common_Point& point) {
  const auto* slot = dynamic_cast<const FoodFruits_BagPoint*>(&point);
  // A point that is not a slot of this bag counts as `NONE`.
  return slot ? slot->_fruitType : FRUITS_TYPE::NONE;
}

}  // namespace

FRUITS_TYPE FoodFruits_Bag::GetItemsInsideType() const {
  for (const auto& point : _points) {
    const auto product = point->GetItem<FoodFruits_Product>();
    // The answer is the kind of the slot, taken from the first "right" one that holds a product.
    // Products in other slots do not count.
    if (product && point->_tag == kRight && product->_fruitType != FRUITS_TYPE::NONE) return KindOf(*point);
  }
  return FRUITS_TYPE::NONE;
}

int FoodFruits_Bag::GetPointsCount(FRUITS_TYPE fruitType) const {
  // Counts slots, not products: three "right" slots of a kind give 3 even when only one is filled.
  return static_cast<int>(std::ranges::count_if(
      _points, [&](const auto& point) { return point->_tag == kRight && KindOf(*point) == fruitType; }));
}

int FoodFruits_Bag::GetPointItemsCount(const Common_Point& point, const ItemParams& prms) const {
  // An empty slot of the wanted kind gives 0, and a slot of another kind gives -1, so the two can
  // be told apart.
  return KindOf(point) == prms.As<FRUITS_TYPE>() ? point.CountItems() : -1;
}

bool FoodFruits_Bag::CheckPointFree(const Common_Point& point, const ItemParams& prms) const {
  return point.CountItems() == 0 && KindOf(point) == prms.As<FRUITS_TYPE>();
}

void FoodFruits_Product::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::FFruits_ItemTake);
  _anim->OnTouchDown();
}

void FoodFruits_Product::onItemAnim_PointComplete() {
  if (_point && _point->_tag == kRight) {
    AudioController::instance->Play(ASound::FFruits_ItemBag);
    _jelly->Play();
    return;
  }
  AudioController::instance->Play(ASound::Common_ItemWrong);
  // The flight home waits for the end of the shake. A product without a point takes this way too.
  _jellyExt->Play({this, &FoodFruits_Product::FlyHome});
}

void FoodFruits_Product::FlyHome() {
  // Gives up the slot before the flight, not after it.
  ResetPoint();
  PlayAnim("init");
}

void FoodFruits_Product::onItemAnim_BackComplete() {
  AudioController::instance->Play(ASound::FFruits_ItemBack);
  SetTouchable(true);
  _jelly->Play();
}

Common_Item::Param FoodFruits_Product::getParam(std::string_view) const {
  return std::vector<Ref<SpriteRenderer>>{_spriteRenderer};
}

std::vector<Ref<Common_Item>> FoodFruits_ProductsController::getProducts(const ItemParams& prms) const {
  std::vector<Ref<Common_Item>> products;
  for (const auto& product : _products) {
    // Expects every entry of the list to be a FoodFruits_Product.
    if (product.As<FoodFruits_Product>()->_fruitType == prms.As<FRUITS_TYPE>()) products.push_back(product);
  }
  return products;
}

void FoodFruits_ProductsController::init() {
  // Has to run before SetTutorialPointEnable, whose markers it would hide again. Those enabled
  // later add up, as no call hides another kind's marker.
  for (const auto& marker : _tutorialPoints) marker->GetNode().SetActive(false);
}

void FoodFruits_ProductsController::SetTutorialPointEnable(FRUITS_TYPE fruitsType) {
  const auto marker =
      std::ranges::find(_tutorialPoints, fruitsType, &FoodFruits_ProductTutorialPoint::_fruitsType);
  if (marker != _tutorialPoints.end()) (*marker)->GetNode().SetActive(true);
}

void FoodFruits_ScrollItem_Task::setParams() {
  _fruitType = _params.As<FRUITS_TYPE>();
  const auto info = std::ranges::find(_tasksInfo, _fruitType, &FoodFruits_ScrollItem_TaskInfo::_fruitType);
  // A kind without a record keeps the icon and the info as they were.
  if (info == _tasksInfo.end()) return;
  _taskInfo = *info;
  _icoSR->sprite = _taskInfo._sprite;
}
