/*
 * Scrolls layers of items past a view and keeps them filled. On each frame the controller turns
 * its speed into a distance and hands it to the layers, which move their items, deal with those
 * that have left, and add new ones at the tail. A layer's items form a chain in the direction of
 * travel: `_itemFirst` is furthest ahead, `_itemNext` points forward and `_itemPrev` backward. A
 * layer moves nothing until `Init` has given it a controller.
 */
#include "game/framework/animation/paralax.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_position.h"
#include "game/framework/camera/camera_controller.h"

REGISTER_COMPONENT(ParalaxLayer, Component, _axisSpeedKoeff, _transform, _axisDirection, _axisDirrectionSign,
                   _maxItemsCount, _isActiveGeneration, _objectPool, _hideItemAction, _itemStackUpdate,
                   _isGenerationOutOfView, _areaType, _areaSpriteRenderer, _areaCollider, _areaObjectSize,
                   _itemBetweenOffsetXType, _itemBetweenOffsetX, _itemBetweenOffsetRangeX,
                   _itemBetweenOffsetYType, _itemBetweenOffsetY, _itemBetweenOffsetRangeY,
                   _startAreaOffsetXType, _startAreaOffsetX, _startAreaOffsetRangeX, _startAreaOffsetYType,
                   _startAreaOffsetY, _startAreaOffsetRangeY, _startPositionOffsetXType,
                   _startPositionOffsetX, _startPositionOffsetRangeX, _startPositionOffsetYType,
                   _startPositionOffsetY, _startPositionOffsetRangeY, _firstItemAllignX, _firstItemAllignY);
REGISTER_COMPONENT(ParalaxController, Component, _startSpeed, _isStartFromAwake, _layers);

namespace {

using ParalaxEnums::AREA_TYPE;
using ParalaxEnums::AXIS_DIRECTION;
using ParalaxEnums::HIDE_ITEM_ACTION;
using ParalaxEnums::ITEM_STACK_UPDATE;
using ParalaxEnums::VALUE_TYPE;
using VISIBLE_STATE = ParalaxItem::VISIBLE_STATE;

/// Items without a size would never fill the area.
constexpr int kMostItemsInOnePass = 10'000;

// A range is drawn anew at every call, so items can get different gaps.
float Draw(VALUE_TYPE type, float single, Vec2 range, float otherwise = 0) {
  if (type == VALUE_TYPE::none) return otherwise;
  return type == VALUE_TYPE::single ? single : Helper::RndRange(range);
}

}  // namespace

// A mask with 1 on each axis that moves: `x` gives {1, 0} and `xy` gives {1, 1}.
Vec2 ParalaxLayer::MovingAxes() const {
  const auto movesAlong = [this](AXIS_DIRECTION axis) {
    return _axisDirection == axis || _axisDirection == AXIS_DIRECTION::xy ? 1.0f : 0.0f;
  };
  return {movesAlong(AXIS_DIRECTION::x), movesAlong(AXIS_DIRECTION::y)};
}

void ParalaxLayer::Init(Ref<ParalaxController> paralaxController) {
  _paralaxController = paralaxController;
  // The direction needs the controller's speed, and the first filling needs the direction.
  // `_isInit` is set after that filling, because from then on `GetItemPosition` may hold new items
  // back at the border.
  UpdateDirection();
  Generation();
  _isInit = true;
  init();
}

void ParalaxLayer::SetDistance(float dist) {
  if (!_paralaxController) return;
  // The direction follows the controller's speed, not the sign of `dist`. After a turn the old
  // tail leads, so the ends change places and every item is told.
  if (dist != 0 && UpdateDirection()) {
    std::swap(_itemFirst, _itemLast);
    for (const auto& item : _items) item->Reverse();
  }

  // Backwards and by index, since items leave the list from their own hooks.
  bool hasMoved = false;
  for (std::size_t i = _items.size(); i-- > 0;) {
    // The size is checked again because a hook may have taken out several items at once.
    if (i >= _items.size() || !_items[i]->_isUpdateEnable) continue;
    hasMoved |= _items[i]->SetDistance(_axisSpeedKoeff * dist) != Vec2();
  }
  // An empty layer counts as not moved, so nothing is generated for it here.
  if (!hasMoved) return;

  // The order matters: sorting sets the ends that the next two steps work from, and removal frees
  // places under `_maxItemsCount` before new items are made.
  if (_itemStackUpdate == ITEM_STACK_UPDATE::distance_change) StackUpdate();
  CheckItemsVisible();
  Generation();
}

