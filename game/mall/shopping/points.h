#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "game/mall/shopping/item_params.h"

class Collider2D;
class Common_Item;
class Common_PointsController;

/// The tag of a slot where an item belongs.
inline constexpr std::string_view kRight = "right";
/// The tag of a slot that shows a wrong item for a moment, before it flies home.
inline constexpr std::string_view kWrong = "wrong";

/// A slot that holds items: a place in a bag, on a shelf, on a chair.
class Common_Point : public Component {
 public:
  using actionPoint = Callback<Ref<Common_Point>, Ref<Common_Item>>;

  /// Initialises the items that it starts with, without any notice.
  void Init(Ref<Common_PointsController> pointsController);

  /// It does not take the item out of another slot: `Common_Item::ResetPoint` does.
  void SetItem(Ref<Common_Item> item);
  void ResetItem(Ref<Common_Item> item);

  const std::vector<Ref<Common_Item>>& Items() const { return _items; }
  int CountItems() const { return static_cast<int>(_items.size()); }
  /// The first held item that is a `T`.
  template <class T = Common_Item>
  Ref<T> GetItem() const {
    for (const auto& item : _items) {
      if (const auto found = item.template As<T>()) return found;
    }
    return {};
  }

  Ref<Common_PointsController> PointsController() const { return _pointsController; }

  actionPoint OnPoint_SetItem;
  actionPoint OnPoint_ResetItem;

  /// "right", "wrong", or empty for a slot without a verdict.
  std::string _tag;
  Ref<Node> _transform;

 protected:
  void onWired() override { DefaultToOwn(_transform); }

 private:
  std::vector<Ref<Common_Item>> _items;
  Ref<Common_PointsController> _pointsController;
};

/// The area in which a drop probe finds a drop controller.
class Common_PointsCollider : public Component {
 public:
  void Init(Ref<Common_PointsController> pointsController) { _pointsController = pointsController; }

  bool GetEnable() const;
  void SetEnable(bool flag);

  template <class T>
  Ref<T> GetPointsController() const {
    const auto controller = _pointsController.As<Component>();
    return controller ? controller->GetComponent<T>() : nullptr;
  }

  Ref<Collider2D> _collider;

 private:
  void onWired() override;

  Ref<Common_PointsController> _pointsController;
};

/// Slots that a drop controller takes over when it is initialised.
class Common_PointsGroup : public Component {
 public:
  std::vector<Ref<Common_Point>> _points;

 private:
  void onWired() override { DefaultToDescendants(_points); }
};

/// The slots of one target, such as a bag or a trolley, and its rules for which of them takes an item.
/// Searches look at those slots that are a `T`; what `prms` mean is up to the subclass.
class Common_PointsController : public Component {
 public:
  using actionPointsController = Callback<Ref<Common_PointsController>, Ref<Common_Point>, Ref<Common_Item>>;

  /// For its owner to call once.
  void Init();

  /// Whether drop probes find it.
  bool GetEnable() const { return _collider->GetEnable(); }
  void SetEnable(bool flag) { _collider->SetEnable(flag); }

  /// At most one from each slot.
  template <class T = Common_Item>
  std::vector<Ref<T>> GetItems() const {
    std::vector<Ref<T>> items;
    for (const auto& point : _points) {
      if (const auto item = point->template GetItem<T>()) items.push_back(item);
    }
    return items;
  }

  /// Every item of every slot, or of those with that tag.
  std::vector<Ref<Common_Item>> AllItems(std::string_view tag = {}) const;
  float GetItemsWeight(std::string_view tag = {}) const;

  /// The slot that holds the item.
  template <class T = Common_Point>
  Ref<T> GetPoint(Ref<Common_Item> childItem) const {
    const auto holding =
        Those<T>([&](const Common_Point& point) { return std::ranges::count(point.Items(), childItem); });
    return holding.empty() ? nullptr : holding.front();
  }

  template <class T = Common_Point>
  std::vector<Ref<T>> GetPointsFree(const ItemParams& prms = {}) const {
    return Those<T>([&](const Common_Point& point) { return CheckPointFree(point, prms); });
  }
  template <class T = Common_Point>
  Ref<T> GetPointFree(const ItemParams& prms = {}) const {
    return AnyOf(GetPointsFree<T>(prms));
  }

  /// The least filled slots of that tag, or of all if it is empty.
  template <class T = Common_Point>
  std::vector<Ref<T>> GetPointsItemMin(std::string_view tag = {}, const ItemParams& prms = {}) const {
    auto points = Those<T>([&](const Common_Point& point) {
      return (tag.empty() || point._tag == tag) && GetPointItemsCount(point, prms) >= 0;
    });
    if (points.empty()) return points;
    const auto count = [&](const Ref<T>& point) { return GetPointItemsCount(*point, prms); };
    const int least = count(std::ranges::min(points, {}, count));
    std::erase_if(points, [&](const Ref<T>& point) { return count(point) != least; });
    return points;
  }
  template <class T = Common_Point>
  Ref<T> GetPointItemMin(std::string_view tag = {}, const ItemParams& prms = {}) const {
    return AnyOf(GetPointsItemMin<T>(tag, prms));
  }

  /// Puts the item into a free slot, and returns that; none if there is none.
  template <class T = Common_Point>
  Ref<T> AddItem(Ref<Common_Item> item, const ItemParams& prms = {}) {
    return AddItem<T>(item, GetPointFree<T>(prms), prms);
  }
  template <class T = Common_Point>
  Ref<T> AddItem(Ref<Common_Item> item, Ref<Common_Point> point, const ItemParams& prms = {}) {
    return addItem(item, point, prms).template As<T>();
  }

  /// How full a slot counts; -1 rules it out for these parameters.
  virtual int GetPointItemsCount(const Common_Point& point, const ItemParams& /*prms*/) const {
    return point.CountItems();
  }
  virtual bool CheckPointFree(const Common_Point& point, const ItemParams& prms) const {
    return GetPointItemsCount(point, prms) == 0;
  }

  actionPointsController OnPointsController_SetItem;
  actionPointsController OnPointsController_ResetItem;

  Ref<Node> _transform;
  /// Left out in the content: the first one on or below the node.
  Ref<Common_PointsCollider> _collider;
  /// With neither these nor groups in the content: all slots below the node.
  std::vector<Ref<Common_Point>> _points;

 protected:
  void onWired() override;

  /// At the end of `Init`.
  virtual void init() {}
  virtual void onPoint_SetItem(Ref<Common_Point>, Ref<Common_Item>) {}
  virtual void onPoint_ResetItem(Ref<Common_Point>, Ref<Common_Item>) {}
  virtual Ref<Common_Point> addItem(Ref<Common_Item> item, Ref<Common_Point> point, const ItemParams& prms);

 private:
  template <class T, class Fits>
  std::vector<Ref<T>> Those(const Fits& fits) const {
    std::vector<Ref<T>> found;
    for (const auto& point : _points) {
      if (const auto match = point.template As<T>(); match && fits(*point)) found.push_back(match);
    }
    return found;
  }

  template <class T>
  static Ref<T> AnyOf(const std::vector<Ref<T>>& points) {
    return points.empty() ? nullptr : Random::Pick(points);
  }

  std::vector<Ref<Common_PointsGroup>> _groups;
};
