/*
 * Plays the dressing level by script: a call looks for a cabin with a waiting customer and drags a
 * touchable garment of the wished kind from the rail into it. If the rail has none to give, the
 * next cabin is tried.
 */
#include "game/halls/clothes_toys/dressing/dressing.h"
#include "tests/driver/scripted_child.h"

namespace {

/// Carries a garment that a waiting customer wishes for into its cabin.
void DressACustomer(Child& child) {
  const auto level = InLevel<ClothDressing_General>();
  for (const auto& room : level->_rooms) {
    // The customer is checked first because a cabin may be empty.
    if (!room->_character || !room->_pointsController->GetEnable()) continue;
    const auto wish = room->_character->_mound->DressType();
    for (const auto& dress : level->_hanger->_dresses) {
      if (dress->_dressType == wish && dress->IsInHanger() && CanTouch(dress)) {
        return child.Drag(dress, room->_tutorialPoint);
      }
    }
  }
}

const ScriptedChild kDressing({.level = LEVEL_TYPE::Cloth_Dressing, .move = DressACustomer});

}  // namespace
