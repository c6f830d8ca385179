/*
 * Runs the fish counter from the choice of its tasks to the purchase. The net reports a catch
 * twice: at the start only a sound judges the fish, and at the end the fish is sent to its task or
 * back into the water. A task is marked complete when its fish arrives, not when it is caught, and
 * the arrival that leaves no task open closes the counter.
 */
#include "game/halls/food/fish/fish_counter.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/halls/food/random_kinds.h"
#include "game/mall/shopping/purchases.h"

REGISTER_COMPONENT(FoodFishes_General, Supermarket_General, _net, _fishesController);

void FoodFishes_General::init_supermarket() {
  constexpr int kTasks = 3;
  _net->OnNet_CatchStart = {this, &FoodFishes_General::OnNet_CatchStart};
  _net->OnNet_CatchComplete = {this, &FoodFishes_General::OnNet_CatchComplete};
  _net->Init();
  _fishesController->Init();
  SetTasks(kTasks);
}

void FoodFishes_General::SetTasks(int count) {
  std::vector<ItemParams> tasks;
  for (const FISH_TYPE fishType : RandomKinds<FISH_TYPE>(count)) {
    _fishesController->SetTutorialPointEnable(fishType);
    tasks.emplace_back(fishType);
  }
  _panelTasks->Fill(tasks);
}

void FoodFishes_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v17_Catch_the_fish);
  ShowTasks();
  _net->Show();
}

void FoodFishes_General::OnPanelTasks_ShowStart() {
  AudioController::instance->Play(ASound::Common_Taskpanel_Show);
}

Ref<FoodFishes_ScrollItem_Task> FoodFishes_General::GetTask(Ref<FoodFishes_Fish> fish) const {
  return Supermarket_General::GetTask(false, {fish->_fishType}).As<FoodFishes_ScrollItem_Task>();
}

void FoodFishes_General::OnNet_CatchStart(Ref<Common_Item> item) {
  const auto task = GetTask(item.As<FoodFishes_Fish>());
  AudioController::instance->Play(task ? ASound::FFishes_CatchRight : ASound::FFishes_CatchWrong);
}

void FoodFishes_General::OnNet_CatchComplete(Ref<Common_Item> item) {
  AudioController& audio = *AudioController::instance;
  const auto fish = item.As<FoodFishes_Fish>();
  // Asked anew for this fish. A task stays open while its fish is still on the way, so a second
  // one of that kind, netted meanwhile, is sent there too.
  if (const auto task = GetTask(fish)) {
    fish->ToTask(task, {this, &FoodFishes_General::OnFish_TaskComplete});
    audio.Play(AVoice::v5_Well_done);
    audio.Play(ASound::FFishes_FishCollect);
  } else {
    audio.Play(ASound::FFishes_FishRelease);
    fish->ToPath();
  }
}

void FoodFishes_General::OnFish_TaskComplete(Ref<Common_Item> item) {
  const auto fish = item.As<FoodFishes_Fish>();
  // Another of its kind may have got there first.
  if (fish->Task()->IsTaskComplete()) return;
  fish->Task()->SetComplete(true, true);
  const auto& tank = _fishesController->_fishes;
  // The subtraction gives an index from zero: the third fish in the tank's list is stored as 2. It
  // is stored before the count is checked, because Close passes the whole list to the purchase.
  _fishes.push_back(static_cast<int>(std::ranges::find(tank, fish) - tank.begin()));
  if (GetTasksCount(false) == 0) Close();
}

void FoodFishes_General::Close() {
  Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_FoodFishes(_fishes));
  // The release comes before Hide: if it sends the net flying home, Hide only sets its flag and
  // the slide-out waits for the landing.
  _net->_touchObject->SetTouchUpUniversalManual();
  _net->SetTouchable(false);
  _net->Hide();
  HideTasks();
}
