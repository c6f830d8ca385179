/*
 * Sets up the accessories shop and its task list, then ends the level. The pot, the customer and
 * the stands are initialised first, because the tasks are drawn from the accessories that the
 * stands hold. From there the items take over: each one dropped on the customer looks up its own
 * task, and the one that closes the last task calls `SetComplete`.
 */
#include "game/halls/clothes_toys/accessories/accessories.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/celebration/celebration.h"
#include "game/mall/shopping/panel.h"

REGISTER_COMPONENT(ClothAcessory_ScrollItem_Task, UIPanel_ItemTask, _spriteHats, _spriteGlasses, _spriteBows);
REGISTER_COMPONENT(ClothAcessory_Pot, Component, _touchObject, _jelly);
REGISTER_COMPONENT(ClothAcessory_General, GameMainClass, _panelTasks, _pot, _character, _itemsControllers);

void ClothAcessory_ScrollItem_Task::setParams() {
  using enum ClothAcessory_Item::DRESS_TYPE;
  // The order is fixed: kind first, variant second. `SetTask` writes the pair this way, and
  // `ClothAcessory_Item::GetTask` compares the same pair to find the task.
  const auto kind = _params.As<ClothAcessory_Item::DRESS_TYPE>(0);
  const int iid = _params[1];
  float scale = 1;
  switch (kind) {
    case hat:
      // `at` throws for a variant without a picture, so each list needs an entry for every `_iid`
      // that its kind uses.
      _icoSR->sprite = _spriteHats.at(iid);
      scale = 0.5f;
      break;
    case glasses:
      _icoSR->sprite = _spriteGlasses.at(iid);
      scale = 0.5f;
      break;
    case bow:
      _icoSR->sprite = _spriteBows.at(iid);
      scale = 0.8f;
      break;
    case none:
      _icoSR->sprite = {};
      break;
  }
  _icoSR->GetNode().SetLocalScale(scale);
}

void ClothAcessory_Pot::onWired() {
  DefaultToOwn(_touchObject);
  DefaultToDescendants(_jelly);
}

void ClothAcessory_Pot::Init() {
  _touchObject->Init();
  _touchObject->SetTouchable(true);
}

void ClothAcessory_Pot::OnTouch_Down(Ref<TouchObject>, const Touches&) { _jelly->Play(); }

void ClothAcessory_General::init() {
  _pot->Init();
  _character->Init();
  _character->Show();
  // The stands come before `SetTask`: `InitAccesory` switches each item's tutorial point off, and
  // `SetTask` then switches on those of the chosen ones.
  for (const auto& conveyor : _itemsControllers) conveyor->Init();
  SetTask({DRESS_TYPE::hat, DRESS_TYPE::glasses, DRESS_TYPE::bow});
}

void ClothAcessory_General::SetTask(const std::vector<DRESS_TYPE>& dressTypes) {
  _panelTasks->Init();
  const auto prefab = _panelTasks->GetItemPrefab<ClothAcessory_ScrollItem_Task>();
  std::vector<Ref<UIPanel_Item>> entries;
  for (const DRESS_TYPE kind : dressTypes) {
    const Ref<ClothAcessory_ScrollItem_Task> entry = Instantiate(prefab, {.parent = &_panelTasks->GetNode()});
    entry->GetNode().SetActive(true);
    // The result is dereferenced directly, so a kind may be asked for only if a stand of that
    // kind, with at least one accessory, exists.
    const auto conveyor =
        *std::ranges::find(_itemsControllers, kind, &ClothAcessory_ItemsController::DressType);
    const auto accessories = conveyor->GetItems<ClothAcessory_Item>();
    // Picking among the stand's own items means that the task names something the child can take
    // from it.
    const auto accessory = accessories[Random::Index(accessories.size())];
    accessory->_tutorialPoint->SetActive(true);
    entry->SetParams({kind, accessory->_iid});
    entries.push_back(entry);
  }
  _panelTasks->SetItems(entries);
}

void ClothAcessory_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v28_Choose_the_right_accessory);
  _panelTasks->Show({this, [] { AudioController::instance->Play(ASound::Common_Taskpanel_Show); }});
}

void ClothAcessory_General::SetComplete() {
  _panelTasks->Hide();
  // The pack exists by now: the customer creates it when the first accessory is set on it, before
  // any task can be completed.
  Storage_Purchases::PurchaseAdd(*_character->PackInfo());
  Common_Complete::instanse->Play({this, [this] { SetLevelBack(); }});
}

void ClothAcessory_General::onButtonBack_Click() {
  // With nothing put on there is no pack, and the level is left at once. After the first
  // accessory, leaving goes through the celebration.
  if (!_character->PackInfo()) return SetLevelBack(0);
  Common_Complete::instanse->Play({this, [this] { SetLevelBack(); }});
}
