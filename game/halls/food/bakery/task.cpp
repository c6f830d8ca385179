/*
 * Fills a bakery task from its kind and count, and shows the count as a picture that changes with
 * each bread delivered.
 */
#include "game/halls/food/bakery/task.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"

REGISTER_COMPONENT(FoodBreads_ScrollItem_TaskNum, Component, _sprites, _spriteRenderer, _jelly);
REGISTER_RECORD(FoodBreads_ScrollItem_TaskInfo, _breadType, _sprite);
REGISTER_COMPONENT(FoodBreads_ScrollItem_Task, UIPanel_ItemTask, _num, _tasksInfo);

void FoodBreads_ScrollItem_TaskNum::SetCount(int count) {
  _count = count;
  UpdateImage(false);
}

// Needs a count above 0, since below that the picture lookup throws. From 2 it shows 1, wobbles
// and returns false; from 1 it shows 0 without a wobble and returns true.
bool FoodBreads_ScrollItem_TaskNum::Decrease() {
  --_count;
  UpdateImage(true);
  return _count == 0;
}

void FoodBreads_ScrollItem_TaskNum::UpdateImage(bool isanim) {
  _spriteRenderer->sprite = _sprites.at(_count);
  if (isanim && _count != 0) _jelly->Play();
}

void FoodBreads_ScrollItem_Task::setParams() {
  _breadType = _params.As<BREAD_TYPE>(0);
  _num->SetCount(_params[1]);
  const auto info = std::ranges::find(_tasksInfo, _breadType, &FoodBreads_ScrollItem_TaskInfo::_breadType);
  // A kind without an entry keeps the icon it had.
  if (info != _tasksInfo.end()) _icoSR->sprite = info->_sprite;
}
