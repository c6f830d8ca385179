#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/halls/food/fruits/fruits_type.h"
#include "game/halls/food/products_controller.h"
#include "game/halls/food/weighed_bag.h"
#include "game/mall/shopping/panel_item.h"
#include "game/mall/shopping/trolley.h"

class ObjectJellyExt;

/// A slot of the bag that takes one kind.
class FoodFruits_BagPoint : public Common_Point {
 public:
  FRUITS_TYPE _fruitType = FRUITS_TYPE::NONE;
};

/// The bag of the fruit counter. Each of its slots takes one kind, and the parameters of its searches are a
/// kind.
class FoodFruits_Bag : public Food_Bag {
 public:
  /// The kind that lies in its "right" slots, or `NONE`.
  FRUITS_TYPE GetItemsInsideType() const;
  /// Its "right" slots of that kind. It lists its slots without groups, so this holds for the template too.
  int GetPointsCount(FRUITS_TYPE fruitType) const;

  int GetPointItemsCount(const Common_Point& point, const ItemParams& prms) const override;
  bool CheckPointFree(const Common_Point& point, const ItemParams& prms) const override;
};

/// The child's trolley, which stands ready for the bags.
class FoodFruits_Cart : public Common_OwnCart {};

/// A fruit or a vegetable on the stand. In a "wrong" slot it shakes its head and flies home.
class FoodFruits_Product : public Common_Item {
 public:
  FRUITS_TYPE _fruitType = FRUITS_TYPE::NONE;
  Ref<SpriteRenderer> _spriteRenderer;

 private:
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override { SetTouchable(false); }
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_PointComplete() override;
  void onItemAnim_BackComplete() override;
  Param getParam(std::string_view key) const override;
  int getItemType() const override { return static_cast<int>(_fruitType); }
  void FlyHome();

  Ref<ObjectJellyExt> _jellyExt;
};

/// Where the hint's finger picks up a product of one kind.
class FoodFruits_ProductTutorialPoint : public Component {
 public:
  FRUITS_TYPE _fruitsType = FRUITS_TYPE::NONE;
};

/// The produce on the stand.
class FoodFruits_ProductsController : public Food_ProductsController {
 public:
  /// Lets the hint start at the first marker of that kind too.
  void SetTutorialPointEnable(FRUITS_TYPE fruitsType);

 private:
  std::vector<Ref<Common_Item>> getProducts(const ItemParams& prms) const override;
  void init() override;

  std::vector<Ref<FoodFruits_ProductTutorialPoint>> _tutorialPoints;
};

/// A kind's icon, and the ticket printed for it.
struct FoodFruits_ScrollItem_TaskInfo {
  FRUITS_TYPE _fruitType = FRUITS_TYPE::NONE;
  Sprite _sprite;
  Sprite _ticket;
};

/// A task of the fruit counter: one kind, without a count, which the child reads off the scales.
class FoodFruits_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  const FoodFruits_ScrollItem_TaskInfo& TaskInfo() const { return _taskInfo; }

 private:
  void setParams() override;
  int getTaskType() const override { return static_cast<int>(_fruitType); }

  std::vector<FoodFruits_ScrollItem_TaskInfo> _tasksInfo;
  FoodFruits_ScrollItem_TaskInfo _taskInfo;
  FRUITS_TYPE _fruitType = FRUITS_TYPE::NONE;
};
