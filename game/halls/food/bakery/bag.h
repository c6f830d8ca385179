#pragma once

#include <vector>

#include "game/framework/animation/object_animation.h"
#include "game/halls/food/bakery/bread_type.h"
#include "game/mall/shopping/points.h"
#include "game/mall/shopping/purchases.h"

/// Makes a bag grow, and shrink back.
class FoodBreads_BagScale : public Component {
 public:
  void Init() { _objectAnimation->Init(); }
  void In() { _objectAnimation->Play("In"); }
  void Out() { _objectAnimation->Play("Out"); }

 private:
  void onWired() override { DefaultToOwn(_objectAnimation); }

  Ref<ObjectAnimation> _objectAnimation;
};

/// A paper bag on the bakery's counter. It takes some kinds of bread and grows under a hovering one.
class FoodBreads_Bag : public Common_PointsController {
 public:
  bool Takes(BREAD_TYPE breadType) const { return std::ranges::count(_breadsType, breadType) > 0; }
  /// One of the emptiest slots: a "right" one if the bag takes this kind, else a "wrong" one.
  Ref<Common_Point> GetPoint(BREAD_TYPE breadType) const {
    return GetPointItemMin(Takes(breadType) ? kRight : kWrong);
  }
  Storage_PurchasesInfo_FoodBread GetCartItemInfo(int packetId) const;

  std::vector<BREAD_TYPE> _breadsType;
  Ref<FoodBreads_BagScale> _scale;
  /// Where the hint's finger lets go.
  Ref<Node> _tutorialPoint;

 private:
  void init() override { _scale->Init(); }
};

/// The one to three bags on the counter.
class FoodBreads_BagsController : public Component {
 public:
  /// Stands them in a row.
  void Init();
  void SetEnable(bool flag);
  /// Lets the hint lead only to the bags that take that kind.
  void SetTutorialPointEnable(BREAD_TYPE breadType);
  /// Buys every bag, with whatever is in it.
  void SaveCartItemInfo() const;

  /// A bag's place in this list tells the trolley which one to draw.
  std::vector<Ref<FoodBreads_Bag>> _bags;

 private:
  void onWired() override { DefaultToDescendants(_bags); }
};
