/*
 * Leads each bag round the same loop: it appears on the scales, products are dropped in and
 * weighed, the print button closes the sale, the ticket goes on and the bag is dragged to the
 * trolley. The landing there completes a task and either starts the next bag or, after the last,
 * records all purchases and hides the panel. Handlers share the current bag and the flag that says
 * whether products may be touched, which stays off from the print until the next bag has shown.
 */
#include "game/halls/food/weighing_counter.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(Food_WeighingCounter, Supermarket_General, _scales);

namespace {

constexpr std::string_view kProductHint = "Food_ProductDrag";
constexpr std::string_view kPrintHint = "Food_ScalesButton";
constexpr std::string_view kBagHint = "Food_BagDrag";

int KindOf(const Ref<Common_Item>& item) { return item->GetItemType(); }

}  // namespace

void Food_WeighingCounter::InitScalesAndProducts() {
  _scales->_ticket->OnItem_PointComplete = {this, &Food_WeighingCounter::OnTicket_PointComplete};
  _scales->OnScales_ButtonClick = {this, &Food_WeighingCounter::OnScales_ButtonClick};
  _scales->Init();
  Products().Init({.TouchDown = {this, &Food_WeighingCounter::OnProduct_TouchDown},
                   .TouchUp = {this, &Food_WeighingCounter::OnProduct_TouchUp},
                   .MoveUpdate = {this, &Food_WeighingCounter::OnProduct_MoveUpdate},
                   .BackComplete = {this, &Food_WeighingCounter::OnProduct_BackComplete},
                   .PointComplete = {this, &Food_WeighingCounter::OnProduct_PointComplete}});
}

int Food_WeighingCounter::GetTaksCount(int kind) const {
  // The goal can exceed neither the stock nor the bag's slots, so it can be reached.
  const int a = std::min(static_cast<int>(Products().GetProducts({kind}).size()), GetPointsCount(kind));
  if (a < 2) return a;
  // The upper bound is exclusive, hence a + 1. With a = 5 the draw runs from 3 to 5, with a = 4
  // from 2 to 4.
  return std::min(a, Random::Range(static_cast<int>(std::ceil(a * 0.5f)), a + 1));
}

void Food_WeighingCounter::onSceneStart() {
  AudioController::instance->Play(CounterSounds().start);
  ShowTasks();
  BagCreate();
}

void Food_WeighingCounter::OnPanelTasks_ShowStart() {
  AudioController::instance->Play(ASound::Common_Taskpanel_Show);
}

void Food_WeighingCounter::BagCreate() {
  // Replaces the previous bag, which lives on in _bags for the purchases at the end.
  _bag = Instantiate(PrefabBag(), {.parent = _scales->BagContainer()});
  Node& node = _bag->GetNode();
  node.SetLocalPosition(Vec3{});
  node.SetLocalAngle(0);
  // Switched on only after it has been placed, as the prefab's copy starts out inactive.
  node.SetActive(true);
  const auto& handle = _bag->_cartItem;
  handle->OnItem_BackComplete = {this, &Food_WeighingCounter::OnBag_ScaleComplete};
  handle->OnItem_PointStart = {this, &Food_WeighingCounter::OnBag_CartStart};
  handle->OnItem_PointComplete = {this, &Food_WeighingCounter::OnBag_CartComplete};
  handle->OnItem_TouchDown = {this, &Food_WeighingCounter::OnBag_TouchDown};
  handle->OnItem_TouchUp = {this, &Food_WeighingCounter::OnBag_TouchUp};
  handle->OnItem_MoveUpdate = {this, &Food_WeighingCounter::OnBag_MoveUpdate};
  _bag->_ticket->OnBagTicket_Show = {this, [this](Ref<Food_BagTicket>) { onBag_Ticketed(); }};
  _bag->Init();
  _bag->Show({}, {this, [this](auto, auto) { OnBag_ShowComplete(); }});
}

