/*
 * Sets a task's icon from its id, and in the toy version fits the icon's scale as well.
 */
#include "game/halls/clothes_toys/toys/task.h"

#include <map>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(Toys_PictureTask, UIPanel_ItemTask, _sprites);
REGISTER_COMPONENT(Toys_ScrollItem_Task, Toys_PictureTask);

namespace {

/// By id, the toys that are too wide for the icon's own scale.
const std::map<int, float> kIconScales{{6, 0.15f},   {12, 0.2f}, {14, 0.15f}, {15, 0.175f}, {16, 0.225f},
                                       {18, 0.175f}, {21, 0.2f}, {25, 0.2f},  {26, 0.225f}, {27, 0.2f}};

}  // namespace

void Toys_PictureTask::setParams() {
  _tid = _params[0];
  _icoSR->sprite = _sprites.at(_tid);
}

void Toys_ScrollItem_Task::setParams() {
  // The base comes first, as it sets `_tid`.
  Toys_PictureTask::setParams();
  Node& icon = _icoSR->GetNode();
  // Id 6 gets 0.15; id 7, which is not in the table, keeps the scale its icon has.
  icon.SetLocalScale(kIconScales.contains(_tid) ? kIconScales.at(_tid) : icon.LocalScale().x);
}
