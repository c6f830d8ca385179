#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "game/framework/animation/paralax_item.h"

namespace ParalaxEnums {

NAMED_ENUM(AXIS_DIRECTION, x, y, xy, none);
/// Which of a pair of fields gives a number: neither, the fixed one, or the range, drawn from each time.
NAMED_ENUM(VALUE_TYPE, none, single, range);
NAMED_ENUM(HIDE_ITEM_ACTION, set_pool = 0, set_disable = 1, none = 99);
/// A point of an item: its pivot, its middle, its trailing edge or its leading edge.
NAMED_ENUM(ITEM_ALLIGN, none, center, start, end);
NAMED_ENUM(ITEM_STACK_UPDATE, none, remove, distance_change);
NAMED_ENUM(AREA_TYPE, CameraMain, CameraUi, SpriteRenderer, Collider, ObjectSize);

}  // namespace ParalaxEnums

class ParalaxController;

/// An endless chain of pooled items that moves through an area. It adds an item whenever the newest has come
/// into view, and retires those that have left on the far side.
class ParalaxLayer : public Component {
 public:
  using actionLayerItem = Callback<Ref<ParalaxLayer>, Ref<ParalaxItem>>;

  /// In the order in which they were taken.
  const std::vector<Ref<ParalaxItem>>& Items() const { return _items; }
  /// The item furthest along, and the newest.
  Ref<ParalaxItem> ItemFirst() const { return _itemFirst; }
  Ref<ParalaxItem> ItemLast() const { return _itemLast; }
  std::int64_t TotalGenItemsCount() const { return _totalGenItemsCount; }
  /// Per axis the way that the items move: 1, -1 or 0.
  Vec2 AxisDirrectionSign() const { return _axisDirrectionSign; }
  /// Per axis 1 if the layer is meant to move along it, else 0.
  Vec2 MovingAxes() const;
  /// The corner of the area at which items come in, and the one at which they leave.
  Vec2 GetCamBorder_Show() const { return Border(-_axisDirrectionSign); }
  Vec2 GetCamBorder_Hide() const { return Border(_axisDirrectionSign); }

  /// Fills the area. Until then the layer does not move.
  void Init(Ref<ParalaxController> paralaxController);
  virtual void SetDistance(float dist);
  void RemoveItem(Ref<ParalaxItem> itemToRemove, bool issetpool);
  /// Links the items anew, by where they are.
  void StackUpdate();

  Event<Ref<ParalaxLayer>, Ref<ParalaxItem>> OnLayer_ItemGeneration;
  Event<Ref<ParalaxLayer>, Ref<ParalaxItem>> OnLayer_ItemRemove;

  /// Per axis, how far the items move for each unit of the controller's distance.
  Vec2 _axisSpeedKoeff{1, 0};
  /// Negative for no limit.
  int _maxItemsCount = -1;
  bool _isActiveGeneration = true;
  /// Which point of the very first item is put on the start position.
  ParalaxEnums::ITEM_ALLIGN _firstItemAllignX = ParalaxEnums::ITEM_ALLIGN::end;
  ParalaxEnums::ITEM_ALLIGN _firstItemAllignY = ParalaxEnums::ITEM_ALLIGN::end;

 protected:
  void onWired() override { DefaultToOwn(_transform, _objectPool); }

  virtual void init() {}
  virtual Ref<ParalaxItem> GetItemPool() { return _objectPool->Get<ParalaxItem>(); }

  Ref<ObjectPool> _objectPool;

 private:
  using VALUE_TYPE = ParalaxEnums::VALUE_TYPE;

  Rect Area() const;
  Vec2 Border(Vec2 side) const { return Area().At({Sign(side.x), Sign(side.y)}); }
  /// Returns whether the items now move the other way.
  bool UpdateDirection();
  void CheckItemsVisible();
  void Generation();
  bool NeedsItem() const;
  Ref<ParalaxItem> GetItem();
  Vec3 GetItemPosition() const;
  Vec2 GetItemPositionFirst() const;
  Vec2 GetItemOffset() const;

