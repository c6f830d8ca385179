#pragma once

#include <vector>

#include "game/halls/food/products_controller.h"
#include "game/halls/food/sweets/candyes_type.h"

class ObjectAnimation_Path;
class ObjectJellyExt;

/// A bin of one kind of sweets.
class FoodCandyes_Product : public Common_Item {
 public:
  void Shake();

  CANDYES_TYPE _candyType = CANDYES_TYPE::NONE;
  /// The scoop's dip: it reaches in at "p1", and scoops at "p2".
  Ref<ObjectAnimation_Path> _animationPath;

 private:
  void onWired() override;
  int getItemType() const override { return static_cast<int>(_candyType); }

  std::vector<Ref<ObjectJellyExt>> _jellysExt;
};

/// Where the hint points at a bin.
class FoodCandyes_ProductTutorialPoint : public Component {
 public:
  CANDYES_TYPE _candyesType = CANDYES_TYPE::NONE;
};

/// The bins. The hint points at none of them until it is told to.
class FoodCandyes_ProductsController : public Food_ProductsController {
 public:
  void SetTutorialPointEnable(CANDYES_TYPE candyesType);

 private:
  void onWired() override;
  void init() override;

  std::vector<Ref<FoodCandyes_ProductTutorialPoint>> _tutorialPoints;
};
