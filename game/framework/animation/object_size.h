#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/helper.h"

class Collider2D;
class SpriteRenderer;

/// The base of whatever can tell the rectangle that something covers in the world.
class ObjectSize_Plugin : public Component {
 public:
  Rect GetRect() { return getRect(); }
  Vec2 GetSize() { return getSize(); }
  /// From the node's position to the rectangle's middle.
  Vec2 GetOffset() { return getOffset(); }
  /// Measures again, after parts have moved or changed.
  void Calc() { calc(); }
  void Init() { init(); }

 protected:
  virtual Rect getRect() { return {}; }
  virtual Vec2 getSize() { return _size; }
  virtual Vec2 getOffset() { return _offset; }
  virtual void calc() {}
  virtual void init() {}

  /// Keeps measured bounds as a size and an offset from `origin`. None, or a mere point, count as nothing.
  void Store(std::optional<Rect> bounds, Vec2 origin);
  Rect StoredAround(Vec2 origin) const { return Rect::Around(origin + _offset, _size); }

 private:
  Vec2 _size;
  Vec2 _offset;
};

/// An object's rectangle in the world: the union of its providers'. It is measured at the first question
/// and from then on moves with the node.
class ObjectSize : public ObjectSize_Plugin {
 public:
  /// The rectangle's point at a pivot (-1 left or bottom, 0 middle, 1 right or top), at the node's depth.
  Vec3 GetPosition(float xPivot, float yPivot);
  /// From that point to the node's position.
  Vec3 GetLocalDistance(float xPivot, float yPivot);

  template <class T>
  Ref<T> GetPlugin() const {
    return Helper::FirstOf<T>(_plugins);
  }

  Ref<Node> _transform;
  std::vector<Ref<ObjectSize_Plugin>> _plugins;
  /// Measure again for every question.
  bool _isUpdateCalc = false;

 private:
  void onWired() override;
  Rect getRect() override;
  Vec2 getSize() override;
  Vec2 getOffset() override;
  void calc() override;
  void init() override;

  bool _isInit = false;
};

/// The base of the providers that measure their parts afresh for every rectangle.
class ObjectSize_Parts : public ObjectSize_Plugin {
 private:
  virtual std::optional<Rect> measure() const = 0;

  Rect getRect() override;
  void calc() override { Store(measure(), Position()); }
};

/// The bounds of those of its colliders that are on active nodes.
class ObjectSize_Colliders : public ObjectSize_Parts {
 public:
  std::vector<Ref<Collider2D>> _colliders;

 private:
  void onWired() override;
  std::optional<Rect> measure() const override;
};

/// The bounds of sprites.
class ObjectSize_SpriteRenderers : public ObjectSize_Parts {
 public:
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  /// Whether sprites on inactive nodes count.
  bool _isHideObjectCalculation = true;

 private:
  void onWired() override;
  std::optional<Rect> measure() const override;
};

/// A plain rectangle in its node's space, for areas in which nothing is drawn or hit.
class ObjectSize_Box : public ObjectSize_Parts {
 public:
  Vec2 _boxSize{1, 1};
  Vec2 _center;

 private:
  std::optional<Rect> measure() const override;
};
