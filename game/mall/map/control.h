#pragma once

#include <vector>

#include "engine/animation/bezier_spline.h"
#include "game/framework/animation/shake.h"
#include "game/framework/buttons/button.h"
#include "game/mall/map/character.h"

/// The two arrows that walk the child's animal left and right while they are held.
class Map_CharacterControl : public Map_CharacterPlugin {
 public:
  /// Those that lead anywhere.
  void Show();
  void Hide();

  actionCharacterPlugin OnCharacter_ControlTouchDown;

  Ref<ButtonGeneral> _arrowLeft;
  Ref<ButtonGeneral> _arrowRight;

 protected:
  void init() override;
  /// -1 at the left end of the way, 1 at the right end, else 0.
  virtual int checkPos();
  /// One frame's walk further on.
  virtual Vec3 GetPos();
  virtual void init_control() {}

  void UpdatePos(Vec3 point);

  /// Units a second.
  float _speed = 1.125f;
  /// Of the arrow that was pressed last.
  float _sign = 0;

 private:
  void OnArrow_TouchDown(float sign);
  void OnArrow_DownStayUpdate();
  void OnArrow_TouchUp();
  void OnArrow_ShowComplete();
  void PlayShakes();

  Ref<Shake_Main> _shakerLeft;
  Ref<Shake_Main> _shakerRight;
  bool _isShowFirst = false;
};

/// The arrows of a map on which the animal keeps to a winding walkway.
class Map_CharacterControlBezier : public Map_CharacterControl {
 public:
  /// Walks to that sample by itself.
  void MoveTo(float t, actionCharacterPlugin onActionComplete);
  /// Ends such a walk, without a notice.
  void StopMove();
  void SetT(float t) { _t = t; }

  Vec3 GetCurvePos(int pid) const { return _points.at(pid); }
  /// The first sample from the start that is nearer to the point than the next one.
  int GetCurveId(Vec2 point) const;

 private:
  int checkPos() override;
  Vec3 GetPos() override;
  void init_control() override;

  float Resolution() const { return static_cast<float>(_curve->Resolution()); }
  float SamplesPerSecond() const { return _speed * Resolution() / _curveSpeed; }
  Vec3 NearestSample() const;

  Ref<BezierSpline> _curve;
  /// The length that the walkway is taken to have.
  float _curveSpeed = 15;
  /// Along the walkway, in samples.
  float _t = 0;
  std::vector<Vec3> _points;
};
