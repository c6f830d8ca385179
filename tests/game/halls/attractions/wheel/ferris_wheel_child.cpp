/*
 * Runs the Ferris wheel for the scripted child: it drags a visitor to a free chair, switches the
 * motor on once somebody is riding, and then goes on filling chairs.
 */
#include "game/halls/attractions/wheel/ferris_wheel.h"
#include "tests/driver/scripted_child.h"

namespace {

void SeatSomebodyAndRunTheMotor(Child& child) {
  const auto ride = InLevel<AttractionsCircle_General>();
  if (!ride->_button->IsOn() && ride->_charactersController->RidingCount() > 0 && CanTouch(ride->_button)) {
    return child.Tap(ride->_button);
  }
  const auto visitor = FirstTouchable(ride->_charactersController->GetItems());
  for (const auto& chair : ride->_circle->_chairs) {
    // With no visitor to touch, or no empty chair, the move does nothing.
    if (visitor && chair->AllItems().empty()) return child.Drag(visitor, chair);
  }
}

const ScriptedChild kFerrisWheel({.level = LEVEL_TYPE::Attractions_Circle,
                                  .move = SeatSomebodyAndRunTheMotor});

}  // namespace
