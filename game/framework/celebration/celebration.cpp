/*
 * Runs the celebration's plugins side by side and merges their reports into one callback. `Init`
 * must come first, as it prepares the plugins; `Play` then clears the level's controls before
 * starting them.
 */
#include "game/framework/celebration/celebration.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/levels/game_main_class.h"

REGISTER_COMPONENT(Common_CompletePlugin, Component);
REGISTER_COMPONENT(Common_Complete, Component, _plugins);

void Common_CompletePlugin::Play(Callback<> onActionComplete) {
  // Stored before `play`, so that a plugin which finishes at once has someone to report to.
  _onActionComplete = std::move(onActionComplete);
  play();
}

void Common_Complete::onWired() { DefaultToDescendants(_plugins); }

void Common_Complete::Init() {
  instanse = this;
  for (const auto& plugin : _plugins) plugin->Init();
}

void Common_Complete::Play(actionComplete onActionComplete) {
  AudioController::instance->Play(ASound::Common_LevelComplete);
  _onActionComplete = std::move(onActionComplete);
  // Done before the plugins start, so that it cannot remove the balloons they make touchable.
  TouchController::instance->RemoveAllObjects();
  if (const auto level = GameMainClass::instance; level && level->_buttonsController)
    level->_buttonsController->Hide();
  for (const auto& plugin : _plugins) plugin->Play({this, &Common_Complete::OnPlugin_Complete});
}

void Common_Complete::Stop() {
  // Confetti that is still in the air reports later, when the level is gone.
  _onActionComplete = {};
  for (const auto& plugin : _plugins) plugin->Stop();
}

void Common_Complete::OnPlugin_Complete() {
  // If the confetti ends after 3 seconds, its report finds the balloons unfinished and is dropped;
  // theirs, at 5, then passes.
  if (std::ranges::all_of(_plugins, &Common_CompletePlugin::CheckComplete)) _onActionComplete();
}
