/*
 * Links an item's touches, flight, slot and parts, and passes what happens to both the subclass
 * and the owner. `Init` connects the flight's notices, then initialises the parts, and only then
 * runs the subclass's `init`, which can thus count on finished children. The collider component
 * passes on its trigger notices in a similar way.
 */
#include "game/mall/shopping/item.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_size.h"

REGISTER_COMPONENT(Common_Item, Component, _transform, _anim, _touchObject, _objectSize, _jelly, _items);
REGISTER_COMPONENT(Common_ItemCollider, Component, _item, _transform, _collider);

void Common_Item::onWired() {
  DefaultToOwn(_transform, _anim, _touchObject, _objectSize);
  DefaultToDescendants(_jelly);
}

void Common_Item::Init() {
  if (_anim) {
    const auto relay = [this](void (Common_Item::*hook)(), const actionItem& callback) {
      // `callback` is bound to the item's own member, not to a copy, so an owner may still set
      // `OnItem_PointStart` and its fellows after `Init` and be heard.
      return Callback<>(this, [this, hook, &callback] {
        (this->*hook)();
        callback(this);
      });
    };
    _anim->OnItemAnim_PointStart = relay(&Common_Item::onItemAnim_PointStart, OnItem_PointStart);
    _anim->OnItemAnim_PointComplete = relay(&Common_Item::onItemAnim_PointComplete, OnItem_PointComplete);
    _anim->OnItemAnim_BackStart = relay(&Common_Item::onItemAnim_BackStart, OnItem_BackStart);
    _anim->OnItemAnim_BackComplete = relay(&Common_Item::onItemAnim_BackComplete, OnItem_BackComplete);
    _anim->Init();
  }
  if (_touchObject) _touchObject->Init();
  for (const auto& child : _items) {
    // Set first, so that the child can already reach its parent during its own `Init`.
    child->_parentItem = this;
    child->Init();
  }
  init();
}

void Common_Item::setTouchable(bool flag) {
  if (_touchObject) _touchObject->SetTouchable(flag);
}

// An item without a flight component stays where it is, and no start or completion notice follows.
void Common_Item::PlayAnim(Ref<Node> point, const std::string& transformKey) {
  if (_anim) _anim->Play(point, transformKey);
}

void Common_Item::SetPoint(Ref<Common_Point> point) {
  _point = point;
  setPoint(point);
}

void Common_Item::ResetPoint() {
  if (_point) _point->ResetItem(this);
  _point = nullptr;
}

// When the last part goes, `GetWeight` and `GetItemType` fall back to the item's own answers.
void Common_Item::ChildRemove(Ref<Common_Item> item) {
  std::erase(_items, item);
  childRemove(item);
}

// Sums the tree's leaves; an item with parts does not add its own weight. One leaf of weight 1
// beside a part made of three such leaves gives 4.
float Common_Item::GetWeight() const {
  if (_items.empty()) return getWeight();
  float weight = 0;
  for (const auto& child : _items) weight += child->GetWeight();
  return weight;
}

Rect Common_Item::GetRect() const { return _objectSize->GetRect(); }

void Common_Item::Sort(std::vector<Ref<Component>>& hits, Vec2 worldPos, SORT_TYPE sortType) {
  if (sortType == SORT_TYPE::none) return;
  if (sortType == SORT_TYPE::rnd) return Random::Shuffle(hits);
  // Ascending, so for `front` a depth of -1 comes before 0.5. Being stable, it leaves equal hits
  // in the order in which the probe found them. A drop controller is measured at its `_transform`,
  // other components at their own position.
  std::ranges::stable_sort(hits, {}, [&](const Ref<Component>& hit) {
    const auto controller = hit.As<Common_PointsController>();
    const Vec3 position = controller ? controller->_transform->Position() : hit->Position();
    return sortType == SORT_TYPE::front ? position.z : Distance(position, worldPos);
  });
}

void Common_Item::OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) {
  onTouch_Down(obj, touches);
  OnItem_TouchDown(this);
}

void Common_Item::OnTouch_UpUniversal(Ref<TouchObject> obj, const Touches& touches) {
  onTouch_UpUniversal(obj, touches);
  OnItem_TouchUp(this);
}

void Common_Item::OnTouch_DownMove_Update(Ref<TouchObject> obj, const Touches& touches) {
  onTouch_DownMove_Update(obj, touches);
  OnItem_MoveUpdate(this);
}

void Common_ItemCollider::onWired() {
  DefaultToOwn(_transform, _collider);
  if (!_item) _item = GetNode().GetComponentInParent<Common_Item>();
  const auto relay = [this](Event<Ref<Collider2D>>& notice, const actionItemCollider& callback) {
    // Holds the member by reference, so these callbacks too may be set after wiring.
    notice.Subscribe(this, [&callback](Ref<Collider2D> other) { callback(other); });
  };
  relay(_collider->OnTriggerEnter2D, OnItemCollider_TriggerEnter2D);
  relay(_collider->OnTriggerStay2D, OnItemCollider_TriggerStay2D);
  relay(_collider->OnTriggerExit2D, OnItemCollider_TriggerExit2D);
}
