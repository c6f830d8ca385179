#pragma once

#include "game/framework/levels/game_main_class.h"
#include "game/mall/shopping/panel.h"

/// The base of the departments that work through a list of tasks. They end in one order: the praise, the
/// purchase, the panel's exit, the celebration, and back to the hall.
class Supermarket_General : public GameMainClass {
 public:
  std::vector<Ref<UIPanel_ItemTask>> Tasks() const { return _panelTasks->GetItems<UIPanel_ItemTask>(); }
  /// The first task whose parameters begin so, done or not. Empty parameters find none.
  Ref<UIPanel_ItemTask> GetTask(const ItemParams& prms) const;
  /// The first in that state whose parameters begin so.
  Ref<UIPanel_ItemTask> GetTask(bool isComplete, const ItemParams& prms) const;
  int GetTasksCount(bool isComplete) const;

  /// A level without one asks nothing about tasks.
  Ref<UIPanel> _panelTasks;

 protected:
  void init() override;
  void onDestroy() override { onDestroy_food(); }

  /// The place to set the department up and to fill its panel.
  virtual void init_supermarket() {}
  virtual void onDestroy_food() {}
  virtual void OnTasksItem_Click(Ref<UIScroll>, Ref<UIScroll_Item>) {}

  /// Slide the panel in or out, with the hooks below.
  void ShowTasks();
  void HideTasks();
  virtual void OnPanelTasks_ShowStart() {}
  virtual void OnPanelTasks_ShowComplete() {}
  virtual void OnPanelTasks_HideStart() {}
  virtual void OnPanelTasks_HideComplete() { SetComplete(); }

  /// Celebrates, and then goes back.
  void SetComplete();
};