void ParalaxLayer::RemoveItem(Ref<ParalaxItem> itemToRemove, bool issetpool) {
  // The chain is sorted while the item is still listed, so that the neighbours joined below are
  // the present ones.
  if (_itemStackUpdate == ITEM_STACK_UPDATE::remove) StackUpdate();
  if (issetpool) itemToRemove->SetPool();
  // An item that is not listed, or that a hook of `SetPool` has already removed, is neither
  // unlinked nor reported again.
  if (std::erase(_items, itemToRemove) == 0) return;

  const auto ahead = itemToRemove->_itemNext;
  const auto behind = itemToRemove->_itemPrev;
  // With A ahead of B and C behind it, removing B links A and C to each other. If B was an end,
  // its neighbour becomes the end.
  if (behind) behind->_itemNext = ahead;
  if (ahead) ahead->_itemPrev = behind;
  if (itemToRemove == _itemLast) _itemLast = ahead;
  if (itemToRemove == _itemFirst) _itemFirst = behind;
  // Each end falls back on the other, so that either both are set or neither is.
  if (!_itemFirst) _itemFirst = _itemLast;
  if (!_itemLast) _itemLast = _itemFirst;
  OnLayer_ItemRemove(this, itemToRemove);
}

void ParalaxLayer::StackUpdate() {
  // One axis decides the order, and x goes before y when both move. Travelling left, leading edges
  // at -4 and 2 score 4 and -2, so the item at -4 is first.
  const Vec2 forward = _axisDirrectionSign.x != 0 ? Vec2{_axisDirrectionSign.x, 0} : _axisDirrectionSign;
  auto chain = _items;
  std::ranges::stable_sort(chain, std::greater(),
                           [forward](const auto& item) { return Dot(item->LeadingEdge(), forward); });

  _itemFirst = chain.empty() ? nullptr : chain.front();
  _itemLast = chain.empty() ? nullptr : chain.back();
  for (std::size_t i = 0; i < chain.size(); ++i) {
    chain[i]->_itemNext = i > 0 ? chain[i - 1] : nullptr;
    chain[i]->_itemPrev = i + 1 < chain.size() ? chain[i + 1] : nullptr;
  }
}

Rect ParalaxLayer::Area() const {
  switch (_areaType) {
    case AREA_TYPE::CameraMain:
      return ViewAround(*CameraController::instance->TransformMain());
    case AREA_TYPE::CameraUi:
      return ViewAround(*CameraController::instance->TransformUI());
    case AREA_TYPE::SpriteRenderer:
      // The area is centred on the node's position, which need not be the middle of the sprite's
      // bounds.
      return Rect::Around(_areaSpriteRenderer->Position(), _areaSpriteRenderer->Bounds().Size());
    case AREA_TYPE::Collider:
      return _areaCollider->Bounds();
    case AREA_TYPE::ObjectSize:
      return _areaObjectSize->GetRect();
  }
  return {};
}

bool ParalaxLayer::UpdateDirection() {
  // Without any rate there is no direction to work out, and the last one stays.
  if (_axisSpeedKoeff == Vec2()) return false;
  const Vec2 rateSign{Sign(_axisSpeedKoeff.x), Sign(_axisSpeedKoeff.y)};
  const Vec2 before = _axisDirrectionSign;
  // A rate of 0.5 along x with a speed of -3 gives -1 on x; the mask makes y zero.
  _axisDirrectionSign = rateSign * MovingAxes() * Sign(_paralaxController->CurSpeed());

  const auto hasTurned = [&](float Vec2::* axis) {
    // The product is below zero only for opposite signs, so a change from or to 0 is no turn.
    return _axisSpeedKoeff.*axis != 0 && _axisDirrectionSign.*axis * before.*axis < 0;
  };
  return hasTurned(&Vec2::x) || hasTurned(&Vec2::y);
}

