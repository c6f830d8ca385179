/*
 * Runs the round from the list to the filled trolley by answering the toys' callbacks. On release
 * a toy either flies back to the heap or gets a slot whose tag, kRight or kWrong, carries the
 * verdict until it lands. _collectItems blocks the end of the round, so a toy has to leave it
 * before CloseIfDone() is asked.
 */
#include "game/halls/clothes_toys/find/find.h"

#include <ranges>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(ToysFind_Cart, Toys_Cart);
REGISTER_COMPONENT(ToysFind_General, Toys_Department, _cart, _toysController);

namespace {

constexpr std::string_view kHint = "ToysFind_Play";

Ref<Common_PointsController> CartUnder(Ref<Common_Item> toy) {
  return Common_Item::FindPointsController<Common_PointsController>(
      toy.As<ToysFind_Toy>()->_spriteRenderer->Position());
}

}  // namespace

void ToysFind_Cart::Add(Ref<Common_Item> item, bool isright) {
  _container->GetPointItemMin(isright ? kRight : kWrong)->SetItem(item);
  item->FlyToPoint();
}

void ToysFind_General::init_supermarket() {
  _cart->Init();
  _toysController->Init({this, &ToysFind_General::OnToy_TouchDown}, {this, &ToysFind_General::OnToy_TouchUp},
                        {this, &ToysFind_General::OnToy_MoveUpdate},
                        {this, &ToysFind_General::OnToy_PointComplete},
                        {this, &ToysFind_General::OnToy_BackComplete});
  // Drawn only now: Init() has dropped the surplus toys, and each toy's init() has switched its
  // tutorial point off.
  SetTasks(kTaskCount);
}

void ToysFind_General::SetTasks(int count) {
  // A copy, because shuffling _toys itself would undo the heap's depth order.
  auto toys = _toysController->_toys;
  Random::Shuffle(toys);
  std::vector<int> ids;
  for (const auto& toy : toys | std::views::take(count)) {
    ids.push_back(toy->_pid);
    toy->_tutorialPoint->SetActive(true);
  }
  ListToys(ids);
}

void ToysFind_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v37_Put_the_toys_from_the_list_in_the_basket);
  ShowTasks();
}

void ToysFind_General::OnPanelTasks_ShowComplete() { TutorialController::instance->Play(kHint, false); }

void ToysFind_General::OnToy_TouchDown(Ref<Common_Item> item) {
  AudioController::instance->Play(ASound::TFind_ItemTake);
  if (std::ranges::count(_collectItems, item) == 0) _collectItems.push_back(item);
  // Out of the heap's list, a held toy is not given a new depth when the others are sorted.
  std::erase(_toysController->_toys, item.As<ToysFind_Toy>());
}

void ToysFind_General::OnToy_MoveUpdate(Ref<Common_Item> item) { _cart->Hover(CartUnder(item)); }

void ToysFind_General::OnToy_TouchUp(Ref<Common_Item> item) {
  _cart->Hover(nullptr);
  if (!CartUnder(item)) {
    std::erase(_collectItems, item);
    return _toysController->SetToyBack(item.As<ToysFind_Toy>(), false);
  }
  const bool isListed = static_cast<bool>(GetTask({item->GetParam()}));
  if (isListed) TutorialController::instance->Stop(kHint, true);
  item->SetTouchable(false);
  _cart->Add(item, isListed);
}

void ToysFind_General::OnToy_PointComplete(Ref<Common_Item> item) {
  std::erase(_collectItems, item);
  if (item->GetPoint()->_tag == kWrong) {
    AudioController::instance->Play(ASound::Common_ItemWrong);
    return item.As<ToysFind_Toy>()->SetWrong(_toysController);
  }
  AudioController::instance->Play(ASound::TFind_ItemPut);
  item->SetTouchable(true);
  // A toy taken out of the trolley and put back may find its task already ticked; that one is then
  // completed again.
  const ItemParams id{item->GetParam()};
  // Two tasks may ask for toys of one id: the first open one is ticked, so that the second can be ticked too.
  const auto open = GetTask(false, id);
  (open ? open : GetTask(id))->SetComplete(true, true);
  CloseIfDone();
}

void ToysFind_General::CloseIfDone() {
  // If the last listed toy lands while another is held, the round waits: the other's own landing
  // or return checks again.
  if (_collectItems.empty() && GetTasksCount(false) == 0) OnComplete();
}

void ToysFind_General::OnComplete() {
  // A toy still flying back to the heap when the round closes leads here again on arrival.
  if (std::exchange(_iscomplete, true)) return;
  AudioController::instance->Play(AVoice::v5_Well_done);
  BuyToys();
  _toysController->SetTouchable(false);
  HideTasks();
}
