#include "engine/core/random.h"
#include "game/halls/cafe/foods_controller.h"
#include "game/halls/cafe/icecream/icecream_game.h"
#include "tests/driver/scripted_child.h"

namespace {

/// Picks any variant of the step on offer, once the list is in place.
void PickAnyPart(Child& child) {
  const auto panel = InLevel<KafeIcecream_General>()->_panelParts;
  if (panel->_objectAnimation->CompleteKey() != "Show") return;
  const auto variant = Random::Pick(panel->GetItems());
  if (CanTouch(variant)) child.Tap(variant);
}

const ScriptedChild kIcecream({.level = LEVEL_TYPE::Kafe_Icecream,
                               .move = PickAnyPart,
                               .from = LEVEL_TYPE::Map_Kafe,
                               .succeeded = [] { return KafeMap_FoodsController::Setting() != nullptr; }});

}  // namespace