void ParalaxLayer::CheckItemsVisible() {
  if (_hideItemAction == HIDE_ITEM_ACTION::set_disable) {
    // The loop runs over a copy, since switching a node may run hooks that change `_items`. Items
    // that are `not_show` keep the state they have.
    for (const auto& item : std::vector(_items)) {
      if (!item->_isUpdateEnable || item->VisibleState() == VISIBLE_STATE::not_show) continue;
      item->GetNode().SetActive(item->VisibleState() == VISIBLE_STATE::show);
    }
  }
  if (_hideItemAction != HIDE_ITEM_ACTION::set_pool) return;

  // Removal works from the front and stops at the first item that is not hidden, so a hidden one
  // behind it has to wait. `RemoveItem` moves `_itemFirst` on, and the counter ends a chain that
  // does not run out.
  for (int found = 1; _itemFirst && _itemFirst->VisibleState() == VISIBLE_STATE::hide; ++found) {
    if (found == kMostItemsInOnePass) {
      return Log::Error("WD - CheckItemsVisible| Layer = {} | _itemFirst = {}", GetNode().Name(),
                        _itemFirst->Describe());
    }
    RemoveItem(_itemFirst, true);
  }
}

void ParalaxLayer::Generation() {
  for (int made = 1; NeedsItem(); ++made) {
    const auto item = GetItem();
    if (!item) return;
    const Vec3 position = GetItemPosition();
    ++_totalGenItemsCount;
    // `_itemLast` must still be the item ahead at this point: the new item receives it as its
    // neighbour, and both position and offset are worked out from it. The tail moves on
    // afterwards.
    item->Init(_itemLast, position + GetItemOffset());

    if (!_itemFirst) _itemFirst = item;
    if (_itemLast) _itemLast->_itemPrev = item;
    _itemLast = item;
    if (made == kMostItemsInOnePass) return Log::Error("WD - Generation");
    OnLayer_ItemGeneration(this, item);
  }
}

bool ParalaxLayer::NeedsItem() const {
  // A negative maximum means no limit, while 0 allows no items.
  const bool isFull = _maxItemsCount >= 0 && std::ssize(_items) >= _maxItemsCount;
  return _isActiveGeneration && !isFull &&
         (!_itemLast || _itemLast->VisibleState() != VISIBLE_STATE::not_show);
}

Ref<ParalaxItem> ParalaxLayer::GetItem() {
  const auto item = GetItemPool();
  if (!item) return {};
  item->InitLayer(this);
  // `ObjectSize` normally keeps its first measurement, so an item that answers true is measured
  // again before it is placed.
  if (item->OnLayer_GetItem()) item->_objectSize->Calc();
  _items.push_back(item);
  item->GetNode().SetParent(_transform);
  return item;
}

Vec3 ParalaxLayer::GetItemPosition() const {
  const Vec2 wanted = _itemLast ? _itemLast->TrailingEdge() : GetItemPositionFirst();
  const Vec3 own = _transform->Position();
  const auto along = [&](float Vec2::* axis) {
    const float sign = _axisDirrectionSign.*axis;
    if (sign == 0) return own.XY().*axis;
    const float entry = GetCamBorder_Show().*axis;
    // Travelling left with the entry border at 10, a trailing edge at 8 is already inside, so the
    // new item starts at 10. One at 12 is still outside and is used as it is. An axis that does
    // not move takes the layer's own coordinate.
    const bool wouldPopUp = _isInit && _isGenerationOutOfView && wanted.*axis * sign > entry * sign;
    return wouldPopUp ? entry : wanted.*axis;
  };
  return {along(&Vec2::x), along(&Vec2::y), own.z};
}

