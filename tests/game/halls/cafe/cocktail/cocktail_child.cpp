#include "game/halls/cafe/cocktail/cocktail.h"
#include "game/halls/cafe/foods_controller.h"
#include "tests/driver/scripted_child.h"

namespace {

/// Presses any button that is ready, a different colour each time as a child would.
void PourALayer(Child& child) {
  auto buttons = InLevel<KafeCoctail_General>()->_automat->_buttons;
  std::erase_if(buttons, [](const auto& button) { return !CanTouch(button); });
  if (!buttons.empty()) child.Tap(Random::Pick(buttons));
}

const ScriptedChild kCocktail({.level = LEVEL_TYPE::Kafe_Coctail,
                               .move = PourALayer,
                               .from = LEVEL_TYPE::Map_Kafe,
                               .succeeded = [] { return KafeMap_FoodsController::Setting() != nullptr; }});

}  // namespace
