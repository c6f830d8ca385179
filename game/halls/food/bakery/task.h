#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/halls/food/bakery/bread_type.h"
#include "game/mall/shopping/panel_item.h"

/// The digit that counts down the breads still wanted.
class FoodBreads_ScrollItem_TaskNum : public Component {
 public:
  void SetCount(int count);
  /// Returns whether that was the last one.
  bool Decrease();
  int Count() const { return _count; }

 private:
  void UpdateImage(bool isanim);

  /// By count, from 0 on.
  std::vector<Sprite> _sprites;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<ObjectJelly> _jelly;
  int _count = 0;
};

/// A kind's icon.
struct FoodBreads_ScrollItem_TaskInfo {
  BREAD_TYPE _breadType = BREAD_TYPE::NONE;
  Sprite _sprite;
};

/// A task of the bakery. Its parameters are a kind of bread and how many are wanted.
class FoodBreads_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  /// Returns whether that was the last one.
  bool Decrease() { return _num->Decrease(); }

  Ref<FoodBreads_ScrollItem_TaskNum> _num;

 private:
  void setParams() override;
  int getTaskType() const override { return static_cast<int>(_breadType); }

  std::vector<FoodBreads_ScrollItem_TaskInfo> _tasksInfo;
  BREAD_TYPE _breadType = BREAD_TYPE::NONE;
};
