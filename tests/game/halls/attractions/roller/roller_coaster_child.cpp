/*
 * Rides the coaster for the scripted child: it taps the start button while that can be touched,
 * and holds the view once the car is far enough along.
 */
#include "game/framework/camera/camera_controller.h"
#include "game/halls/attractions/roller/roller_coaster.h"
#include "tests/driver/scripted_child.h"

namespace {

/// The share of the track from which on the child races.
constexpr float kBraveFrom = 0.6f;

void StartAndRace(Child& child) {
  const auto coaster = InLevel<AttractionsRoller_General>();
  const auto car = coaster->_car;
  if (CanTouch(coaster->_button)) return child.Tap(coaster->_button);
  if (car->IsPlay() && car->Progress() > kBraveFrom) {
    // The press lasts until the car stops, so one move covers the rest of the ride.
    child.Hold(CameraController::instance->TransformMain(), [&] { return !car->IsPlay(); });
  }
}

const ScriptedChild kRollerCoaster({.level = LEVEL_TYPE::Attractions_Roller, .move = StartAndRace});

}  // namespace
