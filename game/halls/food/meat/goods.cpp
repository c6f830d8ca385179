/*
 * Carries the meat counter's goods from the touch that picks one up to the slot that takes it. A
 * product describes itself through its kind and part id, and a meat slot takes it only if both
 * match its own. A whole piece is armed for cutting with a callback; contact with the knife adds
 * up the length of the stroke, and at the threshold the callback runs, from which Cut turns the
 * piece into separately registered products. After a flight to a slot, the slot's tag decides
 * whether the product stays or wobbles and goes home.
 */
#include "game/halls/food/meat/goods.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_transform.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/food/meat/desk.h"

REGISTER_COMPONENT(FoodMeat_Product, Common_Item, _spriteRenderer, _jellyExt);
REGISTER_COMPONENT(FoodMeat_ProductSingle, FoodMeat_Product, _meatType, _partId);
REGISTER_COMPONENT(FoodMeat_ProductMulty, FoodMeat_Product, _collider);
REGISTER_COMPONENT(FoodMeat_ProductTutorialPoint, Component, _meatType);
REGISTER_COMPONENT(FoodMeat_ProductsController, Food_ProductsController, _tutorialPoints);
REGISTER_COMPONENT(FoodMeat_Point, Common_Point, _meatType, _partId);
REGISTER_COMPONENT(FoodMeat_BagPoint, FoodMeat_Point);
REGISTER_COMPONENT(FoodMeat_Bag, Food_Bag);

namespace {

constexpr std::string_view kPartId = "partId";
constexpr std::string_view kSpriteRenderer = "SpriteRenderer";

// Casting the pointer rather than the reference gives null for a point of another class instead of
// throwing, so callers must test the result.
const FoodMeat_Point* AsMeatPoint(const Common_Point& point) {
  return dynamic_cast<const FoodMeat_Point*>(&point);
}

}  // namespace

void FoodMeat_Product::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::FMeat_ItemTake);
  _anim->OnTouchDown();
}

Common_Item::Param FoodMeat_Product::getParam(std::string_view) const {
  return std::vector<Ref<SpriteRenderer>>{_spriteRenderer};
}

// A slot tagged kRight keeps the product, and its controller only picks the sound. Any other
// outcome, having no slot included, plays the wobble, whose end calls OnWrong_JellyComplete.
void FoodMeat_Product::onItemAnim_PointComplete() {
  if (_point && _point->_tag == kRight) {
    const bool isBag = static_cast<bool>(_point->PointsController().As<FoodMeat_Bag>());
    AudioController::instance->Play(isBag ? ASound::FMeat_ItemBag : ASound::FMeat_ItemBack);
    _jelly->Play();
    return;
  }
  AudioController::instance->Play(ASound::Common_ItemWrong);
  _jellyExt->Play({this, &FoodMeat_Product::OnWrong_JellyComplete});
}

void FoodMeat_Product::OnWrong_JellyComplete() {
  // The slot is released before the flight home, or it would still count the product as its own.
  if (_point) _point->ResetItem(this);
  _anim->Play(nullptr, "init");
}

void FoodMeat_Product::onItemAnim_BackComplete() {
  AudioController::instance->Play(ASound::FMeat_ItemBack);
  // Release switched touch off for the flight, so it has to come back on here before the product
  // can be picked up again.
  SetTouchable(true);
  _jelly->Play();
}

Common_Item::Param FoodMeat_ProductSingle::getParam(std::string_view key) const {
  if (key == kPartId) return _partId;
  if (key == kSpriteRenderer) return FoodMeat_Product::getParam(key);
  return {};
}

// Part id 0 matches only slots meant for whole pieces. Without a picture of its own, the piece
// answers with those of its parts, so each child must be a FoodMeat_Product.
Common_Item::Param FoodMeat_ProductMulty::getParam(std::string_view key) const {
  if (key == kPartId) return 0;
  if (key != kSpriteRenderer) return {};
  if (_spriteRenderer) return FoodMeat_Product::getParam(key);
  std::vector<Ref<SpriteRenderer>> pictures;
  for (const auto& part : _items) pictures.push_back(part.As<FoodMeat_Product>()->_spriteRenderer);
  return pictures;
}

void FoodMeat_ProductMulty::init() {
  if (_collider) {
    _collider->Init(this);
    _collider->OnItemCollider_TriggerEnter2D = {this, &FoodMeat_ProductMulty::OnItemCollider_TriggerEnter2D};
    _collider->OnItemCollider_TriggerStay2D = {this, &FoodMeat_ProductMulty::OnItemCollider_TriggerStay2D};
  }
  // Cutting stays off until the piece is armed through SetCutEnable.
  SetCutEnable(false, {});
}

void FoodMeat_ProductMulty::SetCutEnable(bool flag, actionItem onActionCutComplete) {
  _onActionCutComplete = std::move(onActionCutComplete);
  if (_collider) _collider->SetEnable(flag);
}

void FoodMeat_ProductMulty::onTouch_Down(Ref<TouchObject> obj, const Touches& touches) {
  // Picking the piece up disarms it and drops the callback, so the knife can't cut it while it is
  // carried.
  SetCutEnable(false, {});
  FoodMeat_Product::onTouch_Down(obj, touches);
}

