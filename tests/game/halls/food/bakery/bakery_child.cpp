/*
 * Registers a move that drags the first touchable bread with an open task to a bag that takes its
 * kind, and passes if there is none.
 */
#include "game/halls/food/bakery/bakery.h"
#include "tests/driver/scripted_child.h"

namespace {

void BagABread(Child& child) {
  const auto bakery = InLevel<FoodBreads_General>();
  for (const auto& bread : AllInLevel<FoodBreads_Product>()) {
    if (!bakery->GetTask(false, {bread->_breadType}) || !CanTouch(bread)) continue;
    for (const auto& bag : bakery->_bagsController->_bags) {
      if (bag->Takes(bread->_breadType)) return child.Drag(bread, bag);
    }
  }
}

const ScriptedChild kBakery({.level = LEVEL_TYPE::Food_Breads, .move = BagABread});

}  // namespace
