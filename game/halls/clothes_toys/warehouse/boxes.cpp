/*
 * Fills the warehouse boxes with items from a pool and empties them again. A loop takes one turn
 * at a time: it waits out a bomb's pause, finds an empty box, picks the next item and shows it
 * there. The box forgets the item when that reports itself hidden, or when a toy is collected for
 * a task. Collecting toys shortens the list of wanted ids, and the loop ends when none is left.
 */
#include "game/halls/clothes_toys/warehouse/boxes.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/helper.h"

REGISTER_COMPONENT(ToysWarehouse_BoxSkin, Component, _skins, _spriteRenderer);
REGISTER_COMPONENT(ToysWarehouse_Box, Common_Item, _container, _skin);
REGISTER_COMPONENT(ToysWarehouse_BoxController, Component, _boxes, _poolToys);
REGISTER_COMPONENT(ToysWarehouse_BombShaker, Component, _jellyExt, _boxController);

namespace {

constexpr Vec2 kTurnSeconds{0.25f, 1};
// Between two toys, and between two bombs.
constexpr int kFewestTurns = 5;
constexpr int kMostTurns = 9;

constexpr float kPauseSeconds = 2;
// An orthographic size: a smaller one shows less of the scene, so the view zooms in.
constexpr float kZoomedSize = 0.75f;
constexpr float kZoomInSeconds = 0.25f;
constexpr float kZoomOutSeconds = 0.75f;

}  // namespace

void ToysWarehouse_BoxSkin::Init() { _spriteRenderer->sprite = Random::Pick(_skins); }

void ToysWarehouse_Box::init() {
  SetTouchable(true);
  _skin->Init();
}

void ToysWarehouse_Box::SetItem(Ref<ToysWarehouse_Item> item) {
  _item = item;
  if (!item) return;
  item->_transform->SetParent(_container);
  // A pooled item may come back from wherever it last moved to, so it is put in place before it is
  // shown.
  item->_transform->SetLocalPosition(Vec3());
  item->Show({this, &ToysWarehouse_Box::OnItem_HideComplete});
}

void ToysWarehouse_Box::Bang() {
  if (_item) _item->Bang();
}

void ToysWarehouse_BoxController::Init(std::vector<int> tasks, actionItem onToyTouchDown,
                                       actionItem onToyTaskComplete) {
  _tasks = std::move(tasks);
  _onToyTouchDown = std::move(onToyTouchDown);
  _onToyTaskComplete = std::move(onToyTaskComplete);
  for (const auto& box : _boxes) box->Init();
}

void ToysWarehouse_BoxController::Bang() {
  for (const auto& box : _boxes) box->Bang();
}

void ToysWarehouse_BoxController::SetCollect(Ref<ToysWarehouse_Toy> toy, Ref<Node> taskPoint) {
  const auto box = GetBox(toy);
  if (!box) return;
  if (taskPoint) box->SetItem(nullptr);
  std::erase(_tasks, toy->Sid());
  toy->SetCollect(taskPoint);
}

Routine ToysWarehouse_BoxController::OnToysShow_Loop() {
  for (;;) {
    while (ToysWarehouse_BombShaker::instance->IsWait()) co_await NextFrame();
    // `NextToy()` picks from `_tasks`, so it must not be reached with an empty list.
    if (_tasks.empty()) co_return;
    // With no empty box the turn passes without being counted.
    if (const auto box = GetBox(nullptr)) box->SetItem(NextItem());
    co_await Seconds(Helper::RndRange(kTurnSeconds));
  }
}

Ref<ToysWarehouse_Item> ToysWarehouse_BoxController::NextItem() {
  if (_toyLeftCount < 0) _toyLeftCount = Random::Range(kFewestTurns, kMostTurns + 1);
  if (_bombLeftCount < 0) _bombLeftCount = Random::Range(kFewestTurns, kMostTurns + 1);
  // A count drawn as 5 lets five turns pass; the sixth finds 0, gives the toy and leaves -1, which
  // draws anew on the next turn. If both counts are 0 the toy goes first, and the bomb comes a
  // turn later.
  if (_toyLeftCount-- == 0) return NextToy();
  if (_bombLeftCount-- == 0) return _poolToys->Get<ToysWarehouse_Bomb>();
  return _poolToys->Get<ToysWarehouse_Ballon>();
}

Ref<ToysWarehouse_Item> ToysWarehouse_BoxController::NextToy() {
  const auto toy = _poolToys->Get<ToysWarehouse_Toy>();
  toy->OnItem_TouchDown = _onToyTouchDown;
  toy->OnItem_PointComplete = _onToyTaskComplete;
  toy->SetSkin(Random::Pick(_tasks));
  return toy;
}

Ref<ToysWarehouse_Box> ToysWarehouse_BoxController::GetBox(Ref<ToysWarehouse_Item> toy) const {
  auto boxes = _boxes;
  // A null toy equals the null item of an empty box, so the same test finds both.
  std::erase_if(boxes, [&](const auto& box) { return box->Toy() != toy; });
  return boxes.empty() ? nullptr : Random::Pick(boxes);
}

void ToysWarehouse_BombShaker::Play() {
  // A second bomb starts the pause anew.
  RestartRoutine(_pause, OnWait_Delay());
  _boxController->Bang();

  _jellyExt->_transform = CameraController::instance->TransformMain();
  _jellyExt->Play();

  const auto zoomOut = [this] { Zoom(1, {.time = kZoomOutSeconds, .ease = EaseType::easeInOutSine}); };
  Zoom(kZoomedSize, {.time = kZoomInSeconds, .ease = EaseType::easeOutSine, .onComplete = {this, zoomOut}});
}

Routine ToysWarehouse_BombShaker::OnWait_Delay() {
  _isWait = true;
  co_await Seconds(kPauseSeconds);
  _isWait = false;
}

void ToysWarehouse_BombShaker::Zoom(float size, TweenEngine::Tween tween) {
  const auto camera = CameraController::instance->_cameraMain;
  tween.onUpdate = {camera, [camera](float value) { camera->orthographicSize = value; }};
  // Stops the zoom under way; the new one starts from the size that it had reached.
  TweenEngine::Stop(GetNode());
  TweenEngine::ValueTo(GetNode(), camera->orthographicSize, size, std::move(tween));
}
