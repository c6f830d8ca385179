#pragma once

#include <vector>

#include "game/framework/touch/receivers.h"
#include "game/halls/attractions/roller/car_effects.h"
#include "game/halls/attractions/roller/riders.h"

class BezierSpline;

/// The car, drawn facing right. It runs the track once, at a unit a second, and three times as fast while a
/// finger is anywhere on the screen.
class AttractionsRoller_Car : public Component, public ITouchController {
 public:
  using actionCar = Callback<>;

  void Init(Ref<AttractionsRoller_CharactersController> charactersController);
  void Play(float delay) { StartRoutine(Ride(delay)); }

  bool IsPlay() const { return _isPlay; }
  /// The share of the track that lies behind it.
  float Progress() const { return _progress; }
  /// The place that far along the track; its end for anything further.
  Vec3 GetPos(float dist) const;
  /// Eases to that velocity, by `speed` a second.
  void SetVelocity(float v, float speed);

  void OnTouchSimple_Down(const Touches&, int) override;
  void OnTouchSimple_Up(const Touches&, int, int) override;

  /// In every frame of the ride.
  actionCar OnCar_DistanceUpdate;
  actionCar OnCar_Complete;

 private:
  struct Sample {
    Vec3 position;
    /// From the start of the track.
    float distance = 0;
  };

  void onWired() override;
  void onDestroyed() override;

  void SampleTrack();
  Vec3 Interpolate(float dist) const;
  Routine Ride(float delay);
  void Start();
  void Steer(Vec2 way);
  void Arrive();
  void OnVelocity_Update(float velocity);

  /// Its middle is what the camera follows.
  Ref<ObjectSize> _objectSize;
  /// In riding order, each starting where the one before ends.
  std::vector<Ref<BezierSpline>> _bezierSplines;
  /// The stretches, from and to, on which the car passes behind other parts of the track.
  std::vector<Vec2> _zDistance;
  std::vector<Ref<AttractionsRoller_CarPlugin>> _plugins;

  Ref<AttractionsRoller_CharactersController> _charactersController;
  std::vector<Sample> _points;
  float _length = 0;
  float _velocity = 1;
  float _velocityTo = 1;
  bool _isPlay = false;
  float _progress = 0;
};
