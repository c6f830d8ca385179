#pragma once

#include <vector>

#include "engine/scene/component.h"

class ObjectPool;
class ObjectPoolItem;

/// Lets another component of a pooled node hear what its `ObjectPoolItem` hears.
class IObjectPoolItem {
 public:
  virtual ~IObjectPoolItem() = default;

  virtual void GetPool() = 0;
  virtual void SetPool() = 0;
  virtual void InitPool(Ref<ObjectPool> objectPool, Ref<ObjectPoolItem> item) = 0;
};

/// The base of things that are used again instead of being destroyed.
class ObjectPoolItem : public Component {
 public:
  /// The template that it is a copy of.
  Ref<ObjectPoolItem> SelfPrefab() const { return _selfPrefab; }

  /// Goes back into its pool. Nothing happens if it is there already.
  void SetPool();
  /// For the pool: the item has been handed out.
  void GetPool();
  /// For the pool: the item has just been made.
  void InitPool(Ref<ObjectPool> objectPool, Ref<ObjectPoolItem> selfPrefab);

 protected:
  virtual void getPool() {}
  virtual void setPool() {}
  virtual void initPool() {}

  Ref<ObjectPool> _objectPool;

 private:
  Ref<ObjectPoolItem> _selfPrefab;
  std::vector<Ref<IObjectPoolItem>> _interfaces;
};

/// Keeps inactive copies of its templates for things that come and go often.
class ObjectPool : public Component {
 public:
  using actionObjectPool = Callback<Ref<ObjectPool>, Ref<ObjectPoolItem>>;

  /// Activates and hands out the item with a `T` that has waited longest, or else a copy of any template
  /// that has one. None if there is neither.
  template <class T>
  Ref<T> Get() {
    const auto item =
        HandOut([](const ObjectPoolItem& each) { return static_cast<bool>(each.GetComponent<T>()); });
    return item ? item->template GetComponent<T>() : nullptr;
  }

  /// A waiting or new copy of that very template. It is neither activated nor told.
  template <class T>
  Ref<T> Get(Ref<ObjectPoolItem> prefab) {
    return TakeCopyOf(prefab)->GetComponent<T>();
  }

  /// Deactivates the item and keeps it. False if it was here already.
  bool Set(Ref<ObjectPoolItem> item);

  actionObjectPool OnObjectPool_Set;

  /// Where the items wait.
  Ref<Node> _transform;
  std::vector<Ref<ObjectPoolItem>> _prefabs;

 private:
  using Filter = std::function<bool(const ObjectPoolItem&)>;

  void onWired() override;
  Ref<ObjectPoolItem> HandOut(const Filter& fits);
  Ref<ObjectPoolItem> TakeCopyOf(Ref<ObjectPoolItem> prefab);
  Ref<ObjectPoolItem> TakeWaiting(const Filter& fits);
  Ref<ObjectPoolItem> Create(Ref<ObjectPoolItem> prefab);

  /// In the order of their return.
  std::vector<Ref<ObjectPoolItem>> _items;
};
