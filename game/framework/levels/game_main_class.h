#pragma once

#include <vector>

#include "game/framework/audio/audio_ids.h"
#include "game/framework/buttons/buttons_controller.h"
#include "game/framework/levels/game_touch_controller.h"
#include "game/framework/levels/level_type.h"

/// The base of every level's scene controller. It gives them all one life, from the music and the fade-in
/// to the fade-out and the next level; a level joins in through the hooks, listed in the order they come.
class GameMainClass : public GameTouchController {
 public:
  /// The current level.
  static inline Ref<GameMainClass> instance;

  // A level is left once, after the first call's delay in game seconds, for the last call's target.
  void SetLevelNext(float delay = 0) { SetLevelNext(_levelNext, delay); }
  void SetLevelNext(LEVEL_TYPE levelNext, float delay = 0);
  /// Waits longer than `delayDefault` if one of these voices has more than that left to say.
  void SetLevelNext(float delayDefault, const std::vector<AVoice>& delayVoices);
  void SetLevelBack(float delay = 0) { SetLevelNext(_levelPrev, delay); }
  void SetLevelRestart(float delay = 0) { SetLevelNext(_levelCur, delay); }

  bool IsSceneChange() const { return _isSceneChange; }

  LEVEL_TYPE _levelPrev = LEVEL_TYPE::EXIT;
  LEVEL_TYPE _levelCur = LEVEL_TYPE::NONE;
  LEVEL_TYPE _levelNext = LEVEL_TYPE::EXIT;
  /// Optional.
  Ref<ButtonsController> _buttonsController;

 protected:
  /// The level has become `instance`; the nodes below it have not had their creation hooks yet.
  virtual void awake() {}
  /// Its music has started.
  virtual void onAudioPlay() {}
  /// Set the level up here: the picture is still black, and the buttons are on their way in.
  virtual void init() {}
  /// The picture is clear. Never comes if the level is left before that.
  virtual void onSceneStart() {}

  /// Goes back, unless overridden. Comes before the next two.
  virtual void onButtonBack_Click() { SetLevelBack(); }
  virtual void onButtonsController_Click(Ref<ButtonGeneral> /*buttonGeneral*/) {}
  virtual void onButtonsController_Click(BUTTONS_TYPE /*buttonType*/) {}

  /// Leaving has begun, and touch is off.
  virtual void onSceneChange() {}
  /// The delay is over, and what the next level does not want is fading out.
  virtual void onAudioStop() {}
  /// Right after that, with the delay that was asked for.
  virtual void onSceneChange_Delay(float /*timeLeft*/) {}
  /// The picture is black.
  virtual void onSceneComplete() {}

  // Steps that a level may replace.
  virtual void OnAudioPlay();
  virtual void cameraFadeOut();
  virtual void cameraFadeIn();

  static std::vector<AMusic> GetMusics(LEVEL_TYPE levelType);
  /// Leaves for `_levelToLoad`.
  void OnSceneChange(float delay);
  void OnAudioStop();
  void OnButtonsController_Click(Ref<ButtonGeneral> buttonGeneral);
  void OnCameraFadeOut_Complete() { onSceneStart(); }
  void OnCameraFadeIn_Complete();

  LEVEL_TYPE _levelToLoad = LEVEL_TYPE::EXIT;

 private:
  void onCreated() final;
  void gameTouchInit() final;
  Routine OnSceneChange_Delay(float delay);

  bool _isSceneChange = false;
};
