#pragma once

#include "engine/scene/component.h"
#include "game/framework/touch/receivers.h"

/// Decides which of several overlapping objects keeps the finger that came down on them all.
class TouchController_ObjectSort : public Component {
 public:
  NAMED_MEMBER_ENUM(OBJECT_RETURN_MODE, all, z_order_front, distance_min);

  /// Leaves one object for each finger, and one finger for each object, each by `GetWinner`.
  virtual void OnTouch_Began_ListSort(TouchedObjects& pressed);

  /// Which of these objects, all hit by a finger coming down at the point, takes it: the nearest, or in
  /// front first, by the mode, and of equals the one registered later, as they are listed. In front first,
  /// drawings are judged by their ink: one drawn under the finger beats one drawn only within a fingertip
  /// of it, which beats one that merely holds the point. A ground hides what lies behind it and yields to
  /// any drawing in front of it.
  Ref<TouchObject> GetWinner(const std::vector<Ref<TouchObject>>& hit, int fingerId, Vec2 screenPoint) const;

  OBJECT_RETURN_MODE objectReturnMode = OBJECT_RETURN_MODE::z_order_front;
};
