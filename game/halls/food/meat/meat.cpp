/*
 * Adapts the shared weighing counter to meat, adding a desk for cutting and a trolley that rolls
 * in and out. A product dropped on the desk is armed if it is a whole piece, and the cut hands its
 * parts to the products controller. When the needle comes to rest on too heavy a bag, the piece
 * added last is moved to the desk and the bag is weighed again.
 */
#include "game/halls/food/meat/meat.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"

REGISTER_COMPONENT(FoodMeat_Cart, Common_OwnCart, _transform, _objectAnimation);
REGISTER_RECORD(FoodMeat_ScrollItem_TaskInfo, _meatType, _sprite, _ticket);
REGISTER_COMPONENT(FoodMeat_ScrollItem_Task, UIPanel_ItemTask, _tasksInfo);
REGISTER_COMPONENT(FoodMeat_General, Food_WeighingCounter, _cart, _desk, _prefabBag, _productsController);

namespace {

/// The hop of a piece that was too heavy, onto the desk.
constexpr float kHopHeight = 0.3f;
constexpr float kHopSpeed = 3;

}  // namespace

void FoodMeat_Cart::onWired() {
  Common_OwnCart::onWired();
  DefaultToOwn(_transform, _objectAnimation);
}

void FoodMeat_Cart::Init() {
  Common_OwnCart::Init();
  _objectAnimation->Init();
}

void FoodMeat_Cart::Roll(const std::string& point) {
  // Taken before the animation starts, so that the first update measures from here and not from
  // where the last roll ended.
  _prevPos = _transform->Position();
  _objectAnimation->Play({}, {this, [this](auto, auto, float) { OnAnimation_Update(); }}, {},
                         _objectAnimation->GetPoint(point));
}

void FoodMeat_Cart::OnAnimation_Update() {
  const Vec3 position = _transform->Position();
  // The skins get the signed horizontal step since the last update: from x = 2 to x = 1.5 they
  // receive -0.5.
  _skinsController->OnMoveUpdate(position.x - _prevPos.x);
  _prevPos = position;
}

void FoodMeat_ScrollItem_Task::setParams() {
  _meatType = _params.As<MEAT_TYPE>();
  const auto info = std::ranges::find(_tasksInfo, _meatType, &FoodMeat_ScrollItem_TaskInfo::_meatType);
  // A kind without an entry leaves the icon and the ticket as they were.
  if (info == _tasksInfo.end()) return;
  _taskInfo = *info;
  _icoSR->sprite = _taskInfo._sprite;
}

void FoodMeat_General::init_supermarket() {
  _cart->Init();
  _desk->Init();
  _scales->OnScales_AngleComplete = {this, &FoodMeat_General::OnScales_AngleComplete};
  InitCounter<MEAT_TYPE, FoodMeat_ScrollItem_Task>(3);
}

const Food_WeighingCounter::Sounds& FoodMeat_General::CounterSounds() const {
  static const Sounds sounds{.start = AVoice::v21_We_need_to_weigh_the_meat,
                             .bagTake = ASound::FMeat_BagTake,
                             .weighing = ASound::FMeat_Scales_Weighing,
                             .bagInTrolley = ASound::FMeat_BagPutcart};
  return sounds;
}

ItemParams FoodMeat_General::SlotParams(const Common_Item& item) const {
  // The order matters, as FoodMeat_Point::Takes reads the kind at index 0 and the part id at index
  // 1. Part 2 of a banger gives {10, 2}.
  return {item.GetItemType(), item.GetParam<int>("partId")};
}

Ref<Common_Point> FoodMeat_General::GetOtherPoint(Vec2 center, const ItemParams& prms) const {
  const auto desk = Common_Item::FindPointsController<FoodMeat_Desk>(center);
  // Null means that there is no desk under that spot or no free slot on it for this product.
  return desk ? desk->GetPointFree(prms) : nullptr;
}

void FoodMeat_General::onProduct_PointOther(Ref<Common_Item> item) {
  if (const auto piece = item.As<FoodMeat_ProductMulty>())
    piece->SetCutEnable(true, {this, &FoodMeat_General::OnProduct_CutComplete});
}

void FoodMeat_General::OnProduct_CutComplete(Ref<Common_Item> item) {
  item.As<FoodMeat_ProductMulty>()->Cut(*_productsController);
}

void FoodMeat_General::OnScales_AngleComplete() {
  // Goes on only if the needle's target is past the heavy end of the goal band. The back of the
  // stack is then the slot to look at.
  if (_scales->_arrow->CheckWeight() != 1 || _bag->PointsStack().empty()) return;
  const auto piece = _bag->PointsStack().back()->GetItem<FoodMeat_Product>().As<FoodMeat_ProductMulty>();
  // Singles stay in the bag, and so does a piece with fewer than two parts, which a cut couldn't
  // make any smaller.
  if (!piece || piece->_items.size() < 2) return;
  // The desk is cleared before the search below, since leftover parts could occupy the slot the
  // piece needs.
  _desk->SetPartsBack();
  piece->ResetPoint();
  const auto slot = _desk->GetPointFree({piece->GetItemType(), 0});
  if (!slot) return;
  slot->SetItem(piece);
  piece->SetTouchable(false);
  Common_ItemAnim& flight = *piece->_anim;
  // The hop borrows the piece's own flight settings. They are put back right after PlayAnim, which
  // works only if it takes them when the flight starts; later flights then use the usual values.
  const float height = std::exchange(flight._ph, kHopHeight);
  const float speed = std::exchange(flight._speedPoint, kHopSpeed);
  piece->PlayAnim(slot->_transform, "init");
  flight._ph = height;
  flight._speedPoint = speed;
  _desk->_knife->_jellyExt->Play();
  _scales->_jelly->Play();
  // The bag has just lost the piece, so the needle needs a new target.
  Weigh(-1);
}
