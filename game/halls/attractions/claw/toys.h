#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/mall/shopping/item.h"

/// A prize in the claw machine.
class AttractionsToys_Toy : public Common_Item {
 public:
  /// Whether it falls, collides and can be felt by triggers.
  void SetEnable(bool flag);

 private:
  void onWired() override;
  void init() override;
  Param getParam(std::string_view) const override { return _pid; }

  /// Its kind: the id under which the task panel knows its picture.
  int _pid = 0;
  Ref<Rigidbody2D> _rigidbody;
  std::vector<Ref<Common_ItemCollider>> _colliders;
};

/// The glass bin. It lays its toys out in rows above its floor, from where they tumble into a heap.
class AttractionsToys_AutomatContainer : public Component {
 public:
  using ToyList = std::vector<Ref<AttractionsToys_Toy>>;

  /// Picks the toys for this game, and holds them in the air.
  void Init();
  /// Lets them fall.
  void Play();
  /// Lays those that are left out anew.
  void Reset();
  void Remove(Ref<AttractionsToys_Toy> toy) { std::erase(_toys, toy); }
  const ToyList& Toys() const { return _toys; }

  Ref<Collider2D> _area;

 private:
  void onWired() override { DefaultToDescendants(_toysAll); }
  void Set(const ToyList& toys) const;

  /// All inactive at first.
  ToyList _toysAll;
  ToyList _toys;
};

/// The chute. It takes any toy that falls in.
class AttractionsToys_ToysCollector : public Component {
 public:
  using actionToysCollector = Callback<Ref<AttractionsToys_Toy>>;

  void Init();
  int ToysCount() const { return static_cast<int>(_toys.size()); }

  /// The toy is inactive by then.
  actionToysCollector OnToysCollector_Collect;

 private:
  void onWired() override { DefaultToOwn(_collider); }
  void OnTriggerEnter2D(Ref<Collider2D> other);

  Ref<Common_ItemCollider> _collider;
  std::vector<Ref<AttractionsToys_Toy>> _toys;
};
