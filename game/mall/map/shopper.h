#pragma once

#include "engine/animation/bezier_spline.h"
#include "engine/animation/tween.h"
#include "game/framework/touch/touch_object.h"
#include "game/mall/map/character.h"

/// The base of the ways in which a shopper wanders: a walk, a pause, another walk.
class Map_CharacterAutocontrol : public Map_CharacterPlugin {
 public:
  /// It stops to leap for joy, and then walks on.
  void OnTouch_Down();

 protected:
  void init() override;
  /// Draws a target and walks there after the delay. With nowhere to go it stays idle.
  virtual void move(float delay) = 0;
  virtual Vec3 getPosRnd() = 0;

  /// What the tweens of all walks have in common.
  TweenEngine::Tween WalkTo(Vec2 target, float delay);

 private:
  void onMove_Start();
  void onMove_Complete();

  Vec2 _from;
  Vec2 _to;
};

/// Wanders left and right between the map's borders.
class Map_CharacterAutocontrolLine : public Map_CharacterAutocontrol {
 private:
  void init() override;
  void move(float delay) override;
  Vec3 getPosRnd() override;

  Vec2 _border;
};

/// Wanders along a curve.
class Map_CharacterAutocontrolBezier : public Map_CharacterAutocontrol {
 private:
  void move(float delay) override;
  Vec3 getPosRnd() override;

  void OnMove_Update(float t);
  Vec3 PointAt(float t) const { return _curve->GetPointAt(t) + _offset; }

  Ref<BezierSpline> _curve;
  Vec3 _offset;
  /// Along the curve, from 0 to 1.
  float _t = 0;
};

/// Another animal out shopping, which laughs when it is tapped.
class Map_CharacterBot : public Map_Character, public ITouchObject_Down {
 public:
  void OnTouch_Down(Ref<TouchObject>, const Touches&) override;

 private:
  void onWired() override;
  void init() override;
  void TakeLuggage();

  /// Optional.
  Ref<TouchObject> _touchObject;
  Ref<Map_CharacterAutocontrol> _autocontrol;
};
