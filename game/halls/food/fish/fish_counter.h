#pragma once

#include <vector>

#include "game/halls/food/fish/fish.h"
#include "game/halls/food/fish/net.h"
#include "game/halls/food/fish/task.h"
#include "game/mall/shopping/department.h"

/// The fish counter: the panel shows three kinds, and the child nets them from the tank. Any other fish is
/// let go.
class FoodFishes_General : public Supermarket_General {
 public:
  /// The entry that still waits for a fish of that one's kind, if any does.
  Ref<FoodFishes_ScrollItem_Task> GetTask(Ref<FoodFishes_Fish> fish) const;

  Ref<FoodFishes_Net> _net;
  Ref<FoodFishes_FishesController> _fishesController;

 private:
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowStart() override;

  void SetTasks(int count);
  void OnNet_CatchStart(Ref<Common_Item> item);
  void OnNet_CatchComplete(Ref<Common_Item> item);
  void OnFish_TaskComplete(Ref<Common_Item> item);
  void Close();

  /// Those that have reached their entries, by their place in the controller's list: they themselves are
  /// gone.
  std::vector<int> _fishes;
};
