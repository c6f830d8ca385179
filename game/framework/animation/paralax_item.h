#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "engine/render/sprite.h"
#include "game/framework/animation/object_pool.h"
#include "game/framework/animation/object_size.h"

class ParalaxItem;
class ParalaxLayer;

/// The base of what varies a parallax item, moves it on its own or changes where it counts as visible.
class ParalaxItem_Plugin : public Component {
 public:
  void Init(Ref<ParalaxLayer> paralaxLayer, Ref<ParalaxItem> paralaxItem);
  Vec2 OnItem_PositionShow(Vec2 leadingEdge) { return onItem_PositionShow(leadingEdge); }
  Vec2 OnItem_PositionHide(Vec2 trailingEdge) { return onItem_PositionHide(trailingEdge); }
  Vec2 SetDistance(Vec2 dist) { return setDistance(dist); }
  bool OnLayer_GetItem() { return onLayer_GetItem(); }

 protected:
  Ref<ParalaxLayer> _paralaxLayer;
  Ref<ParalaxItem> _paralaxItem;

 private:
  virtual Vec2 onItem_PositionHide(Vec2 pos) { return pos; }
  virtual Vec2 onItem_PositionShow(Vec2 pos) { return pos; }
  virtual Vec2 setDistance(Vec2 dist) { return dist; }
  /// The layer has taken the item. True if the item's size may have changed.
  virtual bool onLayer_GetItem() { return false; }
  virtual void init() {}
};

/// One link of a `ParalaxLayer`'s endless chain.
class ParalaxItem : public ObjectPoolItem {
 public:
  /// `not_show` has yet to come into view; `hide` has left it.
  NAMED_MEMBER_ENUM(VISIBLE_STATE, not_show, show, hide);

  VISIBLE_STATE VisibleState() const { return _visibleState; }
  bool IsFlip() const { return _isFlip; }
  /// Per axis the way that its layer moves it: 1, -1 or 0.
  Vec2 AxisDirrectionSign() const;
  /// In the world: the side that goes first, and the opposite one.
  Vec2 LeadingEdge() const;
  Vec2 TrailingEdge() const;

  template <class T>
  Ref<T> GetPlugin() const {
    return Helper::FirstOf<T>(_plugins);
  }

  /// Leaves its layer for its pool.
  void RemoveManual();

  // For the layer.
  void InitLayer(Ref<ParalaxLayer> paralaxLayer);
  /// Lets the plugins vary the item. True if its size may have changed.
  bool OnLayer_GetItem();
  /// Takes its place behind `itemNext`.
  void Init(Ref<ParalaxItem> itemNext, Vec3 pos);
  /// Moves, and returns how far: its plugins have a say.
  virtual Vec2 SetDistance(Vec2 dist);
  void Reverse() { std::swap(_itemNext, _itemPrev); }

  Ref<ObjectSize> _objectSize;
  /// The item ahead, and the one behind.
  Ref<ParalaxItem> _itemNext;
  Ref<ParalaxItem> _itemPrev;
  /// While it is off, the layer neither moves nor switches the item.
  bool _isUpdateEnable = true;

 protected:
  void onWired() override;

  virtual void onItem_Show() {}
  virtual void onItem_Hide() {}
  /// The item has been bound to a layer.
  virtual void init_layer() {}
  /// The item has been placed.
  virtual void init() {}
  /// The item has moved that far.
  virtual void SetDistance_Virtual(Vec2 /*dist*/) {}
  virtual void OnItem_SetStartPos(Vec3 pos);

  Ref<ParalaxLayer> _paralaxLayer;

 private:
  VISIBLE_STATE FindVisibleState() const;
  void UpdateVisibleState();

  std::vector<Ref<ParalaxItem_Plugin>> _plugins;
  VISIBLE_STATE _visibleState = VISIBLE_STATE::not_show;
  bool _isFlip = false;
};

/// Mirrors every other item along the motion, so that any picture joins its neighbours without a seam.
class ParalaxItem_Flip : public ParalaxItem_Plugin {
 public:
  float FilpSign() const { return _filpSign; }

 private:
  void onWired() override { DefaultToOwn(_transform); }
  bool onLayer_GetItem() override;

  Ref<Node> _transform;
  float _filpSign = 1;
};

/// Lets an item count as visible earlier and for longer, by distances drawn from ranges.
class ParalaxItem_PositionCorrect : public ParalaxItem_Plugin {
 private:
  Vec2 onItem_PositionShow(Vec2 pos) override { return pos + AlongMotion(_showX, _showY); }
  Vec2 onItem_PositionHide(Vec2 pos) override { return pos - AlongMotion(_hideX, _hideY); }
  Vec2 AlongMotion(Vec2 rangeX, Vec2 rangeY) const;

  Vec2 _showX;
  Vec2 _showY;
  Vec2 _hideX;
  Vec2 _hideY;
};

/// Gives each item a scale from a range.
class ParalaxItem_Scale : public ParalaxItem_Plugin {
 private:
  void onWired() override { DefaultToOwn(_transform); }
  bool onLayer_GetItem() override;

  Ref<Node> _transform;
  Vec2 _range{1, 1};
};

/// Moves an item on its own, even while its layer stands.
class ParalaxItem_Speed : public ParalaxItem_Plugin {
 public:
  /// Units a second.
  Vec2 _speed;

 private:
  Vec2 setDistance(Vec2 dist) override;
};

/// Gives each item any one of some sprites.
class ParalaxItem_SpriteRenderer : public ParalaxItem_Plugin {
 private:
  void onWired() override;
  bool onLayer_GetItem() override;

  Ref<SpriteRenderer> _spriteRenderer;
  std::vector<Sprite> _sprites;
};
