/*
 * Runs a map level from arrival to departure. After init has wired the parts, a chain of callbacks
 * leads from the camera's first glide through the walk out of a door and the task window to the
 * panel, the arrows and the buttons. A door's button and a panel entry both end in
 * OnLocation_Select, which starts a walk that an arrow can break off until the animal begins to
 * enter. What is bought and what is ticked lives in the purchase and task storage, which outlasts
 * the map.
 */
#include "game/mall/map/map.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/buttons/buttons_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/framework/levels/level_manager.h"
#include "game/mall/map/camera.h"
#include "game/mall/shopping/paid_hall.h"
#include "game/mall/shopping/purchases.h"
#include "game/mall/shopping/tasks.h"

REGISTER_COMPONENT(Map_General, GameMainClass, _character, _wndTask, _panelTask, _bots, _locations,
                   _bgObjects);

namespace {

using STATUS = Map_ScrollItem_Task::STATUS;

/// For a list that is not written on the notepad.
constexpr int kListedHalls = 5;
constexpr std::string_view kLocationHint = "LocationSelect";

/// Completes that line of the list if it has been earned. Returns whether it did.
bool MarkIfDone(LEVEL_TYPE levelType) {
  // Departments that are not earned yet or already ticked are left alone, so the panel and the
  // scene change can both ask.
  if (Map_ScrollItem_Task::StatusOf(levelType) != STATUS::will_complete) return false;
  Storage_Tasks::GetTask(levelType)->GetInfo(levelType)->SetComplete();
  return true;
}

/// What the child is shown of a door: its leaves and the badge on its button.
std::optional<Rect> SightOf(const Map_Location& location) {
  std::optional<Rect> all;
  for (const auto& part :
       {location._door.As<Component>(), location._button->_objectAnimation.As<Component>()}) {
    if (!part) continue;
    for (const auto& sprite : part->GetNode().GetComponentsInChildren<SpriteRenderer>()) {
      // Hidden sprites do not widen the rectangle. If none is visible the result stays empty, and
      // the finger gets no target there.
      if (sprite->IsActiveAndEnabled()) all = all ? all->Union(sprite->Bounds()) : sprite->Bounds();
    }
  }
  return all;
}

}  // namespace

void Map_General::onWired() {
  DefaultToDescendants(_character, _wndTask, _panelTask, _bots, _locations, _bgObjects);
}

Ref<Map_Location> Map_General::GetLocation(LEVEL_TYPE levelType) const {
  const auto location = std::ranges::find(_locations, levelType, &Map_Location::_levelType);
  return location == _locations.end() ? nullptr : *location;
}

bool Map_General::HasPurchases() const { return Storage_Purchases::PurchasesCount(_levelCur) > 0; }

void Map_General::init() {
  TutorialController::instance->_finger->OnTutorialFinger_Show.Subscribe(this,
                                                                         &Map_General::OnTutorialFinger_Show);
  if (_wndTask) {
    // A map with a task window leaves the list to it. Otherwise one is made here, but only if
    // there is none, so that coming back does not replace a list in progress.
    _wndTask->Init();
  } else if (!Storage_Tasks::Tasks()) {
    Storage_Tasks::Create(kListedHalls);
  }
  _panelTask->_uiScroll->OnScrollItem_Click.Subscribe(this, &Map_General::OnPanelTask_ItemClick);
  _panelTask->Init();
  for (const auto& location : _locations) {
    location->OnLocation_Select = {this, &Map_General::OnLocation_Select};
    location->Init();
  }
  for (const auto& decoration : _bgObjects) decoration->Init();
  for (const auto& shopper : _bots) shopper->Init();

  if (LevelManager::instance->LevelPrev() == LEVEL_TYPE::Cash)
    Storage_Purchases::PurchaseRemove(*PaidHall::_prevLevelType);
  _character->OnCharacter_MoundTouchDown = {this, &Map_General::OnCharacter_MoundTouchDown};
  _character->_control->OnCharacter_ControlTouchDown = {this, &Map_General::OnCharacter_ControlTouchDown};
  _character->Init(StartLocation());
  // The first visit starts at the right border, from where onSceneStart glides to the left one.
  // The flag is only read here and set there, so both see the same answer.
  if (!*_isShowCamPreview) Map_Camera::instance->Set(1);
}

