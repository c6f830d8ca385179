#pragma once

#include <optional>
#include <vector>

#include "engine/content/value.h"
#include "engine/scene/component.h"

/// A path of cubic Bézier segments through anchor points in its node's space.
class BezierSpline : public Component {
 public:
  /// In content a bare position, or `{at: [0, 1], handle: [0.3, 0]}`.
  struct Anchor {
    Vec3 at;
    /// From the anchor to the control point after it; the one before lies opposite. Left out, it follows
    /// the neighbouring anchors.
    std::optional<Vec3> handle;
  };

  int PointCount() const { return static_cast<int>(_anchors.size()); }
  /// How many samples those who walk the curve take.
  int Resolution() const { return _resolution; }
  /// In world units.
  float Length() const;
  /// The world point that lies that fraction, 0 to 1, of the way along the curve.
  Vec3 GetPointAt(float t) const;

 private:
  void onWired() override;

  int SegmentCount() const;
  Vec3 HandleOf(int index) const;
  Vec3 LocalPointAt(float segments) const;

  std::vector<Anchor> _anchors;
  bool _closed = false;
  int _resolution = 30;
  /// The local distance from the start to each of a row of even steps of the parameter.
  std::vector<float> _distances;
};

void ReadContent(const ContentValue& value, BezierSpline::Anchor& out);
