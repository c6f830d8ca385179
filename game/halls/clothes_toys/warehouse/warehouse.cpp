/*
 * Runs the toy hall from the first voice line to the celebration. A tapped toy completes an open
 * task of its kind, is remembered in _toysCollect while it flies, and is struck off when it calls
 * back. The hall closes after both the open tasks and that list have run out.
 */
#include "game/halls/clothes_toys/warehouse/warehouse.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/celebration/celebration.h"

REGISTER_COMPONENT(ToysWarehouse_Cart, Component, _transform, _objectAnimation, _skinsController);
REGISTER_COMPONENT(ToysWarehouse_General, Toys_Department, _boxController, _cart);

void ToysWarehouse_Cart::onWired() {
  DefaultToOwn(_transform, _objectAnimation);
  DefaultToDescendants(_skinsController);
}

void ToysWarehouse_Cart::Init() {
  _objectAnimation->Init();
  _skinsController->Init();
  Drive("show");
}

void ToysWarehouse_Cart::Drive(const std::string& point) {
  _prevPos = _transform->Position();
  _objectAnimation->Play({}, {this, &ToysWarehouse_Cart::OnAnimation_Update}, {}, point);
}

void ToysWarehouse_Cart::OnAnimation_Update() {
  // Passes on the signed step since the last update: from x 2.0 to 2.5 it is 0.5. Drive stores the
  // position first, so the first step starts there.
  _skinsController->OnMoveUpdate(_transform->Position().x - _prevPos.x);
  _prevPos = _transform->Position();
}

void ToysWarehouse_General::init_supermarket() {
  _boxController->Init(ListAnyToys(), {this, &ToysWarehouse_General::OnToy_TouchDown},
                       {this, &ToysWarehouse_General::OnToy_TaskComplete});
  _cart->Init();
}

void ToysWarehouse_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v41_Hurry_up_to_click_on_the_right_toys);
  ShowTasks();
}

void ToysWarehouse_General::OnToy_TouchDown(Ref<Common_Item> item) {
  Ref<Node> taskPoint;
  // With no open task of that kind, taskPoint stays null and the toy is not remembered.
  if (const auto task = GetTask(false, {item->GetParam()})) {
    taskPoint = &task->_icoSR->GetNode();
    task->SetComplete(true, true);
    _toysCollect.push_back(item);
  }
  _boxController->SetCollect(item.As<ToysWarehouse_Toy>(), taskPoint);
  if (GetTasksCount(false) == 0) _boxController->Stop();
}

void ToysWarehouse_General::OnToy_TaskComplete(Ref<Common_Item> item) {
  std::erase(_toysCollect, item);
  // With two toys in flight and no open task, the first landing leaves one in the list, so the
  // hall waits.
  if (GetTasksCount(false) == 0 && _toysCollect.empty()) Close();
}

void ToysWarehouse_General::Close() {
  AudioController::instance->Play(AVoice::v5_Well_done);
  _panelTasks->Hide();
  BuyToys();
  _cart->Hide();
  Common_Complete::instanse->Play({this, [this] { SetLevelNext(); }});
}
