#include "game/halls/food/meat/meat.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(FoodMeat_Cart, Component, _transform, _objectAnimation, _container, _skinsController,
                   _selectTransform);
REGISTER_RECORD(FoodMeat_ScrollItem_TaskInfo, _meatType, _sprite, _ticket);
REGISTER_COMPONENT(FoodMeat_ScrollItem_Task, UIPanel_ItemTask, _tasksInfo);
REGISTER_COMPONENT(FoodMeat_General, Supermarket_General, _cart, _scales, _desk, _prefabBag,
                   _productsController);

namespace {

constexpr int kTasks = 3;
constexpr std::string_view kProductHint = "Food_ProductDrag";
constexpr std::string_view kPrintHint = "Food_ScalesButton";
constexpr std::string_view kBagHint = "Food_BagDrag";
/// The hop of a piece that was too heavy, onto the desk.
constexpr float kHopHeight = 0.3f;
constexpr float kHopSpeed = 3;

MEAT_TYPE KindOf(const Ref<Common_Item>& item) { return item->GetItemType<MEAT_TYPE>(); }
int PartIdOf(const Ref<Common_Item>& item) { return item->GetParam<int>("partId"); }

}  // namespace

void FoodMeat_Cart::onWired() {
  DefaultToOwn(_transform, _objectAnimation);
  DefaultToDescendants(_container, _skinsController);
}

void FoodMeat_Cart::Init() {
  _container->Init();
  _objectAnimation->Init();
  _skinsController->Init();
  _skinsController->SetChosen();
}

void FoodMeat_Cart::Roll(const std::string& point) {
  _prevPos = _transform->Position();
  _objectAnimation->Play({}, {this, [this](auto, auto, float) { OnAnimation_Update(); }}, {},
                         _objectAnimation->GetPoint(point));
}

void FoodMeat_Cart::OnAnimation_Update() {
  const Vec3 position = _transform->Position();
  _skinsController->OnMoveUpdate(position.x - _prevPos.x);
  _prevPos = position;
}

void FoodMeat_Cart::SetScale(float scale, float speed) {
  TweenEngine::Stop(*_selectTransform);
  TweenEngine::ScaleTo(*_selectTransform, {scale, scale}, {.speed = speed, .ease = EaseType::easeInOutSine});
}

void FoodMeat_ScrollItem_Task::setParams() {
  _meatType = _params.As<MEAT_TYPE>();
  const auto info = std::ranges::find(_tasksInfo, _meatType, &FoodMeat_ScrollItem_TaskInfo::_meatType);
  if (info == _tasksInfo.end()) return;
  _taskInfo = *info;
  _icoSR->sprite = _taskInfo._sprite;
}

void FoodMeat_General::init_supermarket() {
  _bags.clear();
  _cart->Init();
  _desk->Init();
  _scales->_ticket->OnItem_PointComplete = [](Ref<Common_Item>) {
    TutorialController::instance->Play(kBagHint, false);
  };
  _scales->OnScales_ButtonClick = {this, &FoodMeat_General::OnScales_ButtonClick};
  _scales->OnScales_AngleComplete = {this, &FoodMeat_General::OnScales_AngleComplete};
  _scales->Init();
  _productsController->Init({.TouchDown = {this, &FoodMeat_General::OnProduct_TouchDown},
                             .TouchUp = {this, &FoodMeat_General::OnProduct_TouchUp},
                             .MoveUpdate = {this, &FoodMeat_General::OnProduct_MoveUpdate},
                             .BackComplete = {this, &FoodMeat_General::OnProduct_BackComplete},
                             .PointComplete = {this, &FoodMeat_General::OnProduct_PointComplete}});
  SetTasks(kTasks);
  SetProductsTouchable(false);
}

void FoodMeat_General::SetTasks(int count) {
  std::vector<MEAT_TYPE> kinds = ValuesOf<MEAT_TYPE>();
  std::erase(kinds, MEAT_TYPE::NONE);
  const int n = std::min(count, static_cast<int>(kinds.size()));
  std::vector<Ref<UIPanel_Item>> entries;
  for (int i = 0; i < n; ++i) {
    const auto index = Random::Index(kinds.size());
    const MEAT_TYPE kind = kinds[index];
    const int goal = GetTaksCount(kind);
    _productsController->SetTutorialPointEnable(kind);
    const auto entry = _panelTasks->CreateItem<FoodMeat_ScrollItem_Task>({kind});
    kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(index));
    _scales->AddGoal(static_cast<int>(kind), static_cast<float>(goal), entry->TaskInfo()._ticket);
    entries.push_back(entry);
  }
  _panelTasks->SetItems(entries);
}

