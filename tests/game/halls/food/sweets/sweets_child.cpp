/*
 * Plays the sweet shop one move at a time: waits until the scoop can be touched, takes a full one
 * to the jar, and an empty one to the first bin whose sweets a task asks for.
 */
#include "game/halls/food/sweets/sweet_shop.h"
#include "tests/driver/scripted_child.h"

namespace {

void ScoopOrPour(Child& child) {
  const auto shop = InLevel<FoodCandyes_General>();
  const auto scoop = shop->_scope;
  if (!CanTouch(scoop)) return;
  if (scoop->Product()) return child.Drag(scoop, shop->_jar);
  for (const auto& bin : AllInLevel<FoodCandyes_Product>()) {
    if (shop->GetTask(false, {bin->_candyType})) return child.Drag(scoop, bin);
  }
}

const ScriptedChild kSweetShop({.level = LEVEL_TYPE::Food_Candyes, .move = ScoopOrPour});

}  // namespace
