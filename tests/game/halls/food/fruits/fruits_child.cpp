#include "game/halls/food/fruits/fruits.h"
#include "tests/driver/scripted_child.h"

namespace {

/// The kind that the bag on the scales is being filled with: what lies in it, else the first that is still
/// wanted.
FRUITS_TYPE KindToBag(const FoodFruits_General& counter) {
  if (const FRUITS_TYPE inside = counter.Bag()->GetItemsInsideType(); inside != FRUITS_TYPE::NONE)
    return inside;
  for (const auto& task : counter.Tasks()) {
    if (!task->IsTaskComplete()) return task->GetTaskType<FRUITS_TYPE>();
  }
  return FRUITS_TYPE::NONE;
}

/// Puts produce into the bag one at a time, watching the needle after each, prints when the button lights,
/// sticks the ticket on and takes the bag to the trolley. A bag that someone else has made too heavy it
/// empties again from the top.
void WeighABag(Child& child) {
  const auto counter = InLevel<FoodFruits_General>();
  if (!counter->_bag) return;
  const auto& scales = counter->_scales;
  if (CanTouch(scales->_ticket)) return child.Drag(scales->_ticket, counter->_bag->_ticket->_transform);
  if (CanTouch(counter->_bag->_cartItem))
    return child.Drag(counter->_bag->_cartItem, counter->_cart->_container);
  if (CanTouch(scales->_button)) return child.Tap(scales->_button);

  const auto products = AllInLevel<FoodFruits_Product>();
  if (std::ranges::any_of(products, [](const auto& product) { return product->IsFlying(); })) return;
  if (const auto inBag = counter->_bag->AllItems(); scales->_arrow->CheckWeight() == 1 && !inBag.empty()) {
    if (CanTouch(inBag.back())) child.Drag(inBag.back(), Vec2{-0.4f, 0.4f});
    return;
  }
  const FRUITS_TYPE kind = KindToBag(*counter);
  for (const auto& product : products) {
    const bool isInBag = static_cast<bool>(counter->_bag->GetPoint(product));
    if (isInBag || product->_fruitType != kind || !CanTouch(product)) continue;
    return child.Drag(product, counter->_bag->_ticket->_transform);
  }
}

const ScriptedChild kFruits({.level = LEVEL_TYPE::Food_Fruits, .move = WeighABag});

}  // namespace
