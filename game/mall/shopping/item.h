#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/physics/collider.h"
#include "game/framework/touch/touch_object.h"
#include "game/mall/shopping/item_anim.h"
#include "game/mall/shopping/points.h"

class ObjectJelly;
class ObjectSize;
class SpriteRenderer;

/// Whatever a child drags or taps: a product, a bag, a coin, a guest. It tells of each touch and flight first
/// its own lower-case hook, for a subclass, and then its callback, for the level that owns it.
class Common_Item : public Component,
                    public ITouchObject_Down,
                    public ITouchObject_Up,
                    public ITouchObject_Update {
 public:
  /// The order of a probe's finds: as they come, front to back, nearest first, or shuffled.
  enum class SORT_TYPE { none, front, near, rnd };
  using actionItem = Callback<Ref<Common_Item>>;
  /// What `getParam` may answer: nothing, an id, or the item's pictures.
  using Param = std::variant<std::monostate, int, std::vector<Ref<SpriteRenderer>>>;

  /// For its owner to call once. It initialises its child items too.
  void Init();
  void SetTouchable(bool flag) { setTouchable(flag); }

  /// Flies into `point`, or without one to the place remembered under the key.
  void PlayAnim(Ref<Node> point, const std::string& transformKey = "");
  void PlayAnim(const std::string& transformKey) { PlayAnim(nullptr, transformKey); }
  /// Flies into the slot that holds it, or home if none does.
  void FlyToPoint() { PlayAnim(_point ? _point->_transform : nullptr, "init"); }
  bool IsFlying() const { return _anim && _anim->AnimaState() == Common_ItemAnim::ANIM_STATE::play; }

  /// The item's side alone: levels use `Common_Point::SetItem`.
  void SetPoint(Ref<Common_Point> point);
  /// Leaves its slot, if it is in one.
  void ResetPoint();
  template <class T = Common_Point>
  Ref<T> GetPoint() const {
    return _point.As<T>();
  }

  void ChildRemove(Ref<Common_Item> item);

  void SetParam(const ItemParams& objects) { setParam(objects); }
  /// Throws if the item answers with anything but a `T`.
  template <class T = int>
  T GetParam(std::string_view key = {}) const {
    return std::get<T>(getParam(key));
  }
  /// An item with children is of its first child's kind.
  template <class T = int>
  T GetItemType() const {
    return _items.empty() ? static_cast<T>(getItemType()) : _items.front()->GetItemType<T>();
  }
  /// An item with children weighs what they do.
  float GetWeight() const;

  /// In the world.
  Rect GetRect() const;

  /// The drop probe: the drop controllers of that class whose colliders hold the point.
  template <class T>
  static std::vector<Ref<T>> FindPointsControllers(Vec2 worldPos, SORT_TYPE sortType = SORT_TYPE::near) {
    return Probe<T>(worldPos, sortType, [](const Collider2D& hit) {
      const auto marker = hit.GetComponent<Common_PointsCollider>();
      return marker ? marker->GetPointsController<T>() : nullptr;
    });
  }
  template <class T>
  static Ref<T> FindPointsController(Vec2 worldPos, SORT_TYPE sortType = SORT_TYPE::near) {
    return FirstOrNone(FindPointsControllers<T>(worldPos, sortType));
  }
  /// The same for any component beside a collider.
  template <class T>
  static std::vector<Ref<T>> FindObjectsCollider(Vec2 worldPos, SORT_TYPE sortType = SORT_TYPE::near) {
    return Probe<T>(worldPos, sortType, [](const Collider2D& hit) { return hit.GetComponent<T>(); });
  }
  template <class T>
  static Ref<T> FindObjectCollider(Vec2 worldPos, SORT_TYPE sortType = SORT_TYPE::near) {
    return FirstOrNone(FindObjectsCollider<T>(worldPos, sortType));
  }

  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_Up(Ref<TouchObject> obj, const Touches& touches) override { onTouch_Up(obj, touches); }
  void OnTouch_UpOutside(Ref<TouchObject> obj, const Touches& touches) override {
    onTouch_UpOutside(obj, touches);
  }
  void OnTouch_UpUniversal(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_DownMove_Update(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_DownStay_Update(Ref<TouchObject> obj, const Touches& touches) override {
    onTouch_DownStay_Update(obj, touches);
  }
  Vec3 OnTouch_DownPosition(Ref<TouchObject> obj, Vec3 newWorldPos) override {
    return onTouch_DownPosition(obj, newWorldPos);
  }

  actionItem OnItem_TouchDown;
  actionItem OnItem_MoveUpdate;
  /// Once for each release, over the item or not.
  actionItem OnItem_TouchUp;
  actionItem OnItem_PointStart;
  actionItem OnItem_PointComplete;
  actionItem OnItem_BackStart;
  actionItem OnItem_BackComplete;

  // Left out in the content, these are the node's own; the jelly is the first one on or below it.
  Ref<Node> _transform;
  Ref<Common_ItemAnim> _anim;
  Ref<TouchObject> _touchObject;
  Ref<ObjectSize> _objectSize;
  Ref<ObjectJelly> _jelly;
  /// The parts that it is made of: a pizza's slices.
  std::vector<Ref<Common_Item>> _items;
  Ref<Common_Item> _parentItem;

 protected:
  void onWired() override;

  /// At the end of `Init`.
  virtual void init() {}
  virtual void setTouchable(bool flag);

  virtual void onTouch_Down(Ref<TouchObject>, const Touches&) {}
  virtual void onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {}
  virtual void onTouch_DownStay_Update(Ref<TouchObject>, const Touches&) {}
  virtual Vec3 onTouch_DownPosition(Ref<TouchObject>, Vec3 newWorldPos) { return newWorldPos; }
  virtual void onTouch_Up(Ref<TouchObject>, const Touches&) {}
  virtual void onTouch_UpOutside(Ref<TouchObject>, const Touches&) {}
  virtual void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {}

  virtual void onItemAnim_PointStart() {}
  virtual void onItemAnim_PointComplete() {}
  virtual void onItemAnim_BackStart() {}
  virtual void onItemAnim_BackComplete() {}

  /// It has entered that slot, or with none has left its own.
  virtual void setPoint(Ref<Common_Point>) {}
  virtual void childRemove(Ref<Common_Item>) {}

  virtual void setParam(const ItemParams&) {}
  virtual Param getParam(std::string_view /*key*/) const { return {}; }
  /// Its department's enumerator, as a number.
  virtual int getItemType() const { return 0; }
  virtual float getWeight() const { return 1; }

  Ref<Common_Point> _point;

 private:
  template <class T>
  static Ref<T> FirstOrNone(const std::vector<Ref<T>>& found) {
    return found.empty() ? nullptr : found.front();
  }

  template <class T, class Behind>
  static std::vector<Ref<T>> Probe(Vec2 worldPos, SORT_TYPE sortType, const Behind& behind) {
    std::vector<Ref<Component>> hits;
    for (const auto& collider : Physics2D::OverlapPointAll(worldPos)) {
      if (const Ref<T> hit = behind(*collider)) hits.push_back(hit);
    }
    Sort(hits, worldPos, sortType);
    std::vector<Ref<T>> found;
    for (const auto& hit : hits) found.push_back(hit.As<T>());
    return found;
  }

  static void Sort(std::vector<Ref<Component>>& hits, Vec2 worldPos, SORT_TYPE sortType);
};

/// A trigger that belongs to an item, so that what it touches can tell which item that was.
class Common_ItemCollider : public Component {
 public:
  using actionItemCollider = Callback<Ref<Collider2D>>;

  void Init(Ref<Common_Item> item) { _item = item; }
  bool IsEnable() const { return _collider->IsEnabled(); }
  void SetEnable(bool flag) { _collider->SetEnabled(flag); }

  template <class T = Common_Item>
  Ref<T> GetItem() const {
    return _item ? _item->GetComponent<T>() : nullptr;
  }

  /// The item behind another collider, if there is one of that class.
  template <class T>
  static Ref<T> GetItem(Ref<Collider2D> collision) {
    const auto other = collision->GetComponent<Common_ItemCollider>();
    return other ? other->GetItem<T>() : nullptr;
  }

  /// The same for a drop controller.
  template <class T>
  static Ref<T> GetPointsController(Ref<Collider2D> collision) {
    const auto marker = collision->GetComponent<Common_PointsCollider>();
    return marker ? marker->GetPointsController<T>() : nullptr;
  }

  actionItemCollider OnItemCollider_TriggerEnter2D;
  actionItemCollider OnItemCollider_TriggerStay2D;
  actionItemCollider OnItemCollider_TriggerExit2D;

  Ref<Node> _transform;
  Ref<Collider2D> _collider;

 private:
  void onWired() override;

  /// Left out in the content, it is the nearest item on or above the node.
  Ref<Common_Item> _item;
};
