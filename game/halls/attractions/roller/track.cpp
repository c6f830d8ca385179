#include "engine/animation/bezier_spline.h"
#include "engine/content/registry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

/// Builds what is seen of one curve of the track, so that moving an anchor moves the rails too.
class AttractionsRoller_Track : public Component {
 private:
  void onWired() override { DefaultToOwn(_curve); }
  void onCreated() override;

  /// A place under the wheels, and the way that the track goes there.
  struct Station {
    Vec2 position;
    Vec2 heading;
  };
  std::vector<Station> StationsEvery(float gap) const;
  static Ref<SpriteRenderer> Copy(Ref<SpriteRenderer> part, Vec2 position);

  Ref<BezierSpline> _curve;
  Ref<LineRenderer> _rails;
  /// From the wheels' line to the middle of the rails.
  float _drop = 0;
  /// An inactive one, repeated along the rails.
  Ref<SpriteRenderer> _tie;
  float _tieGap = 1;
  /// The same, standing on the ground and tiled up to the rails wherever they are level enough.
  Ref<SpriteRenderer> _pillar;
  float _pillarGap = 1;
};

REGISTER_COMPONENT(AttractionsRoller_Track, Component, _curve, _rails, _drop, _tie, _tieGap, _pillar,
                   _pillarGap);

namespace {

constexpr float kRailPieceLength = 0.08f;
/// The cosine of the steepest slope that a pillar can carry.
constexpr float kLeastLevel = 0.6f;

}  // namespace

void AttractionsRoller_Track::onCreated() {
  for (const Station& station : StationsEvery(kRailPieceLength)) {
    _rails->points.emplace_back(station.position, _rails->Position().z);
  }
  for (const Station& station : StationsEvery(_tieGap)) {
    Copy(_tie, station.position)->GetNode().SetAngle(station.heading.Angle());
  }
  const float ground = _pillar->Position().y;
  for (const Station& station : StationsEvery(_pillarGap)) {
    if (station.heading.x < kLeastLevel) continue;
    Copy(_pillar, {station.position.x, ground})->SetHeight(station.position.y - ground);
  }
}

std::vector<AttractionsRoller_Track::Station> AttractionsRoller_Track::StationsEvery(float gap) const {
  const int pieces = static_cast<int>(std::ceil(_curve->Length() / gap));
  const float glance = kRailPieceLength / _curve->Length();
  std::vector<Station> stations;
  for (int i = 0; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pieces);
    const Vec2 heading =
        (_curve->GetPointAt(Clamp01(t + glance)) - _curve->GetPointAt(Clamp01(t - glance))).XY().Normalized();
    stations.push_back({_curve->GetPointAt(t).XY() + Vec2{heading.y, -heading.x} * _drop, heading});
  }
  return stations;
}

Ref<SpriteRenderer> AttractionsRoller_Track::Copy(Ref<SpriteRenderer> part, Vec2 position) {
  const auto copy = Instantiate(part, {.parent = part->GetNode().Parent()});
  copy->GetNode().SetPosition(position);
  copy->GetNode().SetActive(true);
  return copy;
}
