#pragma once

#include <vector>

#include "game/mall/shopping/item.h"

class ObjectJellyExt;
class ToysFind_ToysController;

/// A toy of the heap, lying a little askew.
class ToysFind_Toy : public Common_Item {
 public:
  /// From where it touches the floor to its position.
  Vec2 BottomShift() const { return _bottomShift; }
  /// Wobbles in its slot, and then goes to a random place of that heap.
  void SetWrong(Ref<ToysFind_ToysController> toysController);

  Ref<SpriteRenderer> _spriteRenderer;
  Ref<Node> _bottomPoint;
  /// Its picture's place in the task's list.
  int _pid = 0;
  /// Active on the listed toys, for the hint's finger.
  Ref<Node> _tutorialPoint;

 private:
  void init() override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_BackComplete() override;
  Param getParam(std::string_view) const override { return _pid; }

  Ref<ObjectJellyExt> _jellyExt;
  Ref<SpriteRenderer> _shadowSR;
  Vec2 _bottomShift;
};

/// The heap: toys scattered over an area of the floor, the lower ones in front.
class ToysFind_ToysController : public Component {
 public:
  using actionItem = Common_Item::actionItem;

  /// Picks the toys that take part, and scatters them.
  void Init(const actionItem& onToyTouchDown, const actionItem& onToyTouchUp,
            const actionItem& onToyMoveUpdate, const actionItem& onToyPointComplete,
            const actionItem& onToyBackComplete);
  /// Flies the toy to a random place of the heap, or to the nearest.
  void SetToyBack(Ref<ToysFind_Toy> toy, bool isPosRnd);
  /// Either way, fingers lose the toys that they hold.
  void SetTouchable(bool flag);

  /// Those that lie in the heap or fly to it.
  std::vector<Ref<ToysFind_Toy>> _toys;
  /// The area. It lies between x = -2 and 2.
  Ref<Collider2D> _collider2D;

 private:
  void onWired() override;

  /// The least and the greatest x at which a thing that wide lies inside the area at that height.
  Vec2 GetBorderX(float y, float sizex) const;
  Vec3 GetPosRnd(const ToysFind_Toy& toy) const;
  Vec3 GetPos(const ToysFind_Toy& toy) const;
  void ToysSortZ();

  /// The toys' parent, at the depth of the rearmost.
  Ref<Node> _transform;
  /// The area's lowest and highest y.
  Vec2 _border_y;
};
