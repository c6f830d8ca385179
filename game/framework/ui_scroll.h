#pragma once

#include <vector>

#include "game/framework/animation/object_size.h"
#include "game/framework/touch/receivers.h"

class UIScroll;
class UIScroll_Container;

/// The base of a scroll list's entries. A subclass reports its own clicks and touches through the callbacks.
class UIScroll_Item : public Component {
 public:
  using actionItem = Callback<Ref<UIScroll_Item>>;
  using actionItemTouch = Callback<Ref<UIScroll_Item>, const Touches&>;

  /// Its index in the list that it was handed over in.
  int GetIid() const { return getIid(); }
  void SetTouchable(bool flag) { setTouchable(flag); }

  // For the list.
  void Init(Ref<UIScroll> uiScroll, Ref<UIScroll_Container> uiScrollContainer, int iid);
  /// Joins the content at that point of the world.
  void SetPos(Vec2 posTo, Ref<Node> content);
  /// Jumps to `posFrom`, a point of the world, and glides back at `speed` units a second.
  void SetPos(Vec3 posFrom, float speed);
  void UpdatePos() { updatePos(); }
  void OnItems_TouchUpManual() { onItems_TouchUpManual(); }

  actionItem OnItem_Click;
  actionItemTouch OnItem_TouchDown;
  actionItemTouch OnItem_TouchUpUniversal;

  Ref<ObjectSize> _objectSize;

 protected:
  void onWired() override { DefaultToOwn(_objectSize); }

  /// A drag has begun: end any press, without a click.
  virtual void onItems_TouchUpManual() {}
  virtual int getIid() const { return _iid; }
  virtual void setTouchable(bool /*flag*/) {}
  /// The entry has been placed, or has moved with the content.
  virtual void updatePos() {}
  /// The entry has been placed by a layout.
  virtual void setPos() {}
  /// The entry has got its list and its index.
  virtual void init() {}

  Ref<UIScroll> _uiScroll;
  Ref<UIScroll_Container> _uiScrollContainer;
  int _iid = 0;
};

/// A scroll list's content: the node that carries the entries on a grid, and that a drag moves.
class UIScroll_Container : public Component {
 public:
  using Items = std::vector<Ref<UIScroll_Item>>;
  using actionContainer = UIScroll_Item::actionItem;
  using actionContainerTouch = UIScroll_Item::actionItemTouch;

  /// The entries' bounds, with the margin.
  Rect GetRect() const;

  // For the list.
  void Init(Ref<UIScroll> uiScroll);
  void SetItems(Items items);
  /// Closes the gaps at once, and returns where the entries that were placed stood before.
  std::vector<Vec3> RemoveItmes(Items items);
  void Shift(Vec2 shift);
  void SetTouchable(bool flag);
  void OnItems_TouchUpManual();

  actionContainer OnContainer_ItemClick;
  actionContainerTouch OnContainer_ItemTouchDown;
  actionContainerTouch OnContainer_ItemTouchUpUniversal;

  /// In the order of the layout.
  Items _items;
  /// Columns and rows; 0 for as many as it takes.
  Vec2 _gridSize{0, 1};
  /// Where the grid starts in its area: -1, 0 or 1. The content never moves along an axis whose pivot is 0.
  Vec2 _gridPivot{0, 1};
  /// The margin around the entries.
  Vec2 _areaOffset;
  Vec2 _distanceBetween;

 private:
  void onWired() override { DefaultToOwn(_transform, _objectSize); }
  std::vector<Vec2> GetPositions();

  Ref<Node> _transform;
  Ref<ObjectSize> _objectSize;
  Ref<UIScroll> _uiScroll;
};

/// A window on a grid of entries, which a finger scrolls while they are taller than the window. The content
/// follows the finger and stops with it.
class UIScroll : public Component, public ITouchController {
 public:
  using Items = UIScroll_Container::Items;
  using actionScrollItem = Callback<Ref<UIScroll>, Ref<UIScroll_Item>>;
  using actionScrollItemTouch = Callback<Ref<UIScroll>, Ref<UIScroll_Item>, const Touches&>;

  bool CanScroll() const { return _canScroll; }

  void Init(Items items = {});
  /// Destroys the entries that it had, and lays these out.
  void SetItems(Items items);
  /// Destroys these entries; the others glide into the gaps.
  void RemoveItems(Items items);
  /// Moves the content, as far as the window allows.
  void Shift(Vec2 shift);
  /// For the entries and the dragging alike.
  void SetTouchable(bool flag);
  /// A locked list ignores drags.
  void SetLock(bool flag) { _isLock = flag; }

  void OnTouchSimple_Down(const Touches& touches, int objectDownCount) override;
  void OnTouchSimple_Up(const Touches& touches, int objectUpCount, int objectUpOutsideCount) override;
  void OnTouchSimple_DownUpdate(const Touches& touches, int objectMoveCount, int objectTouchDownCount,
                                EVENT_SENDING_POSITION evendSendingPosition) override;

  Event<Ref<UIScroll>, Ref<UIScroll_Item>> OnScrollItem_Click;
  Event<Ref<UIScroll>, Ref<UIScroll_Item>, const Touches&> OnScrollItem_TouchDown;
  Event<Ref<UIScroll>, Ref<UIScroll_Item>, const Touches&> OnScrollItem_UpUniversal;

  Ref<UIScroll_Container> _container;
  /// Where the grid is laid out.
  Ref<ObjectSize> _areaContainer;
  /// Where a finger must come down to drag.
  Ref<ObjectSize> _areaTouch;
  /// The window, which the content must fill.
  Ref<ObjectSize> _areaScroll;

 protected:
  void onWired() override;

  virtual void init() {}
  virtual void onDestroy() {}

 private:
  static constexpr int kNoFinger = -1;

  void onDestroyed() override;
  void UpdateCanScroll();
  Vec2 CheckBorder(Vec2 shift) const;
  bool HasOwnFinger(const Touches& touches) const;
  void StopDrag();

  int _touchFingerId = kNoFinger;
  Vec2 _totalShift;
  bool _isItemsTouchUpManual = false;
  bool _canScroll = false;
  bool _isLock = false;
};
