/*
 * Registers a move that taps the first touchable toy whose "show" animation is complete, and
 * passes if there is none.
 */
#include "game/halls/clothes_toys/warehouse/warehouse.h"
#include "tests/driver/scripted_child.h"

namespace {

void TapAToy(Child& child) {
  for (const auto& toy : AllInLevel<ToysWarehouse_Toy>()) {
    const bool isOut = toy->GetComponent<ObjectAnimation>()->CompleteKey() == "show";
    if (isOut && CanTouch(toy)) return child.Tap(toy);
  }
}

const ScriptedChild kWarehouse({.level = LEVEL_TYPE::Toys_Warehouse, .move = TapAToy});

}  // namespace
