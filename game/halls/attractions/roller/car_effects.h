#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;
class Shake_Position;

/// The base of the effects that follow the car's run.
class AttractionsRoller_CarPlugin : public Component {
 public:
  void Init() { init(); }
  void Play() { play(); }
  /// The car has gone `dd` units further in this frame.
  void OnDistanceUpdate(float dd, float velocity) { onDistanceUpdate(dd, velocity); }
  void Complete() { complete(); }

 private:
  virtual void onDistanceUpdate(float dd, float velocity) = 0;
  virtual void complete() {}
  virtual void play() {}
  virtual void init() {}
};

/// Rattles the car's body: the faster it goes, the quicker.
class AttractionsRoller_CarBody : public AttractionsRoller_CarPlugin {
 private:
  void onDistanceUpdate(float dd, float velocity) override;
  void complete() override;
  void play() override;
  void init() override;

  Ref<Shake_Position> _shake;
  /// The distances in a frame at which it stands still, and shakes at its own pace.
  Vec2 _ddRange{0, 0.1f};
};

/// Rolls a wheel.
class AttractionsRoller_CarWhell : public AttractionsRoller_CarPlugin {
 private:
  void onDistanceUpdate(float dd, float velocity) override;

  /// Degrees a unit.
  float _koeff = -500;
};

/// A layer of the landscape, and how far it comes along for each unit that the car goes.
struct AttractionsRoller_CarCamera_Info {
  Ref<Node> _transform;
  float _speed = 0;
};

/// Lets distant layers drift along with the car, so that they seem far away.
class AttractionsRoller_CarLayer : public AttractionsRoller_CarPlugin {
 private:
  void onDistanceUpdate(float dd, float velocity) override;

  std::vector<AttractionsRoller_CarCamera_Info> _layers;
};

/// Throws sparks at anything above the normal speed.
class AttractionsRoller_CarParticles : public AttractionsRoller_CarPlugin {
 private:
  void onWired() override;
  void onDistanceUpdate(float dd, float velocity) override;
  void complete() override { SetRate(0); }
  void init() override { SetRate(0); }
  void SetRate(float rate) const;

  std::vector<Ref<ParticleSystem>> _particleSystems;
};
