/*
 * Takes a level from its start to the loading of the next. At the start it sets up music, camera,
 * characters and buttons, runs the level's own `init` and then starts the camera's `FadeOut`. A
 * change of level runs from `SetLevelNext` through `OnSceneChange`, an optional delay, the
 * stopping of audio and the camera's `FadeIn` to `LoadLevel`. `_levelToLoad` carries the goal
 * through that chain, and the hooks in lower case let a level add its part along the way.
 */
#include "game/framework/levels/game_main_class.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/camera/camera_fade_controller.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/characters/characters.h"
#include "game/framework/levels/level_manager.h"

REGISTER_COMPONENT(GameMainClass, GameTouchController, _levelCur, _levelPrev, _levelNext, _buttonsController);

// The list serves both to start a level's music and to decide what may go on into the next level.
// A level type not named here gets `AMusic::Game`.
std::vector<AMusic> GameMainClass::GetMusics(LEVEL_TYPE levelType) {
  using enum LEVEL_TYPE;
  switch (levelType) {
    case EXIT:
    case Preloader:
    case RANDOM:
    case NONE:
      return {};
    case Menu:
      return {AMusic::Outside, AMusic::Menu};
    case Map:
    case Map_Food:
    case Map_Cloth:
    case Map_Toys:
    case Map_Kafe:
    case Cash:
      return {AMusic::Supermarket, AMusic::Supermarket_back};
    case Map_Attractions:
      return {AMusic::Park, AMusic::Supermarket};
    case Food_Fishes:
      return {AMusic::FFishes};
    case Attractions_Toys:
    case Attractions_Circle:
    case Attractions_Roller:
      return {AMusic::Park, AMusic::Game};
    case Attractions_Beach:
      return {AMusic::ABeach, AMusic::Game};
    case Attractions_Dance:
      return {AMusic::ADance};
    default:
      return {AMusic::Game};
  }
}

void GameMainClass::onCreated() {
  instance = this;
  awake();
}

void GameMainClass::gameTouchInit() {
  OnAudioPlay();
  CameraController::instance->ResetMain();
  Common_Characters::instance->Reset();
  if (_buttonsController) {
    _buttonsController->OnButtonsController_Click = {this, &GameMainClass::OnButtonsController_Click};
    _buttonsController->Init();
    _buttonsController->Show();
  }
  init();
  cameraFadeOut();
}

void GameMainClass::OnAudioPlay() {
  AudioController::instance->EnableSet(true);
  AudioController::instance->Play(GetMusics(_levelCur));
  onAudioPlay();
}

void GameMainClass::cameraFadeOut() {
  CameraFadeController::instance->FadeOut({this, &GameMainClass::OnCameraFadeOut_Complete});
}

void GameMainClass::OnButtonsController_Click(Ref<ButtonGeneral> buttonGeneral) {
  // Back reaches three hooks, its own first; other buttons reach the two below.
  if (buttonGeneral->_buttonType == BUTTONS_TYPE::Back) onButtonBack_Click();
  onButtonsController_Click(buttonGeneral);
  onButtonsController_Click(buttonGeneral->_buttonType);
}

void GameMainClass::SetLevelNext(LEVEL_TYPE levelNext, float delay) {
  // Stored even when a change is already under way, so the last level asked for before the load is
  // the one that loads.
  _levelToLoad = levelNext;
  OnSceneChange(delay);
}

void GameMainClass::SetLevelNext(float delayDefault, const std::vector<AVoice>& delayVoices) {
  float delay = delayDefault;
  for (const AVoice voice : delayVoices) {
    // The longest wait counts: with a default of 1 second and voices that have 0.4 and 2.5 left,
    // the delay is 2.5. A voice without a player adds nothing.
    if (const auto player = AudioController::instance->GetPlayer(voice))
      delay = std::max(delay, player->LengthLeft());
  }
  SetLevelNext(delay);
}

void GameMainClass::OnSceneChange(float delay) {
  // The flag is tested and set in one step, so a second call neither runs the hook again nor
  // starts a second fade.
  if (std::exchange(_isSceneChange, true)) return;
  if (_buttonsController) _buttonsController->Hide();
  TouchController::instance->_isWatchEnable = false;
  TouchController::instance->RemoveObjects(TOUCH_OBJECT_TAG::all);
  onSceneChange();
  StartRoutine(OnSceneChange_Delay(delay));
}

Routine GameMainClass::OnSceneChange_Delay(float delay) {
  if (delay > 0) co_await Seconds(delay);
  OnAudioStop();
  onSceneChange_Delay(delay);
  cameraFadeIn();
}

void GameMainClass::OnAudioStop() {
  AudioController& audio = *AudioController::instance;
  const AArgs fadeOut{.FadeTo = 0};
  audio.EnableSet(false);
  audio.Stop(ASound::All, fadeOut);
  audio.Stop(AVoice::All, fadeOut);
  // Music on both lists is not stopped here. From `Map` to `Map_Attractions`, `Supermarket` is
  // left alone and `Supermarket_back` fades out.
  const std::vector<AMusic> carriedOver = GetMusics(_levelToLoad);
  for (const AMusic music : GetMusics(_levelCur)) {
    if (std::ranges::count(carriedOver, music) == 0) audio.Stop(music, fadeOut);
  }
  onAudioStop();
}

void GameMainClass::cameraFadeIn() {
  CameraFadeController::instance->FadeIn({this, &GameMainClass::OnCameraFadeIn_Complete});
}

void GameMainClass::OnCameraFadeIn_Complete() {
  onSceneComplete();
  Common_Complete::instanse->Stop();
  LevelManager::instance->LoadLevel(_levelToLoad);
}
