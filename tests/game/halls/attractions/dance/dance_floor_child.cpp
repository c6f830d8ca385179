/*
 * Plays the dance floor for the scripted child: a move compares the current figure with the
 * buttons and taps the touchable one of the same type.
 */
#include "game/halls/attractions/dance/dance_floor.h"
#include "tests/driver/scripted_child.h"

namespace {

/// Below this a shape has come out of the hopper.
constexpr float kInPlainSight = 0.35f;

void PressTheMatchingButton(Child& child) {
  const auto floor = InLevel<AttractionsDance_General>();
  const auto figure = floor->_figuresController->Figure();
  // A figure at y 0.5 is still left alone; at 0.35 or lower it is answered.
  if (!figure || figure->Position().y > kInPlainSight) return;
  for (const auto& button : floor->_buttons) {
    if (button->_figureType == figure->FigureType() && CanTouch(button)) return child.Tap(button);
  }
}

const ScriptedChild kDanceFloor({.level = LEVEL_TYPE::Attractions_Dance, .move = PressTheMatchingButton});

}  // namespace