int FoodMeat_General::GetTaksCount(MEAT_TYPE meatType) const {
  const int a = std::min(static_cast<int>(_productsController->GetProducts({meatType}).size()),
                         _prefabBag->GetPointsCount(meatType));
  if (a < 2) return a;
  return std::min(a, Random::Range(static_cast<int>(std::ceil(a * 0.5f)), a + 1));
}

void FoodMeat_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v21_We_need_to_weigh_the_meat);
  ShowTasks();
  BagCreate();
}

void FoodMeat_General::OnPanelTasks_ShowStart() {
  AudioController::instance->Play(ASound::Common_Taskpanel_Show);
}

void FoodMeat_General::BagCreate() {
  _bag = Instantiate(_prefabBag, {.parent = _scales->BagContainer()});
  Node& node = _bag->GetNode();
  node.SetLocalPosition(Vec3{});
  node.SetLocalAngle(0);
  node.SetActive(true);
  const auto& handle = _bag->_cartItem;
  handle->OnItem_BackComplete = {this, &FoodMeat_General::OnBag_ScaleComplete};
  handle->OnItem_PointStart = {this, &FoodMeat_General::OnBag_CartStart};
  handle->OnItem_PointComplete = {this, &FoodMeat_General::OnBag_CartComplete};
  handle->OnItem_TouchDown = {this, &FoodMeat_General::OnBag_TouchDown};
  handle->OnItem_TouchUp = {this, &FoodMeat_General::OnBag_TouchUp};
  handle->OnItem_MoveUpdate = {this, &FoodMeat_General::OnBag_MoveUpdate};
  _bag->_ticket->OnBagTicket_Show = [this](Ref<Food_BagTicket>) { _cart->Show(); };
  _bag->Init();
  _bag->Show({}, {this, [this](auto, auto) { OnBag_ShowComplete(); }});
}

void FoodMeat_General::OnBag_ShowComplete() {
  TutorialController::instance->Play(kProductHint, false);
  SetProductsTouchable(true);
  _bag->_cartItem->_jelly->Play();
}

void FoodMeat_General::SetProductsTouchable(bool flag) {
  _isProductsTouchable = flag;
  _productsController->SetTouchable(flag);
}

void FoodMeat_General::Weigh(int task) {
  TutorialPrintButton(_scales->SetWeight(task, _bag->GetItemsWeight(kRight)));
}

void FoodMeat_General::TutorialPrintButton(bool b) {
  if (b)
    TutorialController::instance->Play(kPrintHint, false);
  else
    TutorialController::instance->Stop(kPrintHint, false);
}

void FoodMeat_General::BagSelected(Ref<FoodMeat_Bag> bag) {
  if (bag == _bagSelected) return;
  if (!bag && _bagSelected) _bagSelected->SetScale(1, 1);
  if (bag) bag->SetScale(1.1f, 0.5f);
  _bagSelected = bag;
}

void FoodMeat_General::CartSelected(Ref<Common_CartContainer> cart) {
  if (cart == _cartSelected) return;
  if (cart)
    _cart->SetScale(1.05f, 0.5f);
  else if (_cartSelected)
    _cart->SetScale(1, 1);
  _cartSelected = cart;
}

void FoodMeat_General::OnProduct_TouchDown(Ref<Common_Item> item) {
  const auto slot = item->GetPoint();
  if (!slot) {
    _bag->_selectJelly->Play();
    return;
  }
  const bool wasInBag = slot->PointsController() == _bag.As<Common_PointsController>();
  slot->ResetItem(item);
  if (wasInBag) Weigh(static_cast<int>(KindOf(item)));
}

void FoodMeat_General::OnProduct_MoveUpdate(Ref<Common_Item> item) {
  BagSelected(Common_Item::FindPointsController<FoodMeat_Bag>(item->GetRect().Center()));
}

void FoodMeat_General::OnProduct_TouchUp(Ref<Common_Item> item) {
  BagSelected(nullptr);
  const MEAT_TYPE kind = KindOf(item);
  const MEAT_TYPE inside = _bag->GetItemsInsideType();
  std::string_view tag = inside == MEAT_TYPE::NONE || inside == kind ? kRight : kWrong;
  if (const auto task = GetTask({kind}); !task || task->IsTaskComplete()) tag = kWrong;
  const ItemParams prms{kind, PartIdOf(item)};
  const Vec2 center = item->GetRect().Center();

  Ref<Common_Point> slot;
  // Once the ticket is printed the bag is sold: a product let go over it, by a second finger, goes home.
  if (const auto bag = Common_Item::FindPointsController<FoodMeat_Bag>(center); bag && _isProductsTouchable) {
    if (tag == kRight) TutorialController::instance->Stop(kProductHint, true);
    slot = bag->GetPointItemMin(tag, prms);
  }
  if (const auto desk = Common_Item::FindPointsController<FoodMeat_Desk>(center); !slot && desk)
    slot = desk->GetPointFree(prms);
  if (slot) slot->SetItem(item);
  item->PlayAnim(slot ? slot->_transform : nullptr, "init");
}