void Food_WeighingCounter::OnBag_ShowComplete() {
  TutorialController::instance->Play(kProductHint, false);
  SetProductsTouchable(true);
  _bag->_cartItem->_jelly->Play();
}

void Food_WeighingCounter::SetProductsTouchable(bool flag) {
  // Remembered as well as passed on, because products still in flight have to ask for it when they
  // land.
  _isProductsTouchable = flag;
  Products().SetTouchable(flag);
}

void Food_WeighingCounter::Weigh(int task) {
  // Only the "right" slots count, so a wrong product does not move the needle. The answer of the
  // scales decides whether the print button's hint plays or stops.
  TutorialPrintButton(_scales->SetWeight(task, _bag->GetItemsWeight(kRight)));
}

void Food_WeighingCounter::TutorialPrintButton(bool b) {
  if (b)
    TutorialController::instance->Play(kPrintHint, false);
  else
    TutorialController::instance->Stop(kPrintHint, false);
}

void Food_WeighingCounter::BagSelected(Ref<Food_Bag> bag) {
  // Runs on every move of the finger; without this return the scaling would start afresh each
  // time.
  if (bag == _bagSelected) return;
  if (!bag && _bagSelected) _bagSelected->SetScale(1, 1);
  if (bag) bag->SetScale(1.1f, 0.5f);
  _bagSelected = bag;
}

void Food_WeighingCounter::CartSelected(Ref<Common_CartContainer> cart) {
  if (cart == _cartSelected) return;
  // The trolley grows slightly while a bag hovers over it and shrinks when the bag leaves. If none
  // was selected before, nothing is scaled.
  if (cart)
    ScaleCart(1.05f, 0.5f);
  else if (_cartSelected)
    ScaleCart(1, 1);
  _cartSelected = cart;
}

void Food_WeighingCounter::OnProduct_TouchDown(Ref<Common_Item> item) {
  const auto slot = item->GetPoint();
  // A product that lies in no slot has nothing to free, so the bag wobbles to show where it may
  // go.
  if (!slot) {
    _bag->_selectJelly->Play();
    return;
  }
  // Asked before the slot is freed, so that the needle is moved only when the bag has really lost
  // something.
  const bool wasInBag = slot->PointsController() == _bag.As<Common_PointsController>();
  slot->ResetItem(item);
  if (wasInBag) Weigh(KindOf(item));
}

void Food_WeighingCounter::OnProduct_MoveUpdate(Ref<Common_Item> item) {
  BagSelected(Common_Item::FindPointsController<Food_Bag>(item->GetRect().Center()));
}

void Food_WeighingCounter::OnProduct_TouchUp(Ref<Common_Item> item) {
  BagSelected(nullptr);
  const int kind = KindOf(item);
  const int inside = GetItemsInsideType();
  // An empty bag reports 0 and takes any kind; after that the first kind rules. With kind 2
  // inside, another 2 is right and a 3 is wrong.
  std::string_view tag = inside == 0 || inside == kind ? kRight : kWrong;
  // A kind that is not on the list, or whose task is done, is wrong even for an empty bag.
  if (const auto task = GetTask({kind}); !task || task->IsTaskComplete()) tag = kWrong;
  const ItemParams prms = SlotParams(*item);
  const Vec2 center = item->GetRect().Center();

  Ref<Common_Point> slot;
  // Once the ticket is printed the bag is sold: a product let go over it, by a second finger, goes home.
  if (const auto bag = Common_Item::FindPointsController<Food_Bag>(center); bag && _isProductsTouchable) {
    slot = bag->GetPointItemMin(tag, prms);
    // The child has learnt the drag once a wanted product has found its place in the bag.
    if (slot && tag == kRight) TutorialController::instance->Stop(kProductHint, true);
  }
  if (!slot) slot = GetOtherPoint(center, prms);
  // The slot is taken at release, before the flight, so a second product dropped meanwhile finds
  // it occupied. The weight follows only on landing.
  if (slot) slot->SetItem(item);
  // With no slot there is no target, and the product flies home.
  item->PlayAnim(slot ? slot->_transform : nullptr, "init");
}

