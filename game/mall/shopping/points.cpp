/*
 * Moves items in and out of slots and passes news of each change upwards. A slot updates the
 * item's link and its own list first, then notifies the controller, which runs its subclass hook
 * before its public callback. The controller's `Init` has to come before any item is moved,
 * because it connects those notices.
 */
#include "game/mall/shopping/points.h"

#include "engine/content/registry.h"
#include "game/mall/shopping/item.h"

REGISTER_COMPONENT(Common_Point, Component, _tag, _transform, _items);
REGISTER_COMPONENT(Common_PointsCollider, Component, _collider);
REGISTER_COMPONENT(Common_PointsGroup, Component, _points);
REGISTER_COMPONENT(Common_PointsController, Component, _points, _groups, _collider, _transform);

void Common_Point::Init(Ref<Common_PointsController> pointsController) {
  _pointsController = pointsController;
  for (const auto& item : _items) {
    item->Init();
    item->SetPoint(this);
  }
}

void Common_Point::SetItem(Ref<Common_Item> item) {
  // An item already held is left alone, so it is never listed twice and no second notice goes out.
  if (std::ranges::count(_items, item) > 0) return;
  item->SetPoint(this);
  _items.push_back(item);
  OnPoint_SetItem(this, item);
}

void Common_Point::ResetItem(Ref<Common_Item> item) {
  if (std::ranges::count(_items, item) == 0) return;
  item->SetPoint(nullptr);
  std::erase(_items, item);
  // Sent after the removal, so a handler sees the new state: with two items before, `CountItems`
  // gives 1 here.
  OnPoint_ResetItem(this, item);
}

void Common_PointsCollider::onWired() { DefaultToOwn(_collider); }
bool Common_PointsCollider::GetEnable() const { return _collider->IsEnabled(); }
void Common_PointsCollider::SetEnable(bool flag) { _collider->SetEnabled(flag); }

void Common_PointsController::onWired() {
  DefaultToOwn(_transform);
  DefaultToDescendants(_collider);
  // With groups present the slots come from them in `Init`; collecting descendants here as well
  // could list a grouped slot twice.
  if (_groups.empty()) DefaultToDescendants(_points);
}

void Common_PointsController::Init() {
  // This appends, so a second call would add the grouped slots again.
  for (const auto& group : _groups) std::ranges::copy(group->_points, back_inserter(_points));
  for (const auto& slot : _points) {
    slot->OnPoint_SetItem = {this, [this](Ref<Common_Point> point, Ref<Common_Item> item) {
                               onPoint_SetItem(point, item);
                               OnPointsController_SetItem(this, point, item);
                             }};
    slot->OnPoint_ResetItem = {this, [this](Ref<Common_Point> point, Ref<Common_Item> item) {
                                 onPoint_ResetItem(point, item);
                                 OnPointsController_ResetItem(this, point, item);
                               }};
    slot->Init(this);
  }
  if (_collider) _collider->Init(this);
  init();
}

std::vector<Ref<Common_Item>> Common_PointsController::AllItems(std::string_view tag) const {
  std::vector<Ref<Common_Item>> items;
  for (const auto& point : _points) {
    // An empty tag takes every slot, while "right" passes over slots tagged "wrong" and those with
    // no tag.
    if (tag.empty() || point->_tag == tag) std::ranges::copy(point->Items(), back_inserter(items));
  }
  return items;
}

float Common_PointsController::GetItemsWeight(std::string_view tag) const {
  float weight = 0;
  for (const auto& item : AllItems(tag)) weight += item->GetWeight();
  return weight;
}

Ref<Common_Point> Common_PointsController::addItem(Ref<Common_Item> item, Ref<Common_Point> point,
                                                   const ItemParams&) {
  // `AddItem` passes a null slot when the search found none free; the item then stays where it was
  // and the caller gets null.
  if (!item || !point) return {};
  point->SetItem(item);
  return point;
}
