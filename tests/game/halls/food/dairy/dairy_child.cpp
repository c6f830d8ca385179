/*
 * Plays the milk level as a scripted child: it grabs the trolley, then steers it sideways under
 * the first product worth catching.
 */
#include "game/halls/food/dairy/dairy.h"
#include "tests/driver/scripted_child.h"

namespace {

void RunUnderAProduct(Child& child) {
  const auto dairy = InLevel<FoodMilk_General>();
  const auto cart = dairy->_character;
  if (!child.IsPressing()) {
    if (CanTouch(cart)) child.Press(cart);
    return;
  }
  const Rect opening = cart->_collider->_collider->Bounds();
  for (const auto& product : dairy->_productsController->Products()) {
    // A product that has a point or has sunk below the opening is past catching.
    if (!product->IsGood() || product->GetPoint() || product->Position().y < opening.Bottom()) continue;
    child.MoveTowards({product->Position().x, opening.Center().y});
    return;
  }
}

const ScriptedChild kDairy({.level = LEVEL_TYPE::Food_Milk, .move = RunUnderAProduct});

}  // namespace
