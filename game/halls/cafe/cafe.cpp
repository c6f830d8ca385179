/*
 * Seats the guests, gives them orders and starts the game that the child picks from a bubble or
 * from the task panel. init wires guests, door, panel and food together; onSceneStart then either
 * shows the food or opens the door for the walk in. A guest that has sat down sends the camera to
 * the table, and the camera's arrival fills the panel and, when no food is waiting, brings up the
 * orders. Once the food is finished the orders come up again. Back sends the guests away, and a
 * guest that reports itself gone triggers the change of level.
 */
#include "game/halls/cafe/cafe.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/buttons/buttons_controller.h"
#include "game/framework/characters/characters.h"
#include "game/framework/levels/level_manager.h"
#include "game/framework/touch/touch_controller.h"
#include "game/framework/ui_scroll.h"
#include "game/halls/cafe/actions.h"
#include "game/halls/cafe/camera.h"
#include "game/mall/shopping/purchases.h"
#include "game/mall/shopping/tasks.h"

REGISTER_COMPONENT(KafeMap_General, GameMainClass, _foodsController, _door, _panelTask, _characters,
                   _bgObjects);

namespace {

using enum LEVEL_TYPE;

constexpr int kListedHalls = 5;
constexpr int kGuests = 3;

bool IsCafeGame(LEVEL_TYPE level) {
  return level == Kafe_Coctail || level == Kafe_Pizza || level == Kafe_Icecream;
}

// Panel entries can stand for a hall as well as for a game, as CheckTasks allows for, so a level
// that is no café game can get here and yields None.
AVoice VoiceOf(LEVEL_TYPE level) {
  switch (level) {
    case Kafe_Coctail:
      return AVoice::v48_Cocktail;
    case Kafe_Pizza:
      return AVoice::v44_Pizza;
    case Kafe_Icecream:
      return AVoice::v46_Ice_cream;
    default:
      return AVoice::None;
  }
}

}  // namespace

void KafeMap_General::onWired() {
  DefaultToDescendants(_foodsController, _door, _panelTask, _characters, _bgObjects);
}

void KafeMap_General::init() {
  // Created only when there are none yet, so progress on the current tasks survives each return to
  // the café.
  if (!Storage_Tasks::Tasks()) Storage_Tasks::Create(kListedHalls);
  _sittingInstantly = IsCafeGame(LevelManager::instance->LevelPrev());
  // The guests come back from a game as they went; a café entered straight from a game seats new ones.
  if (!_sittingInstantly || static_cast<int>(_charactersType->size()) != kGuests) {
    const CHARACTER child = Common_Characters::CharacterMain;
    *_charactersType = {child, Common_Characters::instance->GetRndType({child}),
                        Common_Characters::instance->GetRndType({child})};
  }
  _door->Init();
  _panelTask->_uiScroll->OnScrollItem_Click.Subscribe(this, &KafeMap_General::OnPanelTask_ItemClick);
  _panelTask->Init();
  for (const auto& decoration : _bgObjects) decoration->Init();

  std::vector<LEVEL_TYPE> orders{Kafe_Coctail, Kafe_Icecream, Kafe_Pizza};
  Random::Shuffle(orders);
  for (int i = 0; i < static_cast<int>(_characters.size()); ++i) {
    const auto& guest = _characters[i];
    // The callbacks must be in place before guest->Init below: on a return from a game, Init seats
    // the guest and reports OnCharacter_ShowComplete before it returns.
    guest->OnCharacter_ShowHappy = {this, &KafeMap_General::OnCharacter_ShowHappy};
    guest->OnCharacter_ShowComplete = {this, &KafeMap_General::OnCharacter_ShowComplete};
    guest->OnCharacter_HideComplete = {this, &KafeMap_General::OnCharacter_HideComplete};
    guest->OnCharacter_SetDoorOpen = {this, [this](auto) { _door->Open(); }};
    guest->OnCharacter_SetDoorClose = {this, [this](auto) { _door->Close(); }};
    guest->OnCharacter_MoundTouchDown = {this, &KafeMap_General::OnCharacter_MoundTouchDown};
    guest->OnCharacter_MoundHideComplete = {this, [](auto) {}};
    // Each order is drawn from those still left and then erased, so no two guests want the same
    // game. If the first guest draws Kafe_Pizza, the second chooses between the other two and the
    // third gets the last. A fourth guest would find the list empty and get NONE, which leaves its
    // bubble hidden.
    const LEVEL_TYPE order = orders.empty() ? NONE : orders[Random::Index(orders.size())];
    guest->Init(i, _sittingInstantly, order, (*_charactersType)[i % kGuests]);
    std::erase(orders, order);
  }
  _foodsController->OnFoodsController_Complete = {this, &KafeMap_General::OnFoodsController_Complete};
  _foodsController->Init();
}

void KafeMap_General::onSceneStart() {
  // The walk in is skipped here because Init has already put the guests in their chairs.
  if (_sittingInstantly) {
    _foodsController->Show();
    return;
  }
  _door->Open({this, [this] {
                 for (const auto& guest : _characters) guest->Show();
               }});
}

// Runs for each guest that sits down, not once for the table. A new flight replaces one still
// under way, so guests seated in quick succession share the arrival of the last flight. The
// greeting is left out on a return from a game, when nobody has just walked in.
void KafeMap_General::OnCharacter_ShowComplete(Ref<KafeMap_Character>) {
  if (!_sittingInstantly)
    AudioController::instance->Play(AVoice::v43_My_friends_are_here_Hello_lets_order_something);
  KafeMap_Camera::instance->SetTable({this, &KafeMap_General::OnCamera_InComplete});
}

