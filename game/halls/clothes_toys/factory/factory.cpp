#include "game/halls/clothes_toys/factory/factory.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(ToysFactory_ScrollItem_Task, UIPanel_ItemTask, _sprites);
REGISTER_COMPONENT(ToysFactory_General, Toys_Department, _cardsController);

namespace {

constexpr std::string_view kHint = "ToysFactory_Play";

}  // namespace

void ToysFactory_ScrollItem_Task::setParams() {
  _tid = _params[0];
  _icoSR->sprite = _sprites.at(_tid);
}

void ToysFactory_General::init_supermarket() {
  SetTasks(kTaskCount);
  _cardsController->OnCards_ChangeStart = [] { TutorialController::instance->Stop(kHint, true); };
  _cardsController->Init({this, &ToysFactory_General::OnCard_CollectComplete});
}

void ToysFactory_General::SetTasks(int count) {
  const auto& animals = _panelTasks->GetItemPrefab<ToysFactory_ScrollItem_Task>()->_sprites;
  ListToys(Helper::RndList(0, static_cast<int>(animals.size()), count));
}

void ToysFactory_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v39_Drag_and_drop_cards_to_make_animals);
  ShowTasks();
}

void ToysFactory_General::OnPanelTasks_ShowComplete() { TutorialController::instance->Play(kHint, false); }

void ToysFactory_General::OnCard_CollectComplete(Ref<ToysFactory_Card> card) {
  if (const auto task = GetTask({card->_parts.front()->Pid()})) task->SetComplete(true, true);
  if (GetTasksCount(false) > 0 || std::exchange(_isClosing, true)) return;
  AudioController::instance->Play(AVoice::v5_Well_done, {.IsPlayOnce = true});
  HideTasks();
}

void ToysFactory_General::OnPanelTasks_HideComplete() {
  BuyToys();
  SetComplete();
}
