/*
 * Measures the curve once, when it is wired, and from that table turns a fraction of its length
 * into a point. Even steps of the parameter cover uneven distances, so GetPointAt looks up the
 * distance first and only then evaluates the segment.
 */
#include "engine/animation/bezier_spline.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(BezierSpline, Component, _anchors, _closed, _resolution);

namespace {

constexpr int kStepsPerSegment = 64;

}  // namespace

void ReadContent(const ContentValue& value, BezierSpline::Anchor& out) {
  if (value.IsList()) return ReadContent(value, out.at);
  value.AllowOnly({"at", "handle"});
  ReadContent(value.At("at"), out.at);
  if (const auto* handle = value.Find("handle")) ReadContent(*handle, out.handle);
}

void BezierSpline::onWired() {
  // One anchor would leave an open curve without segments.
  if (PointCount() < 2) throw ContentError(Describe() + " needs two anchors");
  _distances = {0};
  for (int step = 0; step < SegmentCount() * kStepsPerSegment; ++step) {
    const auto at = [this](int i) { return LocalPointAt(static_cast<float>(i) / kStepsPerSegment); };
    _distances.push_back(_distances.back() + Distance(at(step), at(step + 1)));
  }
}

int BezierSpline::SegmentCount() const { return _closed ? PointCount() : PointCount() - 1; }

Vec3 BezierSpline::HandleOf(int index) const {
  if (_anchors[index].handle) return *_anchors[index].handle;
  const auto at = [this](int i) {
    return _anchors[_closed ? (i + PointCount()) % PointCount() : std::clamp(i, 0, PointCount() - 1)].at;
  };
  // Anchors at 0, 3 and 6 give the middle one a handle of 1. At an open end the end anchor stands
  // in for its missing neighbour, which gives the first 0.5.
  return (at(index + 1) - at(index - 1)) / 6;
}

Vec3 BezierSpline::LocalPointAt(float segments) const {
  // The very end of the curve counts as the last segment at t = 1.
  const int first = std::min(static_cast<int>(segments), SegmentCount() - 1);
  const int second = (first + 1) % PointCount();
  const Vec3 from = _anchors[first].at;
  const Vec3 to = _anchors[second].at;
  const float t = segments - static_cast<float>(first);
  const float u = 1 - t;
  return from * (u * u * u) + (from + HandleOf(first)) * (3 * u * u * t) +
         (to - HandleOf(second)) * (3 * u * t * t) + to * (t * t * t);
}

float BezierSpline::Length() const { return _distances.back() * std::abs(GetNode().Scale().x); }

Vec3 BezierSpline::GetPointAt(float t) const {
  const float distance = Clamp01(t) * _distances.back();
  // Both bounds keep after[-1] and *after inside the table. With distances 0, 1, 3 and a distance
  // of 2, this finds the 3 and gives 1.5 steps.
  const auto after = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
  const float steps =
      static_cast<float>(after - _distances.begin() - 1) + InverseLerp(after[-1], *after, distance);
  return GetNode().ToWorld(LocalPointAt(steps / kStepsPerSegment));
}
