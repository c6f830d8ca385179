/*
 * Draws a straw along a curve and the coloured runs of liquid that move through it. Positions are
 * counted in samples of the curve, from 0 at the start to the resolution at the far end. The tube
 * shifts its runs by speed times time, starts a new run when the colour changes, and reports how
 * much passed the start. A run that has shrunk to nothing at either end calls back and is
 * destroyed by the tube.
 */
#include "game/halls/cafe/tube.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/scene/time.h"

REGISTER_RECORD(KafeMap_CupTube_BezierSpline, _name, _character, _bezierSpline);
REGISTER_COMPONENT(KafeMap_CupLine, Component, _transform, _lineRenderer);
REGISTER_COMPONENT(KafeMap_CupTube, Component, _transform, _bezierSpline, _liquidPrefab, _tube, _curves,
                   _speedOut, _speedIn);

namespace {

/// Below this the squared difference of two colours is none.
constexpr float kSameColor = 1e-10f;

bool IsSameColor(Color a, Color b) {
  const Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kSameColor;
}

/// Ties go to the even number.
int Round(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void KafeMap_CupLine::Init(Ref<BezierSpline> curve) {
  GetNode().SetActive(true);
  _bezierSpline = curve;
  DrawNothing();
  _pidStart = 0;
  _pidEnd = 0;
}

void KafeMap_CupLine::SetColor(Color color) {
  _color = color;
  _lineRenderer->color = color;
}

// Sampled at first use and then kept, including the line's z at that moment, so the line has to be
// in place before it is first drawn. Without a curve the result is empty and the next call tries
// again.
const std::map<int, Vec3>& KafeMap_CupLine::BezierPoints() {
  if (!_bezierPoints.empty() || !_bezierSpline) return _bezierPoints;
  const int r = Resolution();
  const float z = _transform->LocalPosition().z;
  for (int k = 0; k <= r; ++k) {
    const float t = r == 0 ? 0 : std::min(static_cast<float>(k) / static_cast<float>(r), 1.0f);
    const Vec3 p = _bezierSpline->GetPointAt(t);
    _bezierPoints[k] = {p.x, p.y, p.z + z};
  }
  return _bezierPoints;
}

void KafeMap_CupLine::Draw(int ps, int pe) {
  const auto& samples = BezierPoints();
  auto& points = _lineRenderer->points;
  points.clear();
  for (int k = std::min(ps, pe); k <= pe; ++k) {
    const auto sample = samples.find(k);
    if (sample == samples.end()) continue;
    Vec3 p = sample->second;
    // Only the first sample follows the change in length; the rest of the line stays on the curve.
    if (k == 0) p.y -= _dy;
    points.push_back(p);
  }
}

// The end always moves, but the start moves only once the run is closed: an open run grows out of
// 0, a closed one travels. The result is the signed amount passing the start. An open run shifted
// by 3 returns 3; a closed one going from 0 to 3 returns 0, as nothing follows it in.
float KafeMap_CupLine::SetShift(float dd) {
  const float r = static_cast<float>(Resolution());
  const float oldStart = _pidStart;
  const float oldEnd = _pidEnd;
  _pidStart = std::clamp(_isClose ? _pidStart + dd : _pidStart, 0.0f, r);
  _pidEnd = std::clamp(_pidEnd + dd, 0.0f, r);

  float flow = 0;
  if (dd > 0) {
    if (oldStart <= 0) flow = _pidStart != 0 ? dd - _pidStart : dd;
  } else if (dd < 0 && _pidStart <= 0) {
    if (oldStart > 0) {
      flow = dd;
      // Drawn back to the start, the run is open again, so a later push lengthens it instead of
      // moving it off. From start 2, a shift of -3 stops at 0 and returns -3.
      _isClose = false;
    } else {
      flow = _pidEnd == 0 && oldEnd == 0 ? 0 : dd;
    }
  }

  if ((_pidStart == 0 && _pidEnd == 0) || (_pidStart == r && _pidEnd == r)) {
    DrawNothing();
    // The tube's handler destroys this line's node, so only the local flow is used afterwards.
    OnCupLine_Complete(this);
    return flow;
  }
  const int ps = Round(_pidStart);
  const int pe = Round(_pidEnd);
  if (ps != pe) Draw(ps, pe);
  return flow;
}

void KafeMap_CupLine::ChangeLength(float dy) {
  _dy = dy;
  Draw(Round(_pidStart), Round(_pidEnd));
}

void KafeMap_CupTube::Init(CHARACTER character) {
  const auto curve = std::ranges::find(_curves, character, &KafeMap_CupTube_BezierSpline::_character);
  if (curve != _curves.end() && curve->_bezierSpline) {
    curve->_bezierSpline->GetNode().SetActive(true);
    _bezierSpline = curve->_bezierSpline;
  }
  // Speeds given in straw lengths a second become samples a second: 0.5 with a resolution of 20
  // gives 10. They are scaled in place, so Init() may run only once.
  _speedOut *= static_cast<float>(R());
  _speedIn *= static_cast<float>(R());
  _tube->Init(_bezierSpline);
}

void KafeMap_CupTube::Grow(float from, float to, float delay, float time, bool isShow) {
  TweenEngine::ValueTo(GetNode(), from, to,
                       {.time = time,
                        .delay = delay,
                        .ease = EaseType::easeOutSine,
                        .onUpdate = {this, [this](float v) { _tube->SetShift(v - _tube->PidEnd()); }},
                        .onComplete = {this, [this, isShow] {
                                         isShow ? OnTube_ShowComplete(this) : OnTube_HideComplete(this);
                                       }}});
}

void KafeMap_CupTube::SetShift(float dt) {
  const float step = _speed * dt;
  float flow = 0;
  // Newest first; a run that leaves the straw is removed by its handler during the pass.
  const auto runs = _liquids;
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    const float f = (*run)->SetShift(step);
    if (flow == 0) flow = f;
  }
  // One run's flow stands for the whole straw, the newest that has any. Dividing by the inward
  // speed turns it into seconds of drinking in: 5 samples at a speed of 10 report 0.5.
  if (flow != 0 && _speedIn != 0) OnTube_LiquidUpdate(this, flow / std::abs(_speedIn));
}

void KafeMap_CupTube::SetShift(float dt, Color color) {
  // Only a forward step can begin a run. The previous one is closed first, so that it moves on and
  // leaves the start to the new colour.
  if (dt > 0 && (_liquids.empty() || !IsSameColor(_liquids.back()->GetColor(), color))) {
    SetLiquidClose();
    CreateLine(color);
  }
  SetShift(dt);
}

void KafeMap_CupTube::SetLiquidClose() {
  if (!_liquids.empty()) _liquids.back()->SetClose();
}

void KafeMap_CupTube::ChangeLength(float dy) {
  _tube->ChangeLength(dy);
  for (const auto& run : _liquids) run->ChangeLength(dy);
}

void KafeMap_CupTube::CreateLine(Color color) {
  const auto line = Instantiate(_liquidPrefab, {.parent = _transform});
  _liquids.push_back(line);
  line->_transform->SetLocalPosition(Vec3{0, 0, line->_transform->LocalPosition().z});
  line->OnCupLine_Complete = {this, &KafeMap_CupTube::OnLine_Complete};
  line->Init(_bezierSpline);
  line->SetColor(color);
}

void KafeMap_CupTube::OnLine_Complete(Ref<KafeMap_CupLine> line) {
  std::erase(_liquids, line);
  line->GetNode().Destroy();
}

void KafeMap_CupTube::onFrame() {
  // Liquid runs back by itself while the speed is negative; forward steps come from the callers of
  // SetShift().
  if (_speed < 0 && !_liquids.empty()) SetShift(Time::Delta());
}