void FoodMeat_ProductMulty::OnItemCollider_TriggerEnter2D(Ref<Collider2D> other) {
  const auto knife = Common_ItemCollider::GetItem<FoodMeat_DeskKnife>(other);
  if (!knife) return;
  // Each entry starts a new stroke: distance from an earlier pass is dropped, so several short
  // touches don't add up to a cut.
  _knifePos = knife->Position();
  _knifeDist = 0;
}

void FoodMeat_ProductMulty::OnItemCollider_TriggerStay2D(Ref<Collider2D> other) {
  const auto knife = Common_ItemCollider::GetItem<FoodMeat_DeskKnife>(other);
  if (!knife) return;
  const Vec3 at = knife->Position();
  // Adds the path travelled, not the distance from the entry point, and ignores depth. Steps of
  // 0.2 to the right and 0.2 back make 0.4, which passes kCutDistance of 0.3.
  _knifeDist += Distance(Vec2{_knifePos.x, _knifePos.y}, Vec2{at.x, at.y});
  _knifePos = at;
  if (_knifeDist < kCutDistance) return;
  AudioController::instance->Play(ASound::FMeat_KnifeCut);
  // The callback is moved out before it runs, because it may destroy this piece, and a further
  // contact then finds nothing to call.
  const actionItem cut = std::exchange(_onActionCutComplete, {});
  if (cut) cut(this);
}

void FoodMeat_ProductMulty::Cut(FoodMeat_ProductsController& productsController) {
  TutorialController::instance->Stop("FoodMeat_Cut", true);
  TutorialController::instance->Play("Food_ProductDrag", false);
  const auto& snapshots = _anim->_objectTransform;
  // The home of the whole piece is read while the piece still exists; its parts inherit it below.
  const Ref<Node> home = snapshots->GetParent<ObjectTransform_Position>("init");
  if (_point) _point->ResetItem(this);
  const Ref<Node> here = GetNode().Parent();
  // Loops over a copy, since the parts are detached from the piece on the way.
  for (const auto& part : std::vector(_items)) {
    productsController.AddProducts({part});
    Node& node = part->GetNode();
    node.SetActive(true);
    // A part's way home must lead to the counter, not to the piece that is about to be destroyed.
    part->_anim->_objectTransform->SetParent("init", home);
    // Moves the part out of the piece's node, which would otherwise take it along when destroyed.
    node.SetParent(here);
    part->_parentItem = nullptr;
    // The release comes last, so that it acts on a part that is already registered, active and
    // independent.
    part->_touchObject->SetTouchUpUniversalManual();
  }
  productsController.RemoveProducts({this});
  GetNode().Destroy();
}

std::vector<Ref<Common_Item>> FoodMeat_ProductsController::getProducts(const ItemParams& prms) const {
  std::vector<Ref<Common_Item>> products;
  for (const auto& product : _products) {
    // Compares the kind alone; a part id in the parameters has no effect.
    if (product->GetItemType<MEAT_TYPE>() == prms.As<MEAT_TYPE>()) products.push_back(product);
  }
  return products;
}

void FoodMeat_ProductsController::init() {
  for (const auto& marker : _tutorialPoints) marker->GetNode().SetActive(false);
}

void FoodMeat_ProductsController::SetTutorialPointEnable(MEAT_TYPE meatType) {
  // A kind without a marker is ignored. Markers enabled earlier stay on.
  const auto marker = std::ranges::find(_tutorialPoints, meatType, &FoodMeat_ProductTutorialPoint::_meatType);
  if (marker != _tutorialPoints.end()) (*marker)->GetNode().SetActive(true);
}

MEAT_TYPE FoodMeat_Bag::GetItemsInsideType() const {
  for (const auto& point : _points) {
    const auto product = point->GetItem<FoodMeat_Product>();
    const auto* slot = AsMeatPoint(*point);
    // The product only has to have some kind; the answer is the kind of the first filled "right"
    // slot.
    if (product && slot && point->_tag == kRight && product->GetItemType<MEAT_TYPE>() != MEAT_TYPE::NONE)
      return slot->_meatType;
  }
  return MEAT_TYPE::NONE;
}

int FoodMeat_Bag::GetPointsCount(MEAT_TYPE meatType) const {
  return static_cast<int>(std::ranges::count_if(_points, [&](const auto& point) {
    const auto* slot = AsMeatPoint(*point);
    // Counts filled and empty slots alike.
    return point->_tag == kRight && slot && slot->_meatType == meatType;
  }));
}

int FoodMeat_Bag::GetPointItemsCount(const Common_Point& point, const ItemParams& prms) const {
  const auto* slot = AsMeatPoint(point);
  // -1 means that the slot doesn't take such a product, while 0 means that it would and is empty.
  // An empty slot for part 2 gives 0 for that part and -1 for a whole piece.
  return slot && slot->Takes(prms) ? point.CountItems() : -1;
}

bool FoodMeat_Bag::CheckPointFree(const Common_Point& point, const ItemParams& prms) const {
  const auto* slot = AsMeatPoint(point);
  return point.CountItems() == 0 && slot && slot->Takes(prms);
}