void FoodMeat_General::OnProduct_PointComplete(Ref<Common_Item> item) {
  const auto slot = item->GetPoint();
  if (!slot) return;
  if (slot->PointsController() != _bag.As<Common_PointsController>()) {
    item->SetTouchable(_isProductsTouchable);
    if (const auto piece = item.As<FoodMeat_ProductMulty>(); piece && _isProductsTouchable)
      piece->SetCutEnable(true, {this, &FoodMeat_General::OnProduct_CutComplete});
    return;
  }
  if (slot->_tag != kRight) return;
  // One that lands after the print stays as it is: the bag has its price.
  item->SetTouchable(_isProductsTouchable);
  Weigh(static_cast<int>(KindOf(item)));
}

void FoodMeat_General::OnProduct_BackComplete(Ref<Common_Item> item) {
  // Its own landing made it touchable; until the next bag has shown, it must wait.
  if (!_isProductsTouchable) item->SetTouchable(false);
}

void FoodMeat_General::OnProduct_CutComplete(Ref<Common_Item> item) {
  item.As<FoodMeat_ProductMulty>()->Cut(*_productsController);
}

void FoodMeat_General::OnScales_AngleComplete() {
  if (_scales->_arrow->CheckWeight() != 1 || _bag->PointsStack().empty()) return;
  const auto piece = _bag->PointsStack().back()->GetItem<FoodMeat_Product>().As<FoodMeat_ProductMulty>();
  if (!piece || piece->_items.size() < 2) return;
  _desk->SetPartsBack();
  piece->ResetPoint();
  const auto slot = _desk->GetPointFree({KindOf(piece), 0});
  if (!slot) return;
  slot->SetItem(piece);
  piece->SetTouchable(false);
  Common_ItemAnim& flight = *piece->_anim;
  const float height = std::exchange(flight._ph, kHopHeight);
  const float speed = std::exchange(flight._speedPoint, kHopSpeed);
  piece->PlayAnim(slot->_transform, "init");
  flight._ph = height;
  flight._speedPoint = speed;
  _desk->_knife->_jellyExt->Play();
  _scales->_jelly->Play();
  Weigh(-1);
}

void FoodMeat_General::OnScales_ButtonClick() {
  TutorialController::instance->Stop(kPrintHint, true);
  _desk->SetPartsBack();
  _scales->CanTicketPrint(false);
  SetProductsTouchable(false);
  // Every product of the "right" slots, a second one in a slot too: the bag's goods are sold.
  _productsController->RemoveProducts(_bag->AllItems(kRight));
  _bag->SetSkin(1);
}

void FoodMeat_General::OnBag_TouchDown(Ref<Common_Item>) {
  AudioController::instance->Play(ASound::FMeat_BagTake);
  TutorialPrintButton(_scales->SetWeight(-1, 0));
}

void FoodMeat_General::OnBag_MoveUpdate(Ref<Common_Item> item) {
  CartSelected(Common_Item::FindPointsController<Common_CartContainer>(item->GetRect().Center()));
}

void FoodMeat_General::OnBag_ScaleComplete(Ref<Common_Item>) {
  AudioController::instance->Play(ASound::FMeat_Scales_Weighing);
  Weigh(-1);
}

void FoodMeat_General::OnBag_CartStart(Ref<Common_Item>) {
  TutorialController::instance->Stop(kBagHint, true);
}

void FoodMeat_General::OnBag_CartComplete(Ref<Common_Item>) {
  AudioController::instance->Play(AVoice::v5_Well_done);
  AudioController::instance->Play(ASound::FMeat_BagPutcart);
  _bags.push_back(_bag);
  const MEAT_TYPE inside = _bag->GetItemsInsideType();
  for (const auto& task : Tasks()) {
    if (!task->IsTaskComplete() && task->GetTaskType<MEAT_TYPE>() == inside) {
      task->SetComplete(true, true);
      break;
    }
  }
  if (GetTasksCount(true) == static_cast<int>(Tasks().size())) {
    for (const auto& bag : _bags) {
      if (auto record = bag->GetCartItemInfo()) Storage_Purchases::PurchaseAdd(std::move(*record));
    }
    SetProductsTouchable(false);
    HideTasks();
  } else {
    _scales->CanTicketPrint(true);
    BagCreate();
  }
  _cart->Hide();
}
