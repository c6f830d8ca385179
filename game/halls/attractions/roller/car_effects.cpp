/*
 * Turns the car's motion into side effects: each plugin takes the frame's distance or the velocity
 * and from it rattles the body, turns a wheel, shifts landscape layers or sets a spark rate. The
 * base class's public calls forward to private virtuals, so a plugin overrides just the moments it
 * needs.
 */
#include "game/halls/attractions/roller/car_effects.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/animation/shake.h"
#include "game/framework/particle_system_extensions.h"

REGISTER_COMPONENT(AttractionsRoller_CarPlugin, Component);
REGISTER_COMPONENT(AttractionsRoller_CarBody, AttractionsRoller_CarPlugin, _shake, _ddRange);
REGISTER_COMPONENT(AttractionsRoller_CarWhell, AttractionsRoller_CarPlugin, _koeff);
REGISTER_RECORD(AttractionsRoller_CarCamera_Info, _transform, _speed);
REGISTER_COMPONENT(AttractionsRoller_CarLayer, AttractionsRoller_CarPlugin, _layers);
REGISTER_COMPONENT(AttractionsRoller_CarParticles, AttractionsRoller_CarPlugin, _particleSystems);

namespace {

constexpr float kRattleFollowRate = 2;
/// Cycles a second.
constexpr float kRattleSettleSpeed = 1;
/// The velocities of the first spark, and of the most.
constexpr Vec2 kSparkVelocities{1, 3};
constexpr float kMostSparksASecond = 222;

}  // namespace

// Play() alone shows no rattle: the time scale stays at 0 until distance updates raise it.
void AttractionsRoller_CarBody::init() { _shake->_timeScale = 0; }

void AttractionsRoller_CarBody::play() { _shake->Play(); }

void AttractionsRoller_CarBody::onDistanceUpdate(float dd, float) {
  const float pace = InverseLerp(_ddRange.x, _ddRange.y, dd);
  // Closes only part of the gap in each frame, about 4% at 0.02 seconds, so a jolt in dd doesn't
  // jerk the rattle.
  _shake->_timeScale = Lerp(_shake->_timeScale, pace, kRattleFollowRate * Time::Delta());
}

void AttractionsRoller_CarBody::complete() {
  _shake->_timeScale = 1;
  _shake->Stop(kRattleSettleSpeed);
}

void AttractionsRoller_CarWhell::onDistanceUpdate(float dd, float) {
  // With the default factor, a dd of 0.1 turns the wheel by -50 degrees.
  GetNode().SetLocalAngle(GetNode().LocalAngle() + _koeff * dd);
}

void AttractionsRoller_CarLayer::onDistanceUpdate(float dd, float) {
  for (const auto& layer : _layers)
    layer._transform->SetX(layer._transform->Position().x + layer._speed * dd);
}

void AttractionsRoller_CarParticles::onWired() { DefaultToDescendants(_particleSystems); }

void AttractionsRoller_CarParticles::onDistanceUpdate(float, float velocity) {
  // A velocity of 2 lies halfway from 1 to 3, which gives 111 sparks a second.
  SetRate(InverseLerp(kSparkVelocities.x, kSparkVelocities.y, velocity) * kMostSparksASecond);
}

void AttractionsRoller_CarParticles::SetRate(float rate) const {
  for (const auto& sparks : _particleSystems) ParticleSystemExtensions::EmissionSet(sparks, rate);
}
