#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "game/framework/animation/object_size.h"

/// What a camera of the game on that node shows when it is not zoomed.
Rect ViewAround(const Node& camera);
/// Where along x a thing that stands at `x` and covers `rect` of the world may stand so that all of it lies
/// in the main camera's view: the lowest and the highest x. A thing wider than the view gets its middle.
Vec2 PlacesInView(float x, const Rect& rect);

/// The base of the rectangles, other than a camera's view, that an `ObjectPosition` can place against.
class ObjectPosition_Plugin : public Component {
 public:
  Rect GetRect() const { return getRect(); }

 private:
  virtual Rect getRect() const { return {}; }
};

/// A collider's bounds.
class ObjectPosition_Collider : public ObjectPosition_Plugin {
 private:
  Rect getRect() const override;

  Ref<Collider2D> _collider;
};

/// Another object's rectangle.
class ObjectPosition_ObjectSize : public ObjectPosition_Plugin {
 private:
  Rect getRect() const override { return _objectSize ? _objectSize->GetRect() : Rect(); }

  Ref<ObjectSize> _objectSize;
};

/// A sprite's bounds.
class ObjectPosition_SpriteRenderer : public ObjectPosition_Plugin {
 private:
  Rect getRect() const override;

  Ref<SpriteRenderer> _spriteRenderer;
};

/// Works out where an object must stand to touch an edge or corner of the view, or of another rectangle,
/// from inside or outside. It moves nothing.
class ObjectPosition : public Component {
 public:
  NAMED_MEMBER_ENUM(MARGIN_TYPE, None, Left, Right, Top, Bottom, Top_left, Top_right, Bottom_left,
                    Bottom_right, Center, Init);
  NAMED_MEMBER_ENUM(MARGIN_SIDE, In, Out);
  NAMED_MEMBER_ENUM(MARGIN_RECT, CameraMain, CameraUI, Plugins);

  /// The node that is placed.
  Ref<Node> Transform() const { return _objectSize->_transform; }

  /// The first call records the place that the margin `Init` stands for.
  void Init();
  /// Starts from the present position.
  Vec3 GetPos(MARGIN_TYPE marginType, MARGIN_SIDE marginSide);
  /// `position` with the axes replaced that the margin sets. At an edge, `offset` leads away from it.
  Vec3 GetPos(MARGIN_TYPE marginType, MARGIN_SIDE marginSide, Vec3 position, Vec2 offset);

  Ref<ObjectSize> _objectSize;
  MARGIN_RECT _marginRect = MARGIN_RECT::CameraMain;
  /// Keep clear of the screen's notches.
  bool _allowSafeAres = true;

 private:
  void onWired() override;
  Rect MarginRect() const;
  /// How far the safe area pushes an object away from those edges.
  Vec2 SafeInset(Vec2 edge) const;

  std::vector<Ref<ObjectPosition_Plugin>> _plugins;
  Vec3 _initPos;
  bool _isInit = false;
};
