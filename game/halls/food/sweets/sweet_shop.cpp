/*
 * Runs a round of the sweet shop as a chain of callbacks between the scoop, the bins, the jars and
 * the task panel. A touch on a bin sends the scoop there, and a touch on the jar empties the scoop
 * into it. A full jar completes its task; once no task is open, the panel and the scoop each hide,
 * and the later of the two ends the round. The jars are then recorded as purchases, lined up and
 * sent to the trolley, and the round is complete when the last has arrived.
 */
#include "game/halls/food/sweets/sweet_shop.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/food/random_kinds.h"
#include "game/halls/food/sweets/heap.h"

REGISTER_RECORD(FoodCandyes_ScrollItem_TaskInfo, _candyesType, _sprite);
REGISTER_COMPONENT(FoodCandyes_ScrollItem_Task, UIPanel_ItemTask, _tasksInfo);
REGISTER_COMPONENT(FoodCandyes_Cart, Component, _container, _skinsController);
REGISTER_COMPONENT(FoodCandyes_General, Supermarket_General, _scope, _prefabJar, _productsController, _cart);

namespace {

constexpr std::string_view kBinHint = "FoodCandyes_Candy";
constexpr int kTasks = 3;

// The row of finished jars.
constexpr float kRowGap = 0.025f;
constexpr float kRowDepth = -6;
constexpr float kRowStaggerSeconds = 0.25f;

/// By point and not by key, which the panel spells "Hide".
bool HasLeft(const ObjectAnimation& animation) {
  return animation.CompletePoint() == animation.GetPoint("hide");
}

}  // namespace

void FoodCandyes_ScrollItem_Task::setParams() {
  _candyesType = _params.As<CANDYES_TYPE>();
  const auto info =
      std::ranges::find(_tasksInfo, _candyesType, &FoodCandyes_ScrollItem_TaskInfo::_candyesType);
  // A kind without an entry in the list leaves the icon as it was.
  if (info != _tasksInfo.end()) _icoSR->sprite = info->_sprite;
}

void FoodCandyes_Cart::Init() {
  _container->Init();
  _skinsController->Init();
  _skinsController->SetChosen();
}

void FoodCandyes_General::init_supermarket() {
  _productsController->Init({.TouchDown = {this, &FoodCandyes_General::OnProduct_TouchDown}});
  SetTasks(kTasks);
  _scope->OnScoop_ShowComplete = {this, &FoodCandyes_General::OnScoop_ShowComplete};
  _scope->OnScoop_HideComplete = {this, &FoodCandyes_General::SetLevelComplete};
  _scope->OnScoop_ProductEnter2D = {this, &FoodCandyes_General::SetScoopDraw};
  _scope->OnScoop_JarEnter2D = {this,
                                [this](Ref<Common_Item> jar) { _scope->DrawJar(jar.As<FoodCandyes_Jar>()); }};
  _scope->OnScope_BackComplete = {this, &FoodCandyes_General::OnScope_BackComplete};
  _scope->Init();
  _cart->Init();
}

void FoodCandyes_General::SetTasks(int count) {
  std::vector<ItemParams> tasks;
  for (const CANDYES_TYPE candyesType : RandomKinds<CANDYES_TYPE>(count)) {
    // The same draw feeds the hint and the panel, so both speak of the same kinds.
    _productsController->SetTutorialPointEnable(candyesType);
    tasks.emplace_back(candyesType);
  }
  _panelTasks->Fill(tasks);
}

void FoodCandyes_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v13_Type_the_candies_into_the_jar_from_the_list);
  ShowTasks();
  _scope->Show();
}

void FoodCandyes_General::OnPanelTasks_ShowStart() {
  AudioController::instance->Play(ASound::Common_Taskpanel_Show);
}

void FoodCandyes_General::OnScoop_ShowComplete() {
  TutorialController::instance->Play(kBinHint, false);
  // Touch is turned on here and not at the scene's start, so the bins answer once the scoop is in
  // place to serve them.
  _productsController->SetTouchable(true);
}

void FoodCandyes_General::OnProduct_TouchDown(Ref<Common_Item> item) {
  item.As<FoodCandyes_Product>()->Shake();
  SetScoopDraw(item);
}

