/*
 * Runs the shoe level around the boxes controller. `init()` deals the boxes and then makes the
 * list from the kinds dealt, the scene start opens the boxes for their first show, and the
 * controller's completion callback records the purchase and leads on to the next level. Meanwhile,
 * whenever the tutorial finger shows up, a box is chosen for it to point at.
 */
#include "game/halls/clothes_toys/shoes/shoes.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/shopping/panel.h"
#include "game/mall/shopping/purchases.h"

REGISTER_COMPONENT(ClothShoes_ScrollItem_Task, UIPanel_ItemTask, _icoSR2, _sprites);
REGISTER_COMPONENT(ClothShoes_General, GameMainClass, _panelTasks, _boxesController);

namespace {

constexpr std::string_view kPlayHint = "ClothShoes_Play";

}  // namespace

void ClothShoes_ScrollItem_Task::setParams() {
  const Sprite& sprite = _sprites.at(Sid());
  _icoSR->sprite = sprite;
  _icoSR2->sprite = sprite;
}

void ClothShoes_General::init() {
  TutorialController::instance->_finger->OnTutorialFinger_Show.Subscribe(
      this, &ClothShoes_General::OnTutorialFinger_Show);
  _boxesController->OnBoxesController_Complete = {this, &ClothShoes_General::OnBoxesController_Complete};
  // The boxes are dealt before `SetTasks()` reads their kinds, so each task is a pair that can be
  // found.
  _boxesController->Init(_panelTasks);
  _panelTasks->Init();
  SetTasks();
}

void ClothShoes_General::SetTasks() {
  const auto sids = _boxesController->GetShoesSid();
  const auto prefab = _panelTasks->GetItemPrefab<UIPanel_ItemTask>();
  std::vector<Ref<UIPanel_Item>> items;
  // The kinds come in the order dealt, which is random, and the first three become tasks. `at`
  // throws if there are fewer, so at least six boxes are needed.
  for (int i = 0; i < kTaskCount; ++i) {
    const Ref<UIPanel_ItemTask> item = Instantiate(prefab, {.parent = &_panelTasks->GetNode()});
    item->GetNode().SetActive(true);
    item->SetParams({sids.at(i)});
    items.push_back(item);
  }
  _panelTasks->SetItems(items);
}

void ClothShoes_General::onSceneStart() {
  _boxesController->Open();
  _panelTasks->Show({this, [] { AudioController::instance->Play(ASound::Common_Taskpanel_Show); }});
}

void ClothShoes_General::OnTutorialFinger_Show() {
  if (TutorialController::instance->SettingName() != kPlayHint) return;
  const auto opened = _boxesController->GetBoxes("open");
  const auto closed = _boxesController->GetBoxes("close");
  Ref<ClothShoes_Box> target;
  // With one box open, the finger shows the closed one that matches it; with none open, a random
  // closed one.
  if (opened.size() == 1) {
    const auto same = std::ranges::find(closed, opened.front()->Sid(), &ClothShoes_Box::Sid);
    if (same != closed.end()) target = *same;
  } else if (!closed.empty()) {
    target = Random::Pick(closed);
  }
  for (const auto& box : _boxesController->_boxes) box->_tutorialPoint->SetActive(box == target);
}

void ClothShoes_General::OnBoxesController_Complete() {
  AudioController::instance->Play(AVoice::v5_Well_done);
  _panelTasks->Hide();
  Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_ClothPack());
  Common_Complete::instanse->Play({this, [this] { SetLevelNext(); }});
}

void ClothShoes_General::onDestroy() {
  // Undoes the subscription made in `init()`, unless the tutorial controller is already gone.
  if (TutorialController::instance)
    TutorialController::instance->_finger->OnTutorialFinger_Show.Unsubscribe(this);
}
