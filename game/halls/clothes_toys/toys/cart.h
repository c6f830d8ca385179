#pragma once

#include "game/mall/shopping/goods.h"
#include "game/mall/shopping/trolley.h"

/// The base of the trolleys that toys are dragged into. It is the child's own, and swells under a hovering
/// toy.
class Toys_Cart : public Component {
 public:
  virtual void Init();
  /// `speed` is in scale a second.
  void SetScale(float scale, float speed);
  /// The dragged toy is over that drop controller, or over none.
  void Hover(Ref<Common_PointsController> pointsController);

  /// Its slots are tagged "right" and "wrong".
  Ref<Common_CartContainer> _container;
  Ref<Node> _selectTransform;

 protected:
  Ref<Common_CartSkinsController> _skinsController;

 private:
  void onWired() override { DefaultToDescendants(_container, _skinsController); }

  float _hoverScale = 1;
  Ref<Common_PointsController> _pointsController;
};
