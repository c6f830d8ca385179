/*
 * Gives the departments their common frame: a task panel that is set up before the department
 * itself, searches through its tasks, and a shared ending. The searches compare the beginning of a
 * task's parameters. Unless a department overrides the hook, hiding the panel leads on to the
 * celebration and back to the previous level.
 */
#include "game/mall/shopping/department.h"

#include "engine/content/registry.h"
#include "game/framework/celebration/celebration.h"

REGISTER_COMPONENT(Supermarket_General, GameMainClass, _panelTasks);

void Supermarket_General::init() {
  if (_panelTasks) {
    _panelTasks->_uiScroll->OnScrollItem_Click.Subscribe(this, &Supermarket_General::OnTasksItem_Click);
    _panelTasks->Init();
    _panelTasks->SetTouchable(true);
  }
  // Runs last so that the department finds its panel ready to fill, and runs without a panel too.
  init_supermarket();
}

Ref<UIPanel_ItemTask> Supermarket_General::GetTask(const ItemParams& prms) const {
  for (const auto& task : Tasks()) {
    // The order of the parameters counts: a task with (3, 7) is found by (3) and by (3, 7), but
    // not by (7).
    if (prms.Count() > 0 && task->Params().StartsWith(prms)) return task;
  }
  return {};
}

Ref<UIPanel_ItemTask> Supermarket_General::GetTask(bool isComplete, const ItemParams& prms) const {
  for (const auto& task : Tasks()) {
    // Empty parameters are not turned away here as they are in the other search; StartsWith alone
    // decides.
    if (task->IsTaskComplete() == isComplete && task->Params().StartsWith(prms)) return task;
  }
  return {};
}

int Supermarket_General::GetTasksCount(bool isComplete) const {
  return static_cast<int>(std::ranges::count(Tasks(), isComplete, &UIPanel_ItemTask::IsTaskComplete));
}

void Supermarket_General::ShowTasks() {
  _panelTasks->Show({this, &Supermarket_General::OnPanelTasks_ShowStart},
                    {this, &Supermarket_General::OnPanelTasks_ShowComplete});
}

void Supermarket_General::HideTasks() {
  // By default the end of this slide finishes the level, through OnPanelTasks_HideComplete and
  // SetComplete.
  _panelTasks->Hide({this, &Supermarket_General::OnPanelTasks_HideStart},
                    {this, &Supermarket_General::OnPanelTasks_HideComplete});
}

void Supermarket_General::SetComplete() {
  Common_Complete::instanse->Play({this, [this] { SetLevelBack(); }});
}
