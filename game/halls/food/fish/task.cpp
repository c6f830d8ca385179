/*
 * Sets up a panel entry for the kind of fish in its parameter, keeping that kind's record and
 * switching off the moving pictures of the others.
 */
#include "game/halls/food/fish/task.h"

#include "engine/content/registry.h"
#include "game/framework/characters/animator_player.h"

REGISTER_RECORD(FoodFishes_ScrollItem_TaskInfo, _fishType, _animatorPlayer, _point);
REGISTER_COMPONENT(FoodFishes_ScrollItem_Task, UIPanel_ItemTask, _tasksInfo);

void FoodFishes_ScrollItem_Task::setParams() {
  _fishType = _params.As<FISH_TYPE>();
  for (const auto& info : _tasksInfo) {
    const bool isOwn = info._fishType == _fishType;
    // Kept before the picture is checked, so a kind without one still has its landing point.
    if (isOwn) _taskInfo = info;
    if (!info._animatorPlayer) continue;
    info._animatorPlayer->GetNode().SetActive(isOwn);
    if (isOwn) info._animatorPlayer->Play("idle_x");
  }
}
