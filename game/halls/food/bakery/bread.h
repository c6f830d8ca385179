#pragma once

#include <vector>

#include "game/halls/food/bakery/bread_type.h"
#include "game/halls/food/products_controller.h"

class FoodBreads_Bag;
class ObjectJellyExt;

/// A bread. It stays in a "right" slot for good; in a "wrong" one it shakes its head and flies home.
class FoodBreads_Product : public Common_Item {
 public:
  BREAD_TYPE _breadType = BREAD_TYPE::NONE;
  Ref<SpriteRenderer> _spriteRenderer;

 private:
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_PointComplete() override;
  void onItemAnim_BackComplete() override;

  void HoverOver(Ref<FoodBreads_Bag> bag);
  void FlyHome();

  Ref<ObjectJellyExt> _jellyExt;
  Ref<FoodBreads_Bag> _bagNear;
};

/// Where the hint's finger picks up a bread of one kind.
class FoodBreads_ProductTutorialPoint : public Component {
 public:
  BREAD_TYPE _breadType = BREAD_TYPE::NONE;
};

/// The breads on the shelves.
class FoodBreads_ProductsController : public Food_ProductsController {
 public:
  /// Lets the hint start only at that kind.
  void SetTutorialPointEnable(BREAD_TYPE breadType);

 private:
  std::vector<Ref<FoodBreads_ProductTutorialPoint>> _tutorialPoints;
};
