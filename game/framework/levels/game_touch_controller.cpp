/*
 * Signs a scene controller up for touch events when it starts and takes it off at its end, if the
 * touch controller still exists.
 */
#include "game/framework/levels/game_touch_controller.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(GameTouchController, Component);

void GameTouchController::onStarted() {
  TouchController::instance->AddEventReceiver(this);
  TouchController::instance->_isWatchEnable = true;
  gameTouchInit();
}

void GameTouchController::onDestroyed() {
  if (TouchController::instance) TouchController::instance->RemoveEventReceiver(this);
  onDestroy();
}
