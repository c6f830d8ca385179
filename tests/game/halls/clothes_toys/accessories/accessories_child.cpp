#include "game/halls/clothes_toys/accessories/accessories.h"
#include "tests/driver/scripted_child.h"

namespace {

/// Puts on an accessory that an open task asks for.
void WearAnAccessory(Child& child) {
  const auto level = InLevel<ClothAcessory_General>();
  for (const auto& stand : level->_itemsControllers) {
    for (const auto& accessory : stand->_items) {
      if (accessory->GetTask() && CanTouch(accessory)) return child.Drag(accessory, level->_character->_tutorialPoint);
    }
  }
}

const ScriptedChild kAccessories({.level = LEVEL_TYPE::Cloth_Accesory, .move = WearAnAccessory});

}  // namespace