void Food_WeighingCounter::OnProduct_PointComplete(Ref<Common_Item> item) {
  const auto slot = item->GetPoint();
  if (!slot) return;
  // One that lands after the print stays as it is: the bag has its price.
  if (slot->PointsController() != _bag.As<Common_PointsController>()) {
    item->SetTouchable(_isProductsTouchable);
    if (_isProductsTouchable) onProduct_PointOther(item);
    return;
  }
  // A wrong product lies in the bag without being weighed.
  if (slot->_tag != kRight) return;
  item->SetTouchable(_isProductsTouchable);
  Weigh(KindOf(item));
}

void Food_WeighingCounter::OnProduct_BackComplete(Ref<Common_Item> item) {
  // Its own landing made it touchable; until the next bag has shown, it must wait.
  if (!_isProductsTouchable) item->SetTouchable(false);
}

void Food_WeighingCounter::OnScales_ButtonClick() {
  TutorialController::instance->Stop(kPrintHint, true);
  onPrint();
  _scales->CanTicketPrint(false);
  // Done while the sold products are still in the controller's hands, so that they are locked
  // along with the rest before they are removed.
  SetProductsTouchable(false);
  // Every product of the "right" slots, a second one in a slot too: the bag's goods are sold.
  Products().RemoveProducts(_bag->AllItems(kRight));
  // Comes last, as it starts the outline and the camera's zoom for the ticket.
  _bag->SetSkin(1);
}

void Food_WeighingCounter::OnTicket_PointComplete(Ref<Common_Item>) {
  TutorialController::instance->Play(kBagHint, false);
}

void Food_WeighingCounter::OnBag_TouchDown(Ref<Common_Item>) {
  AudioController::instance->Play(CounterSounds().bagTake);
  // A lifted bag leaves the scales empty, so the needle goes to zero. If the bag is dropped short
  // of the trolley, OnBag_ScaleComplete weighs it again.
  TutorialPrintButton(_scales->SetWeight(-1, 0));
}

void Food_WeighingCounter::OnBag_MoveUpdate(Ref<Common_Item> item) {
  CartSelected(Common_Item::FindPointsController<Common_CartContainer>(item->GetRect().Center()));
}

void Food_WeighingCounter::OnBag_ScaleComplete(Ref<Common_Item>) {
  AudioController::instance->Play(CounterSounds().weighing);
  Weigh(-1);
}

void Food_WeighingCounter::OnBag_CartStart(Ref<Common_Item>) {
  // Stopped when the trolley accepts the bag and not at the first touch, so a bag that falls back
  // keeps its hint.
  TutorialController::instance->Stop(kBagHint, true);
}

void Food_WeighingCounter::OnBag_CartComplete(Ref<Common_Item>) {
  AudioController::instance->Play(AVoice::v5_Well_done);
  AudioController::instance->Play(CounterSounds().bagInTrolley);
  _bags.push_back(_bag);
  // Read before BagCreate puts an empty bag in place of this one.
  const int inside = GetItemsInsideType();
  for (const auto& task : Tasks()) {
    if (!task->IsTaskComplete() && task->GetTaskType<int>() == inside) {
      task->SetComplete(true, true);
      // One bag pays for one task.
      break;
    }
  }
  if (GetTasksCount(true) == static_cast<int>(Tasks().size())) {
    for (const auto& bag : _bags) {
      // A bag without products gives no record and is passed over.
      if (auto record = bag->GetCartItemInfo()) Storage_Purchases::PurchaseAdd(std::move(*record));
    }
    SetProductsTouchable(false);
    HideTasks();
  } else {
    // Undoes the lock that the last print set, so the new bag can be priced.
    _scales->CanTicketPrint(true);
    BagCreate();
  }
  // If tasks remain, _bag is already the new bag by the time this hook runs; the delivered one is
  // the last in _bags.
  onBag_InTrolley();
}
