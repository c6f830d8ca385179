#include "game/halls/clothes_toys/factory/factory.h"
#include "tests/driver/scripted_child.h"

namespace {

/// Each card is to show the animal whose top strip it has.
void SwapAStrip(Child& child) {
  const auto board = InLevel<ToysFactory_CardsController>();
  for (const auto& card : board->_cards) {
    const int animal = (*std::ranges::find(card->_parts, 0, &ToysFactory_CardPart::_row))->Pid();
    for (const auto& strip : card->_parts) {
      const auto right = board->GetPart(strip->_row, animal);
      if (right != strip && CanTouch(right) && CanTouch(strip)) return child.Drag(right, strip);
    }
  }
}

const ScriptedChild kFactory({.level = LEVEL_TYPE::Toys_Factory, .move = SwapAStrip});

}  // namespace
