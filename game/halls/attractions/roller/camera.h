#pragma once

#include "engine/scene/component.h"

class BoxCollider2D;

/// Leads the main camera after the riders, and draws it back the faster they go.
class AttractionsRoller_Camera : public Component {
 public:
  static inline Ref<AttractionsRoller_Camera> instance;

  /// One frame's step towards `pos`, covering `speed` times the way in a second; all of it for 0. The view
  /// stays within the border.
  void SetUpdatePos(Vec2 pos, float speed);
  /// Zooms for that velocity of the car.
  void SetUpdateSize(float speed);
  /// Glides there at `speed` units a second, whatever the border.
  void MoveToPoint(Vec2 pos, float speed, Callback<> oncomplete);

  Ref<BoxCollider2D> _border;

 private:
  void onWired() override;
  void onCreated() override { instance = this; }
  void onDestroyed() override;
  /// The nearest place from which nothing beyond the border is seen.
  Vec2 GetPos(Vec2 center) const;

  Vec2 _speedRange{1, 3};
  /// Half the view's height at those two velocities.
  Vec2 _csRange{1, 2};
};
