#pragma once

#include "engine/scene/component.h"
#include "game/framework/touch/receivers.h"

/// Decides which of several overlapping objects keeps the finger that came down on them all.
class TouchController_ObjectSort : public Component {
 public:
  NAMED_MEMBER_ENUM(OBJECT_RETURN_MODE, all, z_order_front, distance_min);

  /// Leaves one object for each finger, and one finger for each object. Of equals, the last one wins.
  virtual void OnTouch_Began_ListSort(TouchedObjects& pressed);

  OBJECT_RETURN_MODE objectReturnMode = OBJECT_RETURN_MODE::z_order_front;
};
