/*
 * Runs the claw machine's level: it picks the tasks from the toys in the bin, hands the controls
 * back after a try while tasks are open, and ends the level when the chute has taken the last toy
 * asked for. The machine and the chute report through callbacks and know nothing of the tasks.
 */
#include "game/halls/attractions/claw/claw_game.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/clothes_toys/toys/task.h"
#include "game/mall/shopping/purchases.h"

REGISTER_COMPONENT(AttractionsToys_General, Supermarket_General, _automat, _toysCollector);

namespace {

constexpr std::size_t kMostTasks = 3;

}  // namespace

void AttractionsToys_General::init_supermarket() {
  _automat->OnAutomat_Ready = {this, &AttractionsToys_General::OnAutomat_Ready};
  // Fills the bin, from which SetTasks takes its kinds, so it has to come first.
  _automat->Init();
  SetTasks(kMostTasks);
  _toysCollector->OnToysCollector_Collect = {this, &AttractionsToys_General::OnToysCollector_Collect};
  _toysCollector->Init();
}

void AttractionsToys_General::SetTasks(std::size_t count) {
  std::vector<ItemParams> kinds;
  for (const auto& toy : _automat->_container->Toys()) {
    const ItemParams kind{toy->GetParam()};
    if (std::ranges::count(kinds, kind) == 0) kinds.push_back(kind);
  }
  Random::Shuffle(kinds);
  // Seven kinds give three tasks, two kinds give two.
  kinds.resize(std::min(count, kinds.size()));
  _panelTasks->Fill<Toys_ScrollItem_Task>(kinds);
}

void AttractionsToys_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v54_Try_to_pull_out_the_right_toy);
  _automat->Play();
  ShowTasks();
}

void AttractionsToys_General::OnPanelTasks_ShowStart() {
  AudioController::instance->Play(ASound::Common_Taskpanel_Show);
}

void AttractionsToys_General::OnPanelTasks_ShowComplete() {
  TutorialController::instance->Play(ClawHints::kSteer, false);
}

void AttractionsToys_General::OnAutomat_Ready() {
  if (GetTasksCount(false) > 0) _automat->SetTouchable(true);
}

void AttractionsToys_General::OnToysCollector_Collect(Ref<AttractionsToys_Toy> toy) {
  // Read before the task is ticked off, so that the purchase and the hiding happen once, on the
  // step from one open task to none; a toy that drops in later finds none open.
  const bool wasOpen = GetTasksCount(false) > 0;
  if (const auto task = GetTask({toy->GetParam()})) {
    task->SetComplete(true, true);
    AudioController::instance->Play(AVoice::v5_Well_done);
  }
  // It may have rolled in without being grabbed.
  _automat->_container->Remove(toy);
  toy->GetNode().Destroy();

  if (wasOpen && GetTasksCount(false) == 0) {
    Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_Attractions());
    HideTasks();
  }
}
