#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "game/mall/shopping/item.h"

class BezierSpline;
class ClothAcessory_ItemsController;
class ObjectJellyExt;
class UIPanel_ItemTask;

/// A hat, a pair of glasses or a bow on a turning stand. Dropped on the customer, it stays there if a task
/// asks for it, or shakes its head and goes back.
class ClothAcessory_Item : public Common_Item {
 public:
  NAMED_MEMBER_ENUM(DRESS_TYPE, none = 0, hat, glasses, bow);

  void InitAccesory(Ref<ClothAcessory_ItemsController> itemsController);
  /// Stands it on its slot, remembered as its home, and lets it be touched.
  void Show(bool isjelly);
  /// The open task for this very accessory, if there is one.
  Ref<UIPanel_ItemTask> GetTask();

  DRESS_TYPE _dressType = DRESS_TYPE::none;
  /// Which of its kind: the task's picture and the customer's anchor.
  int _iid = 0;
  /// The shake of a wrong one.
  Ref<ObjectJellyExt> _jellyExt;
  /// Shown only on the accessories that the tasks ask for.
  Ref<Node> _tutorialPoint;

 private:
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_PointComplete() override;
  void onItemAnim_BackComplete() override;
  void setPoint(Ref<Common_Point> point) override;
  int getItemType() const override { return static_cast<int>(_dressType); }

  /// The first slot that it was put into: its place on the stand.
  Ref<Common_Point> _initPoint;
  Ref<ClothAcessory_ItemsController> _itemsController;
  std::vector<Ref<UIPanel_ItemTask>> _tasks;
  /// The task that its last landing fulfils.
  Ref<UIPanel_ItemTask> _task;
};

/// A stand that carries the accessories of one kind round a closed curve, larger at the front.
class ClothAcessory_ItemsController : public Common_PointsController {
 public:
  ClothAcessory_Item::DRESS_TYPE DressType() const { return _items.front()->_dressType; }

  /// Puts them on the free slots in order, as long as both last, and shows them.
  void ItemShow(bool isjelly, const std::vector<Ref<Common_Item>>& items);

  Ref<BezierSpline> _bezierCurve;
  std::vector<Ref<ClothAcessory_Item>> _items;
  /// The slots' scale at depth -2 and at depth 0.
  Vec2 _shiftZRange{1, 0.65f};
  /// The first slot's place on the curve, in its parameter; it grows without end.
  float _shiftPoints = 0.08f;
  /// Of the curve a second.
  float _shiftSpeed = 0.025f;

 private:
  void init() override;
  void onFrame() override;

  void SetPointsPos();
};