  Ref<Node> _transform;
  ParalaxEnums::AXIS_DIRECTION _axisDirection = ParalaxEnums::AXIS_DIRECTION::x;
  Vec2 _axisDirrectionSign{1, 0};
  ParalaxEnums::HIDE_ITEM_ACTION _hideItemAction = ParalaxEnums::HIDE_ITEM_ACTION::set_pool;
  ParalaxEnums::ITEM_STACK_UPDATE _itemStackUpdate = ParalaxEnums::ITEM_STACK_UPDATE::none;
  /// After `Init`, never let an item appear inside the area.
  bool _isGenerationOutOfView = false;

  ParalaxEnums::AREA_TYPE _areaType = ParalaxEnums::AREA_TYPE::CameraMain;
  Ref<SpriteRenderer> _areaSpriteRenderer;
  Ref<Collider2D> _areaCollider;
  Ref<ObjectSize> _areaObjectSize;

  // The gap between items; across the motion, each item's distance from the layer's own line.
  VALUE_TYPE _itemBetweenOffsetXType = VALUE_TYPE::single;
  float _itemBetweenOffsetX = 0;
  Vec2 _itemBetweenOffsetRangeX;
  VALUE_TYPE _itemBetweenOffsetYType = VALUE_TYPE::single;
  float _itemBetweenOffsetY = 0;
  Vec2 _itemBetweenOffsetRangeY;

  // Where the first item starts, as a share of the way through the area; `none` is the middle.
  VALUE_TYPE _startAreaOffsetXType = VALUE_TYPE::single;
  float _startAreaOffsetX = 1;
  Vec2 _startAreaOffsetRangeX;
  VALUE_TYPE _startAreaOffsetYType = VALUE_TYPE::single;
  float _startAreaOffsetY = 1;
  Vec2 _startAreaOffsetRangeY;

  // And how many units further on.
  VALUE_TYPE _startPositionOffsetXType = VALUE_TYPE::none;
  float _startPositionOffsetX = 0;
  Vec2 _startPositionOffsetRangeX;
  VALUE_TYPE _startPositionOffsetYType = VALUE_TYPE::none;
  float _startPositionOffsetY = 0;
  Vec2 _startPositionOffsetRangeY;

  Ref<ParalaxController> _paralaxController;
  std::vector<Ref<ParalaxItem>> _items;
  Ref<ParalaxItem> _itemFirst;
  Ref<ParalaxItem> _itemLast;
  bool _isInit = false;
  std::int64_t _totalGenItemsCount = 0;
};

/// Scrolls an endless backdrop: moves its layers at its speed, or by the distances that a level hands it.
class ParalaxController : public Component {
 public:
  using actionParalaxController = Callback<>;

  bool IsInit() const { return _isInit; }
  float CurSpeed() const { return _curSpeed; }
  /// How far its own speed has taken it.
  float DistanceTotal() const { return _distanceTotal; }
  /// By the name of its node.
  Ref<ParalaxLayer> GetLayer(std::string_view name) const;
  std::vector<Ref<ParalaxItem>> GetItems() const;

  void Init() { Init(_startSpeed); }
  /// Fills the layers that are active.
  void Init(float speed);
  /// A change of speed that is under way goes on.
  void SetSpeed(float speed) { _curSpeed = speed; }
  void SetSpeed(float speed, float time, float delay, EaseType easeType,
                actionParalaxController onSetSpeedComplete = {});
  void SetDistance(float distance);

  /// After each frame in which its speed has moved the layers.
  actionParalaxController OnParalaxController_DistanceUpdate;
  /// At each step of a change of speed.
  actionParalaxController OnParalaxController_SpeedUpdate;

  std::vector<Ref<ParalaxLayer>> _layers;
  /// Units a second.
  float _startSpeed = 0;

 private:
  void onWired() override { DefaultToDescendants(_layers); }
  void onStarted() override;
  void onFrame() override;
  void OnSpeed_Update(float speed);

  bool _isStartFromAwake = true;
  bool _isInit = false;
  float _curSpeed = 0;
  float _distanceTotal = 0;
};