Ref<Map_Location> Map_General::StartLocation() const {
  const LEVEL_TYPE left = LevelManager::instance->LevelPrev();
  // After the checkout, the hall that was paid for counts as the place the child comes from.
  const LEVEL_TYPE door = left == LEVEL_TYPE::Cash ? *PaidHall::_prevLevelType : left;
  // Without a door for that level, the animal starts at the one to the menu, and failing that at
  // the one to the map.
  for (const LEVEL_TYPE levelType : {door, LEVEL_TYPE::Menu, LEVEL_TYPE::Map}) {
    if (const auto location = GetLocation(levelType)) return location;
  }
  return {};
}

void Map_General::onSceneStart() {
  if (std::exchange(*_isShowCamPreview, true)) return OnPrevew_Complete();
  Map_Camera::instance->Set(-1, {this, &Map_General::OnPrevew_Complete});
}

void Map_General::OnPrevew_Complete() {
  _character->RoutePlay({}, {this, &Map_General::OnCharacter_RouteFrom});
}

void Map_General::OnCharacter_RouteFrom() {
  if (!_wndTask) return OnWndTask_ShowComplete();
  _wndTask->Show({this, &Map_General::OnWndTask_ShowComplete});
}

void Map_General::OnWndTask_ShowComplete() {
  SetTasks();
  // The check waits until the panel has come in, so that the ticks are set in view of the child.
  _panelTask->Show([] { AudioController::instance->Play(ASound::Common_Taskpanel_Show); },
                   {this, &Map_General::CheckTasks});
  _panelTask->SetTouchable(true);
  _character->ControlShow();

  // Runs before the ticks are set, so a department that is about to be ticked already counts as
  // bought. An empty list counts as all bought too.
  const bool isAllBought =
      std::ranges::count(Tasks(), STATUS::not_complete, &Map_ScrollItem_Task::GetStatus) == 0;
  for (const auto& location : _locations) {
    if (location->_levelType == LEVEL_TYPE::Cash) {
      // The checkout opens only when no task is left open and something has been bought in this
      // level.
      if (!isAllBought || !HasPurchases()) continue;
      _character->MoundShow();
    }
    location->ButtonShow();
  }
  if (_levelCur != LEVEL_TYPE::Map && _character->ItemsShowCount() > 0) {
    AudioController::instance->Play(isAllBought ? AVoice::v68_Hooray_We_made_it_We_bought_everything_we_needed
                                                : AVoice::v63_What_else_do_we_need_to_buy);
  }
}

void Map_General::SetTasks() {
  // From the top: what is about to be ticked, what is open, what was ticked before.
  std::vector<Ref<UIPanel_Item>> entries;
  int aboutToBeTicked = 0;
  for (const Storage_TaskInfo* info : Storage_Tasks::GetTasksInfo(_levelCur)) {
    const auto entry = _panelTask->CreateItem<Map_ScrollItem_Task>({info->LevelType()});
    switch (entry->GetStatus()) {
      case STATUS::will_complete:
        // Inserting at the front of a group reverses its order. Open A, earned B, ticked C, earned
        // D and open E end up as D, B, E, A, C.
        entries.insert(entries.begin(), entry);
        ++aboutToBeTicked;
        break;
      case STATUS::not_complete:
        entries.insert(entries.begin() + aboutToBeTicked, entry);
        break;
      case STATUS::complete:
        entries.push_back(entry);
        break;
    }
  }
  _panelTask->SetItems(entries);
  // Earned entries start out unticked here; CheckTasks ticks them later with the animation.
  for (const auto& task : Tasks()) task->SetComplete(task->GetStatus() == STATUS::complete, false);
}

void Map_General::CheckTasks() {
  for (const auto& task : Tasks()) {
    if (MarkIfDone(task->GetTaskType<LEVEL_TYPE>())) task->SetComplete(true, true);
  }
}

void Map_General::OnPanelTask_ItemClick(Ref<UIScroll>, Ref<UIScroll_Item> item) {
  const auto task = item.As<Map_ScrollItem_Task>();
  const auto location = GetLocation(task->GetTaskType<LEVEL_TYPE>());
  // A finished task, or one whose department has no door on this map, does nothing when clicked.
  if (location && !task->IsTaskComplete()) OnLocation_Select(location);
}

