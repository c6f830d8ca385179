#include "game/halls/food/fruits/fruits.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(FoodFruits_General, Supermarket_General, _cart, _scales, _prefabBag, _productsController);

namespace {

constexpr int kTasks = 3;
constexpr std::string_view kProductHint = "Food_ProductDrag";
constexpr std::string_view kPrintHint = "Food_ScalesButton";
constexpr std::string_view kBagHint = "Food_BagDrag";

FRUITS_TYPE KindOf(const Ref<Common_Item>& item) { return item.As<FoodFruits_Product>()->_fruitType; }

}  // namespace

void FoodFruits_General::init_supermarket() {
  _bags.clear();
  _cart->Init();
  _scales->_ticket->OnItem_PointComplete = [](Ref<Common_Item>) {
    TutorialController::instance->Play(kBagHint, false);
  };
  _scales->OnScales_ButtonClick = {this, &FoodFruits_General::OnScales_ButtonClick};
  _scales->Init();
  _productsController->Init({.TouchDown = {this, &FoodFruits_General::OnProduct_TouchDown},
                             .TouchUp = {this, &FoodFruits_General::OnProduct_TouchUp},
                             .MoveUpdate = {this, &FoodFruits_General::OnProduct_MoveUpdate},
                             .BackComplete = {this, &FoodFruits_General::OnProduct_BackComplete},
                             .PointComplete = {this, &FoodFruits_General::OnProduct_PointComplete}});
  SetTasks(kTasks);
  SetProductsTouchable(false);
}

void FoodFruits_General::SetTasks(int count) {
  std::vector<FRUITS_TYPE> kinds = ValuesOf<FRUITS_TYPE>();
  std::erase(kinds, FRUITS_TYPE::NONE);
  const int n = std::min(count, static_cast<int>(kinds.size()));
  std::vector<Ref<UIPanel_Item>> entries;
  for (int i = 0; i < n; ++i) {
    const auto index = Random::Index(kinds.size());
    const FRUITS_TYPE kind = kinds[index];
    const int goal = GetTaksCount(kind);
    _productsController->SetTutorialPointEnable(kind);
    const auto entry = _panelTasks->CreateItem<FoodFruits_ScrollItem_Task>({kind});
    kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(index));
    _scales->AddGoal(static_cast<int>(kind), static_cast<float>(goal), entry->TaskInfo()._ticket);
    entries.push_back(entry);
  }
  _panelTasks->SetItems(entries);
}

int FoodFruits_General::GetTaksCount(FRUITS_TYPE fruitType) const {
  const int a = std::min(static_cast<int>(_productsController->GetProducts({fruitType}).size()),
                         _prefabBag->GetPointsCount(fruitType));
  if (a < 2) return a;
  return std::min(a, Random::Range(static_cast<int>(std::ceil(a * 0.5f)), a + 1));
}

void FoodFruits_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v11_Put_the_desired_vegetables_and_fruits_in_the_bag);
  ShowTasks();
  BagCreate();
}

void FoodFruits_General::OnPanelTasks_ShowStart() {
  AudioController::instance->Play(ASound::Common_Taskpanel_Show);
}

void FoodFruits_General::BagCreate() {
  const auto container = _scales->BagContainer();
  _bag = Instantiate(_prefabBag, {.parent = container});
  Node& node = _bag->GetNode();
  node.SetLocalPosition(Vec3{});
  node.SetLocalAngle(0);
  node.SetActive(true);
  const auto& handle = _bag->_cartItem;
  handle->OnItem_BackComplete = {this, &FoodFruits_General::OnBag_ScaleComplete};
  handle->OnItem_PointStart = {this, &FoodFruits_General::OnBag_CartStart};
  handle->OnItem_PointComplete = {this, &FoodFruits_General::OnBag_CartComplete};
  handle->OnItem_TouchDown = {this, &FoodFruits_General::OnBag_TouchDown};
  handle->OnItem_TouchUp = {this, &FoodFruits_General::OnBag_TouchUp};
  handle->OnItem_MoveUpdate = {this, &FoodFruits_General::OnBag_MoveUpdate};
  _bag->Init();
  _bag->Show({}, {this, [this](auto, auto) { OnBag_ShowComplete(); }});
}

void FoodFruits_General::OnBag_ShowComplete() {
  TutorialController::instance->Play(kProductHint, false);
  SetProductsTouchable(true);
  _bag->_cartItem->_jelly->Play();
}

void FoodFruits_General::SetProductsTouchable(bool flag) {
  _isProductsTouchable = flag;
  _productsController->SetTouchable(flag);
}

void FoodFruits_General::Weigh(int task) {
  TutorialPrintButton(_scales->SetWeight(task, _bag->GetItemsWeight(kRight)));
}

