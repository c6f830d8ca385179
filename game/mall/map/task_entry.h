#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/levels/level_type.h"
#include "game/mall/shopping/panel_item.h"

/// The picture that stands for a hall or a department.
struct Map_ScrollItem_Task_TaskInfo {
  LEVEL_TYPE _levelType = LEVEL_TYPE::NONE;
  Sprite _sprite;
};

/// Shows the first picture of that level; without one, the renderer stays as it is.
void ShowIcon(SpriteRenderer& renderer, const std::vector<Map_ScrollItem_Task_TaskInfo>& icons,
              LEVEL_TYPE levelType);

/// A line of the shopping list on a map's panel. Its one parameter is its level.
class Map_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  /// `will_complete` is done, but not yet ticked.
  enum class STATUS { not_complete, complete, will_complete };

  /// Of a level that is on the list.
  static STATUS StatusOf(LEVEL_TYPE levelType);
  STATUS GetStatus() const { return StatusOf(_levelType); }

 private:
  void setParams() override;
  int getTaskType() const override { return static_cast<int>(_levelType); }

  std::vector<Map_ScrollItem_Task_TaskInfo> _tasksInfo;
  LEVEL_TYPE _levelType = LEVEL_TYPE::NONE;
};
