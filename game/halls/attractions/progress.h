#pragma once

#include "engine/scene/component.h"

class ObjectAnimation;
class SpriteRenderer;

/// The bar that shows how far a ride has come. What counts as progress is the ride's business.
class Attractions_Progress : public Component {
 public:
  using actionProgress = Callback<>;

  static inline Ref<Attractions_Progress> instance;

  /// Takes the fill's present width as the full one, and empties it.
  void Init();
  /// The fill follows at `speed` a second; at once for 0, and whenever it has to shrink.
  void Set(float progress, float speed);
  void Add(float dp, float speed) { Set(_progress + dp, speed); }
  /// As last asked for, which may be beyond 1 and ahead of the fill.
  float Progress() const { return _progress; }

  void Show();
  void Hide();

  /// Once, when the fill arrives anywhere while the progress is 1 or more.
  actionProgress OnProgress_Complete;

  Ref<SpriteRenderer> _progressSR;

 private:
  void onWired() override;
  void onCreated() override { instance = this; }

  void SetWidth(float width);
  void CheckComplete();

  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Vec2 _initSize;
  float _progress = 0;
};
