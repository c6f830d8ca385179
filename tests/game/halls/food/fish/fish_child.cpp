/*
 * Plays the fish level as a scripted child: it keeps hold of the net and chases the first
 * catchable fish that is on the list.
 */
#include "game/halls/food/fish/fish_counter.h"
#include "tests/driver/scripted_child.h"

namespace {

void ChaseAFish(Child& child) {
  const auto counter = InLevel<FoodFishes_General>();
  if (!counter->_net->_touchObject->IsHeld()) {
    // Frees the finger first, in case it is still down without holding the net.
    child.Release();
    if (CanTouch(counter->_net)) child.Press(counter->_net);
    return;
  }
  for (const auto& fish : counter->_fishesController->_fishes) {
    if (!fish || !fish->_collider->IsEnable() || !counter->GetTask(fish)) continue;
    child.MoveTowards(fish);
    return;
  }
}

const ScriptedChild kFishCounter({.level = LEVEL_TYPE::Food_Fishes, .move = ChaseAFish});

}  // namespace
