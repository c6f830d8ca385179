/*
 * Turns a level on the shopping list into what its line displays: a picture looked up by level,
 * and a status worked out from the stored tasks and purchases. The status is worked out anew at
 * each call and not kept here, so it follows the storage.
 */
#include "game/mall/map/task_entry.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/mall/shopping/purchases.h"
#include "game/mall/shopping/tasks.h"

REGISTER_RECORD(Map_ScrollItem_Task_TaskInfo, _levelType, _sprite);
REGISTER_COMPONENT(Map_ScrollItem_Task, UIPanel_ItemTask, _tasksInfo);

void ShowIcon(SpriteRenderer& renderer, const std::vector<Map_ScrollItem_Task_TaskInfo>& icons,
              LEVEL_TYPE levelType) {
  const auto icon = std::ranges::find(icons, levelType, &Map_ScrollItem_Task_TaskInfo::_levelType);
  if (icon != icons.end()) renderer.sprite = icon->_sprite;
}

Map_ScrollItem_Task::STATUS Map_ScrollItem_Task::StatusOf(LEVEL_TYPE levelType) {
  Storage_Task* task = Storage_Tasks::GetTask(levelType);
  if (!task) return STATUS::not_complete;
  // The stored tick comes first: a ticked level stays complete whatever its purchases say.
  if (task->GetInfo(levelType)->IsComplete()) return STATUS::complete;
  // A task covers a hall and its departments. The hall is done when the task's own check passes, a
  // department as soon as one purchase is counted for it.
  const bool isHall = task->Main().LevelType() == levelType;
  const bool isDone = isHall ? task->CheckComplete() : Storage_Purchases::PurchasesCount(levelType) > 0;
  return isDone ? STATUS::will_complete : STATUS::not_complete;
}

void Map_ScrollItem_Task::setParams() {
  _levelType = _params.As<LEVEL_TYPE>();
  ShowIcon(*_icoSR, _tasksInfo, _levelType);
}