Vec2 ParalaxLayer::GetItemPositionFirst() const {
  constexpr float kMiddle = 0.5f;
  const Vec2 share{Draw(_startAreaOffsetXType, _startAreaOffsetX, _startAreaOffsetRangeX, kMiddle),
                   Draw(_startAreaOffsetYType, _startAreaOffsetY, _startAreaOffsetRangeY, kMiddle)};
  const Vec2 shift{Draw(_startPositionOffsetXType, _startPositionOffsetX, _startPositionOffsetRangeX),
                   Draw(_startPositionOffsetYType, _startPositionOffsetY, _startPositionOffsetRangeY)};
  // The share runs from the entry border across the area. Travelling left from a border at 10 with
  // a width of 20, the default half gives 10 - 10 = 0, the middle; a shift of 2 carries it on to
  // -2.
  return GetCamBorder_Show() + (Area().Size() * share + shift) * _axisDirrectionSign;
}

Vec2 ParalaxLayer::GetItemOffset() const {
  // On a moving axis the gap leads backward from the item ahead, so travelling left with a gap of
  // 2 adds 2, and the first item gets none. On a still axis the gap is a plain shift for every
  // item.
  const auto along = [this](float sign, float gap) { return sign == 0 ? gap : _itemLast ? -sign * gap : 0; };
  return {along(_axisDirrectionSign.x,
                Draw(_itemBetweenOffsetXType, _itemBetweenOffsetX, _itemBetweenOffsetRangeX)),
          along(_axisDirrectionSign.y,
                Draw(_itemBetweenOffsetYType, _itemBetweenOffsetY, _itemBetweenOffsetRangeY))};
}

Ref<ParalaxLayer> ParalaxController::GetLayer(std::string_view name) const {
  for (const auto& layer : _layers) {
    if (layer && layer->GetNode().Name() == name) return layer;
  }
  return {};
}

std::vector<Ref<ParalaxItem>> ParalaxController::GetItems() const {
  std::vector<Ref<ParalaxItem>> items;
  for (const auto& layer : _layers) {
    if (layer) items.insert(items.end(), layer->Items().begin(), layer->Items().end());
  }
  return items;
}

void ParalaxController::Init(float speed) {
  // Layers read the speed during their own `Init`, so it is set first. An inactive layer gets no
  // controller here, and its `SetDistance` does nothing while it has none.
  _curSpeed = speed;
  for (const auto& layer : _layers) {
    if (layer && layer->GetNode().IsActiveInHierarchy()) layer->Init(this);
  }
  _isInit = true;
}

void ParalaxController::SetSpeed(float speed, float time, float delay, EaseType easeType,
                                 actionParalaxController onSetSpeedComplete) {
  // The running change is stopped first, since two tweens would both write `_curSpeed`. The new
  // one starts from the speed reached so far, so there is no jump.
  TweenEngine::Stop(GetNode());
  TweenEngine::ValueTo(GetNode(), _curSpeed, speed,
                       {.time = time,
                        .delay = delay,
                        .ease = easeType,
                        .onUpdate = {this, &ParalaxController::OnSpeed_Update},
                        .onComplete = std::move(onSetSpeedComplete)});
}

// A direct call moves the layers without adding to `_distanceTotal`.
void ParalaxController::SetDistance(float distance) {
  for (const auto& layer : _layers) {
    if (layer) layer->SetDistance(distance);
  }
}

void ParalaxController::onStarted() {
  if (_isStartFromAwake) Init();
}

void ParalaxController::onFrame() {
  // A speed of 3 over 0.02 seconds gives a step of 0.06. The total is signed, so moving back
  // lowers it. A zero step still reaches the layers, but the event is not raised.
  const float step = _curSpeed * Time::Delta();
  _distanceTotal += step;
  SetDistance(step);
  if (step != 0) OnParalaxController_DistanceUpdate();
}

void ParalaxController::OnSpeed_Update(float speed) {
  // The speed is stored before the event, so that listeners read the new one.
  _curSpeed = speed;
  OnParalaxController_SpeedUpdate();
}