void FoodCandyes_General::SetScoopDraw(Ref<Common_Item> item) {
  // The scoop does one thing at a time: while it holds a product or is moving, the order is
  // dropped, even though a touched bin has already shaken.
  if (_scope->Product() || _scope->IsBusy()) return;
  const auto bin = item.As<FoodCandyes_Product>();
  // A kind without an open task still gets the scoop's movement, but with no product handed over
  // and no jar brought out.
  if (!GetTask(false, {bin->_candyType})) return _scope->DrawProduct(bin->_animationPath, nullptr);
  TutorialController::instance->Stop(kBinHint, true);
  ShowJar(bin->_candyType);
  _scope->DrawProduct(bin->_animationPath, bin);
}

void FoodCandyes_General::ShowJar(CANDYES_TYPE candyesType) {
  if (_jar) {
    // A jar that has no kind yet serves whichever comes, and a jar of the same kind simply stays.
    // Only a jar of another kind has to make way.
    if (_jar->_candyesType == CANDYES_TYPE::NONE || _jar->_candyesType == candyesType) return;
    _jar->Hide();
  }
  // Going back to an earlier kind brings its own jar back with what it holds; a new one is made
  // only when none of that kind exists.
  _jar = OfKind(_jars, candyesType);
  if (!_jar) _jar = _jars.emplace_back(CreateJar());
  _jar->Show();
}

Ref<FoodCandyes_Jar> FoodCandyes_General::CreateJar() {
  // The prefab is inactive, so its copy must be switched on, and sharing its parent keeps the copy
  // in the same space.
  const auto jar = Instantiate(_prefabJar, {.parent = _prefabJar->GetNode().Parent()});
  jar->GetNode().SetActive(true);
  jar->OnJar_HideComplete = {this, &FoodCandyes_General::OnJar_HideComplete};
  jar->OnJar_FullComplete = {this, &FoodCandyes_General::OnJar_FullComplete};
  jar->OnJar_CartComplete = {this, &FoodCandyes_General::OnJar_CartComplete};
  jar->OnItem_TouchDown = {this, &FoodCandyes_General::OnJar_TouchDown};
  jar->Init();
  return jar;
}

void FoodCandyes_General::OnJar_TouchDown() {
  // The reverse of the test in SetScoopDraw: here the scoop must hold something, so touches on bin
  // and jar take turns.
  if (!_scope->Product() || _scope->IsBusy()) return;
  _jar->_shakeScale->Play();
  _scope->DrawJar(_jar);
}

void FoodCandyes_General::OnJar_FullComplete(Ref<Common_Item> jar) {
  // The result is used without a check: the kind must still have an open task, which is what
  // SetScoopDraw asks before it shows a jar.
  GetTask(false, {jar->GetItemType<CANDYES_TYPE>()})->SetComplete(true, true);
}

void FoodCandyes_General::OnJar_HideComplete() {
  // Jars also hide when ShowJar swaps them, so the count decides whether this was the last one.
  if (GetTasksCount(false) == 0) HideTasks();
}

void FoodCandyes_General::OnScope_BackComplete() {
  if (GetTasksCount(false) > 0) return;
  _scope->SetTouchable(false);
  _scope->Hide();
}

void FoodCandyes_General::SetLevelComplete() {
  // Called from both the scoop's and the panel's hiding, in either order. The first call finds the
  // other still there and returns; the second goes on.
  if (!HasLeft(*_scope->_objectAnimation) || !HasLeft(*_panelTasks->_objectAnimation)) return;
  // Recorded before the flight, because OnJar_CartComplete takes the jars out of this list one by
  // one.
  for (const auto& jar : _jars) Storage_Purchases::PurchaseAdd(jar->GetCartItemInfo());
  AudioController::instance->Play(ASound::FCandyes_JarsComplete);
  LineUpJars();
}

void FoodCandyes_General::LineUpJars() {
  const float pitch = _prefabJar->_objectSize->GetSize().x + kRowGap;
  // Centres the row on x = 0. With three jars of width 1 the pitch is 1.025 and the middle 1, so
  // they stand at -1.025, 0 and 1.025 and start after 0, 0.25 and 0.5 seconds.
  const float middle = static_cast<float>(_jars.size() - 1) / 2;
  for (float place = 0; const auto& jar : _jars) {
    jar->_transform->SetPosition({(place - middle) * pitch, 0, kRowDepth});
    jar->Showfinal(_cart->_container->GetPointFree(), place * kRowStaggerSeconds);
    ++place;
  }
}

void FoodCandyes_General::OnJar_CartComplete(Ref<Common_Item> jar) {
  std::erase(_jars, jar.As<FoodCandyes_Jar>());
  if (_jars.empty()) SetComplete();
}
