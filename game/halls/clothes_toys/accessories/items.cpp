/*
 * Carries accessories round a stand and handles their drag to the customer. The stand spaces its
 * slots evenly along a curve and moves them each frame, and the items ride along as children of
 * the slots. On release an item looks for a customer slot of its kind and for an open task, and
 * keeps the task in `_task`. The end of the flight reads that field to choose between completing
 * the task and shaking the item before its return.
 */
#include "game/halls/clothes_toys/accessories/items.h"

#include <cmath>

#include "engine/animation/bezier_spline.h"
#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/clothes_toys/accessories/accessories.h"
#include "game/halls/clothes_toys/accessories/character.h"
#include "game/mall/shopping/panel.h"

REGISTER_COMPONENT(ClothAcessory_Item, Common_Item, _dressType, _iid, _jellyExt, _tutorialPoint);
REGISTER_COMPONENT(ClothAcessory_ItemsController, Common_PointsController, _bezierCurve, _items, _shiftZRange,
                   _shiftPoints, _shiftSpeed);

namespace {

constexpr std::string_view kPlayHint = "ClothAcessory_Play";

}  // namespace

void ClothAcessory_Item::InitAccesory(Ref<ClothAcessory_ItemsController> itemsController) {
  _tutorialPoint->SetActive(false);
  _itemsController = itemsController;
  Common_Item::Init();
  // If the item has no slot yet, this stays null, and `setPoint` then keeps the first one given.
  // Later slots, such as the customer's, do not replace it.
  _initPoint = _point;
}

void ClothAcessory_Item::setPoint(Ref<Common_Point> point) {
  if (!_initPoint) _initPoint = point;
}

void ClothAcessory_Item::Show(bool isjelly) {
  GetNode().SetActive(true);
  _transform->SetParent(_point->_transform, Node::Keep::LocalPose);
  _transform->SetLocalAngle(0);
  _transform->SetLocalScale(1);
  _transform->SetLocalPosition(Vec3{});
  // Dividing by the world scale turns the height into the slot's units, so it is measured after
  // the item has its parent and its scale of 1. A height of 3 at scale 0.5 gives 6, and the item
  // is raised by 3.
  const float height = GetRect().height / std::abs(_transform->Scale().y);
  _transform->SetLocalPosition({0, height / 2, 0});
  _anim->SetTransformKey("init");
  SetTouchable(true);
  if (isjelly) _jelly->Play();
}

Ref<UIPanel_ItemTask> ClothAcessory_Item::GetTask() {
  // Fetched at the first drop, when `SetTask` has filled the panel, and kept for the check in
  // `onItemAnim_PointComplete` that all are done.
  if (_tasks.empty())
    _tasks = GameMainClass::instance.As<ClothAcessory_General>()->_panelTasks->GetItems<UIPanel_ItemTask>();
  const ItemParams wanted{_dressType, _iid};
  const auto task = std::ranges::find_if(
      _tasks, [&](const auto& each) { return !each->IsTaskComplete() && each->Params() == wanted; });
  return task == _tasks.end() ? nullptr : *task;
}

void ClothAcessory_Item::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::CAcessory_ItemTake);
  // Leaves the slot, so that the turning stand no longer carries or scales the item under the
  // finger.
  _transform->SetParent(&GameMainClass::instance->GetNode());
  _transform->SetLocalScale(1);
}

void ClothAcessory_Item::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::CAcessory_ItemGive);
  Ref<ClothAcessory_CharacterPoints> target;
  for (const auto& each :
       FindPointsControllers<ClothAcessory_CharacterPoints>(_transform->Position(), SORT_TYPE::none)) {
    // There is no early exit: of several controllers of the right kind within reach, the last one
    // found is used.
    if (each->_dressType == _dressType) target = each;
  }
  // Stays off during the flight. `onItemAnim_BackComplete` turns it on again, so an accessory that
  // the customer keeps can't be taken back.
  SetTouchable(false);
  Ref<Node> landing;
  if (target) {
    const auto slot = target->GetPointItemMin<Common_Point>();
    if (slot && slot->CountItems() == 0) {
      // The landing place is set before the task is known. An accessory of the right kind that no
      // task wants therefore still flies to the customer, and is refused there.
      landing = target->GetDressTransform(_iid);
      _task = GetTask();
      if (_task) {
        slot->SetItem(this);
        TutorialController::instance->Stop(kPlayHint, true);
      }
    }
  }
  _anim->Play(landing, "init");
}

void ClothAcessory_Item::onItemAnim_PointComplete() {
  if (!_task) {
    AudioController::instance->Play(ASound::Common_ItemWrong);
    _jellyExt->Play({this, [this] { PlayAnim("init"); }});
    return;
  }
  _jelly->Play();
  // Must come before the check below, which counts this task too.
  _task->SetComplete(true, true);
  if (std::ranges::all_of(_tasks, [](const auto& task) { return task->IsTaskComplete(); })) {
    GameMainClass::instance.As<ClothAcessory_General>()->SetComplete();
  }
}

void ClothAcessory_Item::onItemAnim_BackComplete() {
  _jelly->Play();
  SetTouchable(true);
}

void ClothAcessory_ItemsController::init() {
  _shiftPoints = Random::Range(0.0f, 1.0f);
  SetPointsPos();
  // If there are more items than slots, the shuffle decides which ones are shown, as `ItemShow`
  // fills slots from the front of the list.
  Random::Shuffle(_items);
  for (const auto& item : _items) item->InitAccesory(this);
  ItemShow(false, {_items.begin(), _items.end()});
}

void ClothAcessory_ItemsController::onFrame() {
  _shiftPoints += _shiftSpeed * Time::Delta();
  SetPointsPos();
}

void ClothAcessory_ItemsController::SetPointsPos() {
  float s = _shiftPoints;
  const float step = 1.0f / static_cast<float>(_points.size());
  for (const auto& slot : _points) {
    // Keeps the fractional part, so the curve is run round again and again. With four slots and a
    // start of 0.9, they stand at 0.9, 0.15, 0.4 and 0.65.
    const float t = std::clamp(s - std::floor(s), 0.0f, 1.0f);
    const Vec3 p = _bezierCurve->GetPointAt(t);
    // Maps depth -2 to 0 and depth 0 to 1, clamped outside. With the default range, depth -1 gives
    // 0.5 and a scale of 0.825.
    const float k = std::clamp((p.z + 2) * 0.5f, 0.0f, 1.0f);
    const float scale = _shiftZRange.x + k * (_shiftZRange.y - _shiftZRange.x);
    slot->_transform->SetLocalScale(scale);
    slot->_transform->SetPosition(p);
    s = t + step;
  }
}

void ClothAcessory_ItemsController::ItemShow(bool isjelly, const std::vector<Ref<Common_Item>>& items) {
  const auto slots = GetPointsFree<Common_Point>();
  for (std::size_t i = 0; i < slots.size() && i < items.size(); ++i) {
    // The slot is assigned first because `Show` parents the item to its `_point`.
    slots[i]->SetItem(items[i]);
    items[i].As<ClothAcessory_Item>()->Show(isjelly);
  }
}