void KafeMap_General::OnCamera_InComplete() {
  std::vector<Ref<UIPanel_Item>> entries;
  const auto infos = Storage_Tasks::GetTasksInfo(_levelCur);
  for (const Storage_TaskInfo* info : infos) {
    entries.push_back(_panelTask->CreateItem<Map_ScrollItem_Task>({info->LevelType()}));
  }
  _panelTask->SetItems(entries);
  // Entries were built in the order of infos, so one index serves both lists. Only the stored
  // state is set here; a task fulfilled since then is ticked by CheckTasks, which passes true as
  // the second argument instead.
  for (int i = 0; i < static_cast<int>(infos.size()); ++i) {
    entries[i].As<Map_ScrollItem_Task>()->SetComplete(infos[i]->IsComplete(), false);
  }
  // Food on the table holds back the panel and the bubbles until OnFoodsController_Complete. The
  // guests become touchable either way, since they have to react to the food too.
  const bool isServed = static_cast<bool>(_foodsController->Food());
  if (!isServed) {
    _panelTask->Show({}, {this, [this](auto, auto) { CheckTasks(); }});
    _panelTask->SetTouchable(true);
  }
  for (const auto& guest : _characters) {
    guest->SetTouchable(true);
    if (isServed) continue;
    guest->MoundShow();
    AudioController::instance->Play(ASound::MapKafe_MoundShow, {.IsPlayOnce = true});
  }
}

// Ticks the tasks that have been fulfilled since the last look. It can run repeatedly, after each
// showing of the panel, because a task already stored as complete is skipped.
void KafeMap_General::CheckTasks() {
  for (const auto& entry : Tasks()) {
    const auto level = entry->GetTaskType<LEVEL_TYPE>();
    Storage_Task* task = Storage_Tasks::GetTask(level);
    if (!task) continue;
    Storage_TaskInfo* info = task->GetInfo(level);
    if (info->IsComplete()) continue;
    // An entry for the hall itself is done when its whole task checks out; an entry for a single
    // game is done as soon as one purchase is counted for that level.
    const bool isHall = info == &task->Main();
    const bool isDone = isHall ? task->CheckComplete() : Storage_Purchases::PurchasesCount(level) > 0;
    if (!isDone) continue;
    info->SetComplete();
    entry->SetComplete(true, true);
  }
}

void KafeMap_General::OnCharacter_MoundTouchDown(Ref<KafeMap_Character> character) {
  character->SetHappy();
  OnLevelSelect(character->LevelType());
}

void KafeMap_General::OnPanelTask_ItemClick(Ref<UIScroll>, Ref<UIScroll_Item> item) {
  const auto entry = item.As<Map_ScrollItem_Task>();
  if (entry && !entry->IsTaskComplete()) OnLevelSelect(entry->GetTaskType<LEVEL_TYPE>());
}

// Both ways of choosing, bubble and panel, end here. MoundHide also makes the guests untouchable,
// so a second guest cannot be tapped while the level changes. The greeting is stopped first so
// that it does not talk over the name of the chosen dish.
void KafeMap_General::OnLevelSelect(LEVEL_TYPE level) {
  _panelTask->Hide();
  AudioController::instance->Play(ASound::MapKafe_MoundHide);
  AudioController::instance->Play(ASound::MapKafe_CharacterLaugh);
  for (const auto& guest : _characters) guest->MoundHide();
  AudioController::instance->Stop(AVoice::v43_My_friends_are_here_Hello_lets_order_something, {.FadeTo = 0});
  AudioController::instance->Play(VoiceOf(level));
  SetLevelNext(level, 1);
}

void KafeMap_General::OnCharacter_ShowHappy(Ref<KafeMap_Character> character) {
  AudioController::instance->Play(ASound::MapKafe_CharacterLaugh);
  for (const auto& guest : _characters) {
    // Only a seated guest cheers along: one still on its way keeps walking to its chair.
    if (guest != character && guest->IsSeated())
      guest->GetAnimatorPlayer()->Play({"sitting_happy", "sitting_idle"});
  }
}

void KafeMap_General::OnFoodsController_Complete() {
  // An ice cream finished in a hand as the guests leave is counted, but nobody praises it or orders again.
  if (_isLeaving) {
    AudioController::instance->Stop(AVoice::v50_Mmm_this_is_very_delicious);
    return;
  }
  _panelTask->Show([](auto, auto) { AudioController::instance->Play(ASound::Common_Taskpanel_Show); },
                   {this, [this](auto, auto) { CheckTasks(); }});
  _panelTask->SetTouchable(true);
  for (const auto& guest : _characters) {
    // Taking the food away returns the guest to its behaviour without food before it orders again.
    // The bubble still shows the order that init gave it.
    guest->ActionController()->SetFood(nullptr);
    guest->MoundShow();
  }
}

void KafeMap_General::onButtonBack_Click() {
  // Must be set before the guests are hidden: Hide stops their actions, which can finish an ice
  // cream and lead into OnFoodsController_Complete while this loop is still running.
  _isLeaving = true;
  _panelTask->Hide();
  if (_buttonsController) _buttonsController->Hide();
  TouchController::instance->_isWatchEnable = false;
  TouchController::instance->RemoveObjects(TOUCH_OBJECT_TAG::all);
  for (const auto& guest : _characters) guest->Hide();
}