void Map_General::OnLocation_Select(Ref<Map_Location> location) {
  using enum LEVEL_TYPE;
  // With purchases the exit turns into the checkout. Without any, a hall plays a reminder, but the
  // walk to the exit still goes ahead.
  if (location->_levelType == Map && HasPurchases()) {
    // The finger has opened the exit, which nobody will walk through now.
    location->DoorClose();
    location = GetLocation(Cash);
  } else if (location->_levelType == Map && _levelCur != Map_Attractions) {
    AudioController::instance->Play(AVoice::v64_You_havent_bought_anything_yet);
  }
  _levelNext = location->_levelType;
  if (_levelNext != Menu && _levelNext != Map && _levelNext != Cash)
    TutorialController::instance->Stop(kLocationHint);

  // First, since a stopped route gives its door's button back.
  _character->RouteStop();
  // Has to follow RouteStop, because a button that is shown again also becomes touchable again.
  for (const auto& each : _locations) each->SetTouchable(false);
  _character->MoundHide();
  _character->RouteSet(location, location->_pathTo);
  _character->RoutePlay({this, &Map_General::OnCharacter_RouteToEnterStart},
                        {this, &Map_General::OnCharacter_RouteTo});
}

void Map_General::OnCharacter_ControlTouchDown() {
  // If no route was stopped the buttons are still as they were. Otherwise they come back, the
  // checkout's only while there is something to pay for.
  if (!_character->RouteStop()) return;
  for (const auto& location : _locations) {
    if (location->_levelType != LEVEL_TYPE::Cash || HasPurchases()) location->ButtonShow();
  }
}

void Map_General::OnCharacter_RouteToEnterStart() {
  // From here on the child can no longer break off the walk with an arrow.
  _character->ControlHide();
  _panelTask->Hide();
}

// Back also leads past the checkout while something is unpaid.
void Map_General::onButtonBack_Click() { HasPurchases() ? SetLevelNext(LEVEL_TYPE::Cash) : SetLevelBack(); }

void Map_General::onSceneChange() {
  // A child who leaves before the panel has ticked a department has still played it, and the checkout is
  // about to take the proof away.
  if (_levelToLoad != LEVEL_TYPE::Cash) return;
  for (const LEVEL_TYPE department : Storage_TaskInfo::GetSecondary(_levelCur)) MarkIfDone(department);
}

// The x range of the view that the Back button and the task panel leave free. A view 10 wide
// around 0 gives -5 to 5; a button reaching to -4 and a panel starting at 3 narrow that to -4 to
// 3.
Vec2 Map_General::ClearSpan() const {
  const auto& cameras = *CameraController::instance;
  const float middle = cameras.TransformMain()->Position().x;
  const float half = CameraController::CameraSize().x / 2;
  Vec2 span{middle - half, middle + half};
  const auto onMap = [&](Vec2 onUI) {
    // The interface has a camera of its own, so its points go through the screen to become map
    // positions.
    return cameras._cameraMain->ScreenToWorld(cameras._cameraUI->WorldToScreen(onUI)).x;
  };
  const auto back = _buttonsController ? _buttonsController->GetButton(BUTTONS_TYPE::Back) : nullptr;
  if (const auto bounds = back ? back->_touchObject->GetTouchBounds() : std::nullopt)
    span.x = std::max(span.x, onMap(bounds->Max()));
  const auto card = _panelTask->GetNode().GetComponent<ObjectSize>();
  // A hidden panel covers nothing and leaves the right edge at the end of the view.
  if (card && _panelTask->GetNode().IsActiveInHierarchy())
    span.y = std::min(span.y, onMap(card->GetRect().Min()));
  return span;
}

void Map_General::OnTutorialFinger_Show(Ref<TutorialFinger>, const TutorialFinger_SettingsMain& hint,
                                        const TutorialFinger_Settings& firstStep) {
  if (hint.Name() != kLocationHint) return;
  // The finger points only at the doors now in sight, and not at one that the view cuts or that lies under
  // the interface.
  const Vec2 clear = ClearSpan();
  // The cast is to a reference and throws for another type, so the first step of this hint must be
  // one that points at transforms.
  for (const auto& marker : dynamic_cast<const TutorialFinger_SettingsPoint&>(firstStep)._transforms) {
    const auto location = marker->GetComponentInParent<Map_Location>();
    const auto sight = location ? SightOf(*location) : std::nullopt;
    // Both edges must lie strictly inside: with a clear range of -4 to 3, a door from 1 to 3 is
    // left out. A marker outside a location is switched off too.
    marker->SetActive(sight && sight->Left() > clear.x && sight->Right() < clear.y);
  }
}
