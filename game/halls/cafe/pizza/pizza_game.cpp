/*
 * Plays the kitchen's stages in list order: a stage reports its end through OnStage_Complete, and
 * SetNext shows the one after it. The Next button only hides the current stage, whose own end then
 * moves the game on.
 */
#include "game/halls/cafe/pizza/pizza_game.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/buttons/button.h"
#include "game/framework/celebration/celebration.h"
#include "game/halls/cafe/foods_controller.h"

REGISTER_COMPONENT(KafePizza_General, GameMainClass, _stages);

void KafePizza_General::init() {
  for (const auto& stage : _stages) {
    stage->OnStage_Complete = {this, &KafePizza_General::OnStage_Complete};
    stage->Init();
  }
}

void KafePizza_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v45_What_kind_of_pizza_do_you_want_to_cook);
  SetNext(nullptr);
}

void KafePizza_General::SetNext(Ref<KafePizza_Stage> stage) {
  // Null gives 0. Of three stages, the first gives 1 and the last gives 3, which is past the end
  // and finishes the level.
  const auto index = stage ? std::ranges::find(_stages, stage) - _stages.begin() + 1 : 0;
  if (index < std::ssize(_stages)) {
    _curStage = _stages[index];
    return _curStage->Show();
  }
  KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Pizza>());
  Common_Complete::instanse->Play({this, [this] { SetLevelNext(); }});
}

void KafePizza_General::onButtonsController_Click(Ref<ButtonGeneral> button) {
  if (button->_buttonType != BUTTONS_TYPE::Next) return;
  _curStage->Hide();
  button->Hide();
}
