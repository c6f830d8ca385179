#include "game/halls/clothes_toys/warehouse/warehouse.h"
#include "tests/driver/scripted_child.h"

namespace {

void TapAToy(Child& child) {
  if (const auto toy = FirstTouchable(AllInLevel<ToysWarehouse_Toy>())) child.Tap(toy);
}

const ScriptedChild kWarehouse({.level = LEVEL_TYPE::Toys_Warehouse, .move = TapAToy});

}  // namespace
