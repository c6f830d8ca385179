/*
 * Runs the ice-cream game: the child picks one variant for each step from the panel, and the
 * finished ice cream flies into a task. A click starts the step's animation, whose end brings the
 * next step's list; after the last step come the cheer, the flight and the tick. _icecreamInfo
 * gathers the picks of the current ice cream and _icecreamsInfo those of the finished ones.
 * _isChoosing is true only between a list being ready and the click on it. When no task is open,
 * the picks are handed to the café map and the panels leave.
 */
#include "game/halls/cafe/icecream/icecream_game.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/cafe/foods_controller.h"

REGISTER_COMPONENT(KafeIcecream_General, Supermarket_General, _icecream, _panelParts);

namespace {

using enum ICECREAM_PARTS;

constexpr std::string_view kHint = "KafeIcecream_Play";
constexpr int kIcecreams = 3;

}  // namespace

void KafeIcecream_General::init_supermarket() {
  _icecream->OnItem_PointComplete = {this, &KafeIcecream_General::OnIcecream_PointComplete};
  _icecream->Init();
  _panelParts->_uiScroll->OnScrollItem_Click.Subscribe(this, &KafeIcecream_General::OnScrollItem_Click);
  _panelParts->Init();
  SetTasks(kIcecreams);
  SetParts(CONE);
}

void KafeIcecream_General::onDestroy_food() { _panelParts->_uiScroll->OnScrollItem_Click.Unsubscribe(this); }

void KafeIcecream_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v47_What_ice_cream_do_you_like);
  AudioController::instance->Play(ASound::KIcecream_PanelsShow);
  ShowTasks();
  _panelParts->Show({}, {this, [this](auto, auto) { OnPanelParts_ShowComplete(); }});
}

void KafeIcecream_General::SetTasks(int count) {
  // The parameters are empty because a task draws its own looks.
  _panelTasks->Fill<KafeIcecream_ScrollItem_Task>(
      std::vector<ItemParams>(count, ItemParams(std::vector<int>{})));
}

void KafeIcecream_General::SetParts(ICECREAM_PARTS part) {
  const auto prefab = _panelParts->GetItemPrefab<KafeIcecream_ScrollItem_Part>();
  std::vector<ItemParams> variants;
  for (int i = 0; i < prefab->GetPartsCount(part); ++i) variants.emplace_back(part, i);
  _panelParts->Fill<KafeIcecream_ScrollItem_Part>(variants);
  // No list can be touched before it is all in view, so that no tap picks from one list twice. The first
  // comes in with the panel, which lets it be touched once it is in place; a later one once its last icon
  // has popped in.
  _panelParts->SetTouchable(false);
  // _icecreamsInfo is empty only until the first ice cream lands, so the cone lists of later ice
  // creams pop in like any other list.
  if (part == CONE && _icecreamsInfo.empty()) return;
  AudioController::instance->Play(ASound::KIcecream_PanelitemsChange);
  const auto entries = _panelParts->GetItems<KafeIcecream_ScrollItem_Part>();
  for (int i = 0; i < std::ssize(entries); ++i) {
    // Delays grow with the index, so the last icon starts last and is the one to unlock the list.
    const bool isLast = i + 1 == std::ssize(entries);
    entries[i]->Show(
        i, isLast ? KafeIcecream_ScrollItem_Part::actionShow{this, [this](auto, auto) { SetChoosing(); }}
                  : KafeIcecream_ScrollItem_Part::actionShow{});
  }
}

void KafeIcecream_General::OnPanelParts_ShowComplete() {
  SetChoosing();
  TutorialController::instance->Play(kHint, false);
}

void KafeIcecream_General::SetChoosing() {
  _isChoosing = true;
  _panelParts->SetTouchable(true);
}

void KafeIcecream_General::OnScrollItem_Click(Ref<UIScroll>, Ref<UIScroll_Item> item) {
  // Taking the flag and clearing it in one go lets a single click through for each list.
  if (!std::exchange(_isChoosing, false)) return;
  TutorialController::instance->Stop(kHint, true);
  const auto& params = item.As<KafeIcecream_ScrollItem_Part>()->Params();
  _icecream->Show(params.As<ICECREAM_PARTS>(), params[1],
                  {this, &KafeIcecream_General::OnIcecream_ActionComplete});
  _panelParts->SetTouchable(false);
  // Picks are added in step order, which gives the [cone, ice cream, powder, top] layout that the
  // café's tray expects.
  _icecreamInfo.push_back(params[1]);
}

void KafeIcecream_General::OnIcecream_ActionComplete() {
  // The current step is read back from the panel, so the list just chosen from must stay in place
  // until here.
  const auto step =
      _panelParts->GetItems<KafeIcecream_ScrollItem_Part>().front()->Params().As<ICECREAM_PARTS>();
  const std::vector<ICECREAM_PARTS> order = ValuesOf<ICECREAM_PARTS>();
  const auto next = std::ranges::find(order, step) + 1;
  // After CONE comes ICECREAM; after TOP the search ends at order.end(), and the ice cream is
  // complete.
  if (next == order.end()) return _icecream->Complete({this, &KafeIcecream_General::OnIcecream_Complete});
  SetParts(*next);
  TutorialController::instance->Play(kHint, false);
}

void KafeIcecream_General::OnIcecream_Complete() {
  const auto point = FirstOpenTask()->_itemPoint;
  Vec3 place = _icecream->Position();
  // Takes on the task's depth before the flight, leaving x and y for the animation to cover.
  place.z = point->Position().z;
  _icecream->GetNode().SetPosition(place);
  _icecream->PlayAnim(point);
}

void KafeIcecream_General::OnIcecream_PointComplete(Ref<Common_Item> /*item*/) {
  // The task is ticked only on landing, so this call finds the same one that the flight was aimed
  // at. Ticking must also precede the count below, or the last ice cream would start another
  // round.
  FirstOpenTask()->SetComplete(true, true);
  // The exchange leaves the list of picks empty for the next ice cream.
  _icecreamsInfo.push_back(std::exchange(_icecreamInfo, {}));
  if (GetTasksCount(false) != 0) {
    _icecream->Reset();
    return SetParts(CONE);
  }
  KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Icecream>(_icecreamsInfo));
  _panelParts->Hide();
  HideTasks();
}

// Gives an empty reference once all tasks are ticked; the callers here use it while one is still
// open.
Ref<UIPanel_ItemTask> KafeIcecream_General::FirstOpenTask() const {
  for (const auto& task : Tasks()) {
    if (!task->IsTaskComplete()) return task;
  }
  return {};
}
