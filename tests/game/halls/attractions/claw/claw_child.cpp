/*
 * Plays the claw machine as a scripted child: it picks a toy that a task asks for, steers the claw
 * above it with the joystick and taps the push button.
 */
#include "tests/game/halls/attractions/claw/claw_child.h"

#include "game/halls/attractions/claw/claw_game.h"
#include "tests/driver/scripted_child.h"

namespace {

constexpr float kNearEnough = 0.02f;
constexpr float kHardOver = 0.25f;

/// The highest toy that is asked for.
Ref<AttractionsToys_Toy> WantedToy(const AttractionsToys_General& game) {
  auto toys = game._automat->_container->Toys();
  std::erase_if(toys, [&](const auto& toy) { return !game.GetTask(false, {toy->GetParam()}); });
  return toys.empty() ? nullptr
                      : std::ranges::max(toys, {}, [](const auto& toy) { return toy->Position().y; });
}

void FishForAToy(Child& child) {
  const auto game = InLevel<AttractionsToys_General>();
  const auto toy = WantedToy(*game);
  // With no wanted toy, or while the joystick can't be touched, this turn does nothing.
  if (!toy || !CanTouch(game->_automat->_joystick)) return;
  SteerClawTo(child, toy->Position().x);
  child.Tap(game->_automat->_push);
}

const ScriptedChild kClawMachine({.level = LEVEL_TYPE::Attractions_Toys, .move = FishForAToy});

}  // namespace

void SteerClawTo(Child& child, float x) {
  const auto machine = InLevel<AttractionsToys_Automat>();
  const auto claw = machine->_grip;
  // The claw moves in the machine's own space and between its borders. Without the clamp, a toy
  // beyond them would be a goal that it can't reach.
  const float goal = std::clamp(x - machine->Position().x, claw->_moveBorder.x, claw->_moveBorder.y);
  const auto wayToGo = [&] { return goal - claw->GetNode().LocalPosition().x; };
  const Vec2 rest = Target(machine->_joystick).Handle()->GetTouchBounds().value().Center();

  child.Press(rest);
  child.WaitUntil([&] {
    // The stick is pushed fully from 0.125 away and eases off closer in, which keeps the claw from
    // overshooting.
    child.MoveTowards(rest + Vec2{std::clamp(2 * wayToGo(), -kHardOver, kHardOver), 0});
    return std::abs(wayToGo()) < kNearEnough || !CanTouch(machine->_joystick);
  });
  child.Release();
}
