/*
 * Leads the child through a cake part by part. A click stores the choice and starts the cooking,
 * the end of the cooking puts the part on the cake, and the settled part brings up the next
 * choices. After the last kind the cake is recorded and a task completed. When no task is open,
 * the purchases are saved and the task panel hides.
 */
#include "game/halls/food/cakes/cake_shop.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(FoodCakes_General, Supermarket_General, _cake, _character, _panelParts);

namespace {

using enum CAKE_PARTS;

constexpr std::string_view kHint = "FoodCakes_Play";
constexpr int kCakes = 1;

}  // namespace

void FoodCakes_General::init_supermarket() {
  _character->Init();
  _cake->Init();
  _panelParts->_uiScroll->OnScrollItem_Click.Subscribe(this, &FoodCakes_General::OnScrollItem_Click);
  _panelParts->Init();
  // SetTasks and SetParts both ask this prefab for the number of variants, so it has to be fetched
  // before them.
  _itemPart = _panelParts->GetItemPrefab<FoodCakes_ScrollItem_Part>();
  SetTasks(kCakes);
  SetParts(DOUGH);
}

void FoodCakes_General::SetTasks(int count) {
  const auto draw = [&](CAKE_PARTS part) {
    return Helper::RndList(0, _itemPart->GetPartsCount(part), count);
  };
  const std::vector<int> doughs = draw(DOUGH);
  const std::vector<int> creams = draw(CREAM);
  const std::vector<int> tops = draw(ACSESSORYES);
  std::vector<ItemParams> tasks;
  // The shortest list sets the number of tasks, so a draw with fewer entries than asked for cannot
  // be overrun.
  for (std::size_t i = 0; i < std::min({doughs.size(), creams.size(), tops.size()}); ++i) {
    // Cream pictures are grouped by dough. With 4 creams, cream 1 on dough 2 is picture 1 + 4 * 2
    // = 9.
    tasks.emplace_back(creams[i] + _itemPart->GetPartsCount(CREAM) * doughs[i], tops[i]);
  }
  _panelTasks->Fill(tasks);
}

void FoodCakes_General::SetParts(CAKE_PARTS part) {
  _curPart = part;
  const int count = _itemPart->GetPartsCount(part);
  // The same grouping: with 4 creams and dough 2 the choices are 8 to 11. The dough must have been
  // chosen by now, or at() throws.
  const int first = part == CREAM ? count * _cakeParts.at(DOUGH) : 0;
  std::vector<ItemParams> variants;
  for (int i = 0; i < count; ++i) variants.emplace_back(part, first + i);
  _panelParts->Fill(variants);
}

void FoodCakes_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v19_What_kind_of_cake_are_you_going_to_make);
  ShowTasks();
  ShowPartsPanel();
}

void FoodCakes_General::OnPanelTasks_ShowStart() {
  AudioController::instance->Play(ASound::Common_Taskpanel_Show);
}

void FoodCakes_General::ShowPartsPanel() {
  _panelParts->Show({this, &FoodCakes_General::OnPanelParts_ShowStart},
                    {this, &FoodCakes_General::OnPanelParts_ShowComplete});
}

void FoodCakes_General::OnPanelParts_ShowStart() {
  AudioController& audio = *AudioController::instance;
  // Both panels come in together at the start, and the task panel's sound then stands for both.
  if (audio.CheckPlay(ASound::Common_Taskpanel_Show) == 0) audio.Play(ASound::Common_Itemspanel_Show);
}

void FoodCakes_General::OnPanelParts_ShowComplete() { TutorialController::instance->Play(kHint, false); }

void FoodCakes_General::OnScrollItem_Click(Ref<UIScroll>, Ref<UIScroll_Item> item) {
  TutorialController::instance->Stop(kHint, true);
  const int pid = item.As<FoodCakes_ScrollItem_Part>()->Params()[1];
  _cakeParts[_curPart] = pid;
  // A second click during the cooking would overwrite the choice and start another cooking.
  // ShowParts allows touches again for the next part.
  _panelParts->SetTouchable(false);
  _panelParts->Hide();
  _character->Cooking(pid, {this, &FoodCakes_General::OnCooking_Complete});
}

void FoodCakes_General::OnCooking_Complete(int pid) {
  _cake->SetPart(_curPart, pid, {this, &FoodCakes_General::OnCake_ActionComplete});
}

void FoodCakes_General::OnCake_ActionComplete() {
  _character->Happy();
  ShowParts();
}

void FoodCakes_General::ShowParts() {
  const std::vector<CAKE_PARTS> order = ValuesOf<CAKE_PARTS>();
  // The enum's order is the building order: DOUGH leads to CREAM, and BOWS to the end, which
  // finishes the cake.
  const auto next = std::ranges::find(order, _curPart) + 1;
  if (next == order.end()) return OnTask_Complete();
  SetParts(*next);
  ShowPartsPanel();
  _panelParts->SetTouchable(true);
}

void FoodCakes_General::OnTask_Complete() {
  AudioController::instance->Play(AVoice::v5_Well_done);
  _cakesInfo.push_back(_cake->GetCakeItemInfo());
  // The choices are not compared with the task here: a finished cake completes an open task
  // whatever it looks like.
  GetTask(false, {})->SetComplete(true, true);
  if (GetTasksCount(false) == 0) {
    for (const auto& cake : _cakesInfo) Storage_Purchases::PurchaseAdd(cake);
    return HideTasks();
  }
  // Reached only while tasks remain, so not with kCakes at 1.
  _cake->Init();
  SetParts(DOUGH);
  ShowPartsPanel();
}
