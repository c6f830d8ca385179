/*
 * Plays the accessories level by script: a call goes through the open tasks in order, looks on the
 * stands for an accessory that has the task's kind and number, and drags the first touchable match
 * to the character. With no such match it does nothing.
 */
#include "game/halls/clothes_toys/accessories/accessories.h"
#include "game/mall/shopping/panel.h"
#include "tests/driver/scripted_child.h"

namespace {

/// Puts on an accessory that the list still asks for.
void WearAnAccessory(Child& child) {
  const auto level = InLevel<ClothAcessory_General>();
  for (const auto& task : level->_panelTasks->GetItems<UIPanel_ItemTask>()) {
    if (task->IsTaskComplete()) continue;
    for (const auto& stand : level->_itemsControllers) {
      for (const auto& accessory : stand->_items) {
        if (task->Params() == ItemParams{accessory->_dressType, accessory->_iid} && CanTouch(accessory)) {
          return child.Drag(accessory, level->_character->_tutorialPoint);
        }
      }
    }
  }
}

const ScriptedChild kAccessories({.level = LEVEL_TYPE::Cloth_Accesory, .move = WearAnAccessory});

}  // namespace
