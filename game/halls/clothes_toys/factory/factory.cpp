/*
 * Runs the card level from the spoken request to the purchase. Each completed card ticks off the
 * task for its animal, and when no task is open the panel is sent away. Its closing, not the last
 * card, buys the toys and completes the level.
 */
#include "game/halls/clothes_toys/factory/factory.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(ToysFactory_ScrollItem_Task, Toys_PictureTask);
REGISTER_COMPONENT(ToysFactory_General, Toys_Department, _cardsController);

namespace {

constexpr std::string_view kHint = "ToysFactory_Play";

}  // namespace

void ToysFactory_General::init_supermarket() {
  ListAnyToys();
  // Any accepted swap ends the hint, even one that the finger did not suggest.
  _cardsController->OnCards_ChangeStart = [] { TutorialController::instance->Stop(kHint, true); };
  _cardsController->Init({this, &ToysFactory_General::OnCard_CollectComplete});
}

void ToysFactory_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v39_Drag_and_drop_cards_to_make_animals);
  ShowTasks();
}

// The hint waits until the task panel has finished appearing.
void ToysFactory_General::OnPanelTasks_ShowComplete() { TutorialController::instance->Play(kHint, false); }

void ToysFactory_General::OnCard_CollectComplete(Ref<ToysFactory_Card> card) {
  // Each of the card's strips reports, and only the first finds its task open.
  const auto task = GetTask(false, {card->_parts.front()->Pid()});
  if (!task) return;
  task->SetComplete(true, true);
  // Tasks that are still open keep the level going.
  if (GetTasksCount(false) > 0) return;
  AudioController::instance->Play(AVoice::v5_Well_done, {.IsPlayOnce = true});
  HideTasks();
}

void ToysFactory_General::OnPanelTasks_HideComplete() {
  BuyToys();
  SetComplete();
}
