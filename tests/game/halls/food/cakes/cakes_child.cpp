/*
 * Registers a move that taps a random entry of the parts panel if it can be touched, and passes
 * while the panel is not fully shown.
 */
#include "engine/core/random.h"
#include "game/halls/food/cakes/cake_shop.h"
#include "tests/driver/scripted_child.h"

namespace {

void PickAnyPart(Child& child) {
  const auto panel = InLevel<FoodCakes_General>()->_panelParts;
  if (panel->_objectAnimation->CompleteKey() != "Show") return;
  const auto variant = Random::Pick(panel->GetItems());
  if (CanTouch(variant)) child.Tap(variant);
}

const ScriptedChild kCakeShop({.level = LEVEL_TYPE::Food_Cakes, .move = PickAnyPart});

}  // namespace
