#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class ObjectAnimation;
class ObjectJelly;
class SpriteRenderer;

/// The countdown's big digit.
class AttractionsBeach_TimerCounter : public Component {
 public:
  void Init();
  /// Pops the picture up, with the beep for the count of that index.
  void Show(Sprite sprite, int num);
  void Hide();

 private:
  void onWired() override;
  void OnShow_Complete();

  Ref<SpriteRenderer> _spriteRenderer;
  Ref<ObjectJelly> _jelly;
  /// With the points "init", "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  int _num = 0;
};

/// Three, two, one.
class AttractionsBeach_Timer : public Component {
 public:
  using actionTimer = Callback<>;

  void Init() { _counter->Init(); }
  void Go(actionTimer onActionComplete) { StartRoutine(CountDown(std::move(onActionComplete))); }

 private:
  void onWired() override { DefaultToDescendants(_counter); }
  Routine CountDown(actionTimer onActionComplete);

  Ref<AttractionsBeach_TimerCounter> _counter;
  /// In the order of showing.
  std::vector<Sprite> _sprites;
};
