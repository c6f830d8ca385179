#pragma once

#include "engine/scene/component.h"

class ObjectAnimation;
class SpriteRenderer;

/// The bar that fills as products land in the trolley, and that leaves when it is full.
class FoodMilk_Progress : public Component {
 public:
  using actionProgress = Callback<>;

  /// The line's present width becomes that of a full bar.
  void Init(int countMax);
  void Show();
  void Hide();
  void Add(float steep);

  actionProgress OnProgress_ShowComplete;
  actionProgress OnProgress_HideComplete;

  Ref<SpriteRenderer> _lineSR;

 private:
  void onWired() override;
  void onFrame() override;

  /// The width for the present count.
  float GetSize() const;

  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  /// How fast the line closes its gap, a second.
  float _speed = 4;
  // For an empty bar and a full one.
  Vec2 _sizeRange;
  Vec2 _countRange;
  float _countCur = 0;
  float _sizeTo = 0;
};
