/*
 * Sets one task per bag and judges each bread when it is let go. The drop picks a bag, the bag
 * gives a right or wrong slot, and a right slot counts the task down at once, before the bread has
 * landed. When no task is open, Close hides the panel, and the end of that hiding saves the bags
 * and completes the hall.
 */
#include "game/halls/food/bakery/bakery.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/food/bakery/task.h"

REGISTER_COMPONENT(FoodBreads_General, Supermarket_General, _productsController, _bagsController);

namespace {

constexpr std::string_view kDragHint = "Food_ProductDrag";
constexpr int kMostBreadsPerTask = 3;

/// Of the bags under the bread, the nearest that takes it; else the farthest.
Ref<FoodBreads_Bag> BagUnder(const FoodBreads_Product& bread) {
  const auto bags = Common_Item::FindPointsControllers<FoodBreads_Bag>(bread.GetRect().Center());
  for (const auto& bag : bags) {
    // If bags A and B both refuse the bread, A is passed over and B is returned as the last one.
    // The bread then gets a wrong slot there. Without a bag below it the loop does not run and the
    // result is null.
    if (bag->Takes(bread._breadType) || bag == bags.back()) return bag;
  }
  return {};
}

}  // namespace

void FoodBreads_General::init_supermarket() {
  SetTasks();
  TutorialController::instance->_finger->OnTutorialFinger_Show.Subscribe(
      this, &FoodBreads_General::OnTutorialFinger_Show);
  _bagsController->Init();
  _productsController->Init({.TouchDown = [](Ref<Common_Item> bread) { bread->ResetPoint(); },
                             .TouchUp = {this, &FoodBreads_General::OnProduct_TouchUp}});
}

void FoodBreads_General::SetTasks() {
  std::vector<ItemParams> tasks;
  for (const auto& bag : _bagsController->_bags) {
    // Drawing from the bag's own kinds means that each task has a bag to go to. Two bags may draw
    // the same kind, which gives two separate tasks.
    tasks.push_back({Random::Pick(bag->_breadsType), Random::Range(1, kMostBreadsPerTask + 1)});
  }
  Random::Shuffle(tasks);
  _panelTasks->Fill(tasks);
}

void FoodBreads_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v23_Place_the_bread_and_rolls_in_suitable_sized_bags);
  ShowTasks();
  _productsController->SetTouchable(true);
}

void FoodBreads_General::OnPanelTasks_ShowStart() {
  AudioController::instance->Play(ASound::Common_Taskpanel_Show);
}

void FoodBreads_General::OnPanelTasks_ShowComplete() { TutorialController::instance->Play(kDragHint, false); }

void FoodBreads_General::OnTutorialFinger_Show() {
  // The finger belongs to the shared tutorial controller, so it may be showing for another hint.
  if (TutorialController::instance->SettingName() != kDragHint) return;
  const auto breadType = Random::Pick(Tasks())->GetTaskType<BREAD_TYPE>();
  _productsController->SetTutorialPointEnable(breadType);
  _bagsController->SetTutorialPointEnable(breadType);
}

void FoodBreads_General::OnProduct_TouchUp(Ref<Common_Item> item) {
  const auto bread = item.As<FoodBreads_Product>();
  if (const auto bag = BagUnder(*bread)) {
    // A kind with no open task is passed on as NONE, which leads to a wrong slot unless the bag
    // lists NONE. If two buns were wanted, a third is refused even by a bag that takes buns.
    const bool isWanted = static_cast<bool>(GetTask(false, {bread->_breadType}));
    const auto slot = bag->GetPoint(isWanted ? bread->_breadType : BREAD_TYPE::NONE);
    slot->SetItem(bread);
    if (slot->_tag == kRight) {
      AudioController::instance->Play(ASound::FBread_ItemBag);
      CheckTask(bread->_breadType);
      TutorialController::instance->Stop(kDragHint, true);
    }
  }
  bread->FlyToPoint();
}

void FoodBreads_General::CheckTask(BREAD_TYPE breadType) {
  // The task is used unchecked, so call this only while a task of this kind is open, as isWanted
  // has just established.
  const auto task = GetTask(false, {breadType}).As<FoodBreads_ScrollItem_Task>();
  if (task->Decrease()) task->SetComplete(true, true);
  if (GetTasksCount(false) == 0) Close();
}

void FoodBreads_General::Close() {
  AudioController::instance->Play(AVoice::v5_Well_done);
  _bagsController->SetEnable(false);
  HideTasks();
  // Breads may still be held by other fingers. No task is open by now, so a drop that these
  // releases cause cannot reach CheckTask and close the hall again.
  for (const auto& bread : _productsController->Products()) {
    if (bread->_touchObject->IsHeld()) bread->_touchObject->SetTouchUpUniversalManual();
  }
  _productsController->SetTouchable(false);
}

void FoodBreads_General::OnPanelTasks_HideComplete() {
  _bagsController->SaveCartItemInfo();
  SetComplete();
}
