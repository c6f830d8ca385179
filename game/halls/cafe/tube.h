#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/bezier_spline.h"
#include "engine/render/line_renderer.h"
#include "game/framework/characters/character_type.h"

/// The straw's curve for one animal.
struct KafeMap_CupTube_BezierSpline {
  std::string _name;
  CHARACTER _character = CHARACTER::NONE;
  Ref<BezierSpline> _bezierSpline;
};

/// A line along a straw between two places, counted in the curve's steps from 0 at the cup to R at the
/// mouth: the straw itself, or a run of liquid in it.
class KafeMap_CupLine : public Component {
 public:
  using actionCupLine = Callback<Ref<KafeMap_CupLine>>;

  /// Empty, open, at the cup.
  void Init(Ref<BezierSpline> curve);
  void SetColor(Color color);
  /// No more of its colour comes in from the cup: its lower end moves with the flow.
  void SetClose() { _isClose = true; }
  /// Moves by dd steps. Returns the flow at the straw's lower end during the move, in steps: above 0 drawn
  /// in from the cup, below 0 given back to it.
  float SetShift(float dd);
  /// Reaches that much lower at the cup, down to the liquid's surface, and redraws.
  void ChangeLength(float dy);

  float PidStart() const { return _pidStart; }
  float PidEnd() const { return _pidEnd; }
  Color GetColor() const { return _color; }
  bool IsClose() const { return _isClose; }
  int Resolution() const { return _bezierSpline ? _bezierSpline->Resolution() : 0; }

  /// The run has left the straw, into the cup or into the guest.
  actionCupLine OnCupLine_Complete;
  Ref<Node> _transform;
  Ref<LineRenderer> _lineRenderer;

 private:
  void onWired() override { DefaultToOwn(_transform, _lineRenderer); }
  void Draw(int ps, int pe);
  void DrawNothing() { _lineRenderer->points.clear(); }
  const std::map<int, Vec3>& BezierPoints();

  bool _isClose = false;
  Ref<BezierSpline> _bezierSpline;
  float _pidStart = 0;
  float _pidEnd = 0;
  Color _color;
  float _dy = 0;
  std::map<int, Vec3> _bezierPoints;
};

/// One guest's straw from the cup to its mouth. It grows out of the cup, and runs of liquid climb it while
/// the guest drinks and flow back when it lets go.
class KafeMap_CupTube : public Component {
 public:
  using actionTube = Callback<Ref<KafeMap_CupTube>>;
  using actionTubeUpdate = Callback<Ref<KafeMap_CupTube>, float>;

  /// Takes the curve of that animal.
  void Init(CHARACTER character);
  void Show(float delay, float time) { Grow(0, static_cast<float>(R()), delay, time, true); }
  void Hide(float delay, float time) { Grow(static_cast<float>(R()), 0, delay, time, false); }
  bool IsShow() const { return _tube->PidEnd() == static_cast<float>(R()); }
  bool IsHide() const { return _tube->PidEnd() == 0; }
  int LiquidsCount() const { return static_cast<int>(_liquids.size()); }
  const std::vector<Ref<KafeMap_CupLine>>& Liquids() const { return _liquids; }
  float Speed() const { return _speed; }

  /// Moves every run at the present speed.
  void SetShift(float dt);
  /// A frame of drinking, with the colour of the cup's topmost liquid.
  void SetShift(float dt, Color color);
  /// Closes the newest run.
  void SetLiquidClose();
  void ChangeLength(float dy);
  void SetStart() { _speed = _speedIn; }
  void SetComplete() { _speed = _speedOut; }
  int R() const { return _bezierSpline ? _bezierSpline->Resolution() : 0; }

  actionTube OnTube_HideComplete;
  actionTube OnTube_ShowComplete;
  /// Liquid has come in at the lower end (above 0) or gone out (below 0), in seconds of drinking.
  actionTubeUpdate OnTube_LiquidUpdate;

  Ref<Node> _transform;
  Ref<BezierSpline> _bezierSpline;
  /// A run of liquid, to copy.
  Ref<KafeMap_CupLine> _liquidPrefab;
  Ref<KafeMap_CupLine> _tube;
  std::vector<KafeMap_CupTube_BezierSpline> _curves;
  /// Steps a second, once `Init` has made straw lengths of them: above 0 the liquid climbs.
  float _speed = 0;
  float _speedOut = -2;
  float _speedIn = 1;

 private:
  void onWired() override { DefaultToOwn(_transform); }
  void onFrame() override;
  void Grow(float from, float to, float delay, float time, bool isShow);
  void CreateLine(Color color);
  void OnLine_Complete(Ref<KafeMap_CupLine> line);

  std::vector<Ref<KafeMap_CupLine>> _liquids;
};
