#pragma once

#include <vector>

#include "game/mall/shopping/fish_type.h"
#include "game/mall/shopping/panel_item.h"

class AnimatorPlayer;

/// How an entry shows one kind of fish.
struct FoodFishes_ScrollItem_TaskInfo {
  FISH_TYPE _fishType = FISH_TYPE::NONE;
  /// Its moving picture; optional.
  Ref<AnimatorPlayer> _animatorPlayer;
  /// Where a caught one flies to.
  Ref<Node> _point;
};

/// A task of the fish counter. Its parameter is a kind of fish.
class FoodFishes_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  const FoodFishes_ScrollItem_TaskInfo& TaskInfo() const { return _taskInfo; }

 private:
  void setParams() override;
  int getTaskType() const override { return static_cast<int>(_fishType); }

  std::vector<FoodFishes_ScrollItem_TaskInfo> _tasksInfo;
  FoodFishes_ScrollItem_TaskInfo _taskInfo;
  FISH_TYPE _fishType = FISH_TYPE::NONE;
};
