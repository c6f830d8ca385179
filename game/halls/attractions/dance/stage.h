#pragma once

#include <vector>

#include "game/framework/animation/shake.h"

class AnimatorPlayer;
class BoxCollider2D;
class SpriteRenderer;

/// The child's animal, which either dances or waits.
class AttractionsDance_Character : public Component {
 public:
  void Init();
  void SetDance(bool flag);

 private:
  void onWired() override { DefaultToOwn(_container); }

  Ref<Node> _container;
  Ref<AnimatorPlayer> _animatorPlayer;
  /// True at first, so that the first wait is a change.
  bool _isDance = true;
};

/// A loudspeaker whose parts throb with the music.
class AttractionsDance_Speaker : public Component {
 public:
  void Play();
  void Stop();

 private:
  void onWired() override { DefaultToDescendants(_shakes); }

  std::vector<Ref<Shake_Scale>> _shakes;
};

/// A spot of light that wanders about an area for ever.
class AttractionsDance_LampLight : public Component {
 public:
  using actionLight = Callback<>;

  /// Picks a speed and a place to start from.
  void Init();
  void Play();

  actionLight OnLight_MoveUpdate;

 private:
  void onWired() override;
  void onCreated() override;
  /// Any place at which the whole spot lies within the area.
  Vec2 GetPoint() const;

  Ref<BoxCollider2D> _areaCollider;
  Ref<SpriteRenderer> _spriteRenderer;
  bool _initFromAwake = false;
  Vec2 _rangeX;
  Vec2 _rangeY;
  float _speed = 0;
};

/// A stage lamp that keeps pointing at its spot of light. It is drawn facing right.
class AttractionsDance_Lamp : public Component {
 private:
  void onStarted() override;
  void SetAngle();

  Ref<AttractionsDance_LampLight> _light;
};
