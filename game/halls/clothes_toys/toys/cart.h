#pragma once

#include "game/mall/shopping/goods.h"
#include "game/mall/shopping/trolley.h"

/// The base of the trolleys that toys are dragged into. It is the child's own, swells under a hovering toy,
/// and its slots are tagged "right" and "wrong".
class Toys_Cart : public Common_OwnCart {
 public:
  /// The dragged toy is over that drop controller, or over none.
  void Hover(Ref<Common_PointsController> pointsController);

 private:
  float _hoverScale = 1;
  Ref<Common_PointsController> _pointsController;
};