void FoodFruits_General::TutorialPrintButton(bool b) {
  if (b)
    TutorialController::instance->Play(kPrintHint, false);
  else
    TutorialController::instance->Stop(kPrintHint, false);
}

void FoodFruits_General::BagSelected(Ref<FoodFruits_Bag> bag) {
  if (bag == _bagSelected) return;
  if (!bag && _bagSelected) _bagSelected->SetScale(1, 1);
  if (bag) bag->SetScale(1.1f, 0.5f);
  _bagSelected = bag;
}

void FoodFruits_General::CartSelected(Ref<Common_CartContainer> cart) {
  if (cart == _cartSelected) return;
  if (cart)
    _cart->SetScale(1.05f, 0.5f);
  else if (_cartSelected)
    _cart->SetScale(1, 1);
  _cartSelected = cart;
}

void FoodFruits_General::OnProduct_TouchDown(Ref<Common_Item> item) {
  if (const auto slot = _bag->GetPoint(item)) {
    slot->ResetItem(item);
    Weigh(static_cast<int>(KindOf(item)));
  } else {
    _bag->_selectJelly->Play();
  }
}

void FoodFruits_General::OnProduct_MoveUpdate(Ref<Common_Item> item) {
  BagSelected(Common_Item::FindPointsController<FoodFruits_Bag>(item->GetRect().Center()));
}

void FoodFruits_General::OnProduct_TouchUp(Ref<Common_Item> item) {
  BagSelected(nullptr);
  const FRUITS_TYPE kind = KindOf(item);
  const FRUITS_TYPE inside = _bag->GetItemsInsideType();
  const auto task = GetTask({kind});
  std::string_view tag = kRight;
  if (!task || task->IsTaskComplete() || (inside != FRUITS_TYPE::NONE && inside != kind)) tag = kWrong;

  Ref<Common_Point> slot;
  // Once the ticket is printed the bag is sold: a product let go over it, by a second finger, goes home.
  const auto bag = _isProductsTouchable
                       ? Common_Item::FindPointsController<FoodFruits_Bag>(item->GetRect().Center())
                       : nullptr;
  if (bag) slot = bag->GetPointItemMin(tag, {kind});
  if (slot) {
    if (tag == kRight) TutorialController::instance->Stop(kProductHint, true);
    slot->SetItem(item);
  }
  item->PlayAnim(slot ? slot->_transform : nullptr, "init");
}

void FoodFruits_General::OnProduct_PointComplete(Ref<Common_Item> item) {
  const auto slot = item->GetPoint();
  if (!slot || slot->_tag != kRight) return;
  // One that lands after the print stays as it is: the bag has its price.
  item->SetTouchable(_isProductsTouchable);
  Weigh(static_cast<int>(KindOf(item)));
}

void FoodFruits_General::OnProduct_BackComplete(Ref<Common_Item> item) {
  // Its own landing made it touchable; until the next bag has shown, it must wait.
  if (!_isProductsTouchable) item->SetTouchable(false);
}

void FoodFruits_General::OnScales_ButtonClick() {
  TutorialController::instance->Stop(kPrintHint, true);
  _scales->CanTicketPrint(false);
  SetProductsTouchable(false);
  // Every product of the "right" slots, a second one in a slot too: the bag's goods are sold.
  _productsController->RemoveProducts(_bag->AllItems(kRight));
  _bag->SetSkin(1);
}

void FoodFruits_General::OnBag_TouchDown(Ref<Common_Item>) {
  AudioController::instance->Play(ASound::FFruits_BagTake);
  TutorialPrintButton(_scales->SetWeight(-1, 0));
}

void FoodFruits_General::OnBag_MoveUpdate(Ref<Common_Item> item) {
  CartSelected(Common_Item::FindPointsController<Common_CartContainer>(item->GetRect().Center()));
}

void FoodFruits_General::OnBag_ScaleComplete(Ref<Common_Item>) {
  AudioController::instance->Play(ASound::FFruits_Scales_Weighing);
  Weigh(-1);
}

void FoodFruits_General::OnBag_CartStart(Ref<Common_Item>) {
  TutorialController::instance->Stop(kBagHint, true);
}

void FoodFruits_General::OnBag_CartComplete(Ref<Common_Item>) {
  AudioController::instance->Play(AVoice::v5_Well_done);
  AudioController::instance->Play(ASound::FFruits_BagPutcart);
  _bags.push_back(_bag);
  const FRUITS_TYPE inside = _bag->GetItemsInsideType();
  for (const auto& task : Tasks()) {
    if (!task->IsTaskComplete() && task->GetTaskType<FRUITS_TYPE>() == inside) {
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
    return;
  }
  _scales->CanTicketPrint(true);
  BagCreate();
}
