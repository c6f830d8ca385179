#include "game/framework/hints/settings.h"
#include "game/halls/clothes_toys/shelves/shelves.h"
#include "tests/driver/scripted_child.h"

namespace {

void PickAToy(Child& child) {
  const auto shelves = InLevel<ToysShelves_General>();
  for (const auto& toy : shelves->Toys()) {
    if (shelves->GetTask(false, {toy->Iid()}) && CanTouch(toy)) return child.Drag(toy, shelves->_cart);
  }
}

// Once the hint is done, the shelf runs past the trolley from its arrival on, whether a toy is touched or
// not.
void KnowTheShelf() { TutorialFinger_Settings::SetSettingsComplete("ToysShelves_Play", true); }

const ScriptedChild kShelves({.level = LEVEL_TYPE::Toys_Shelves, .move = PickAToy, .learnt = KnowTheShelf});

}  // namespace
