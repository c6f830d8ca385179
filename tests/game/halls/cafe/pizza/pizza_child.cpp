/*
 * Plays the pizza level by script: a call of the move looks at the current stage and makes the
 * gestures for it. On the tray it strokes the pin over the dough, on the plate it taps a stuffing
 * or Next, and on other stages it does nothing. The success check asks whether a food setting is
 * there for the cafe map.
 */
#include "engine/core/random.h"
#include "game/halls/cafe/foods_controller.h"
#include "game/halls/cafe/pizza/pizza_game.h"
#include "tests/driver/scripted_child.h"

namespace {

/// Units a second: a brisk roll.
constexpr float kRollSpeed = 3;
/// How far either side of the dough's middle the pin goes.
constexpr float kRollReach = 0.35f;

void RollTheDough(Child& child, const KafePizza_StageTray& tray) {
  const auto pin = tray._rolling;
  if (!CanTouch(pin)) return;
  const float y = pin->Position().y;
  const float x = tray._dough->Position().x;
  child.Press(pin);
  // Eight double strokes at most, so a dough that does not get complete cannot hold the loop; what
  // is left waits for another call.
  for (int strokes = 0; strokes < 8 && !tray._dough->CheckComplete(); ++strokes) {
    child.MoveTo(Vec2{x - kRollReach, y}, kRollSpeed);
    child.MoveTo(Vec2{x + kRollReach, y}, kRollSpeed);
  }
  child.Release();
}

/// Two kinds make a pizza; then Next takes it to the oven.
void PutOnStuffing(Child& child, const KafePizza_StagePlate& plate) {
  const auto next = GameMainClass::instance->_buttonsController->GetButton(BUTTONS_TYPE::Next);
  if (CanTouch(next)) return child.Tap(next);
  // With two kinds on and Next not touchable yet, the call ends without a third kind.
  if (plate._pizza->_stuffing->Stuffing().size() >= 2) return;
  auto entries = plate._panel->GetItems();
  std::erase_if(entries, [](const auto& entry) { return !CanTouch(entry); });
  if (!entries.empty()) child.Tap(Random::Pick(entries));
}

void MakeAPizza(Child& child) {
  const auto stage = InLevel<KafePizza_General>()->CurStage();
  if (const auto tray = stage.As<KafePizza_StageTray>()) return RollTheDough(child, *tray);
  if (const auto plate = stage.As<KafePizza_StagePlate>()) return PutOnStuffing(child, *plate);
}

const ScriptedChild kPizza({.level = LEVEL_TYPE::Kafe_Pizza,
                            .move = MakeAPizza,
                            .from = LEVEL_TYPE::Map_Kafe,
                            .succeeded = [] { return KafeMap_FoodsController::Setting() != nullptr; }});

}  // namespace
