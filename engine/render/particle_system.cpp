/*
 * Simulates small sprites thrown from a node and draws them. On each late frame of play, Advance
 * moves and ages the living particles, then Emit works out how many are due and has Spawn make
 * them. Bounds and draw both place a particle through PoseOf, so they agree on where it is. Play
 * and Stop only change flags; onLateFrame decides when playing has ended, once neither this system
 * nor an active one below it is busy.
 */
#include "engine/render/particle_system.h"

#include <limits>

#include "engine/content/registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/time.h"

REGISTER_COMPONENT_AS("Particles", ParticleSystem, Renderer, sprites, colors, size, endSize, lifetime, fadeIn,
                      fadeOut, autoPlay, duration, loop, emission, rate, burst, burstEvery, area, direction,
                      speed, angle, spin, gravity, drag, wander, followNode);

namespace {

constexpr std::size_t kMaxParticles = 1000;
constexpr Spread kSwaySpeed{3, 8};

}  // namespace

void ReadContent(const ContentValue& value, Spread& out) {
  const auto [min, max] = value.As<Vec2>();
  out = {min, max};
}

void ParticleSystem::Play() {
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Begin() {
  // The test is on emitting, not playing: a stopped system whose last particles still fly can
  // start again, and keeps them.
  if (_isEmitting) return;
  _isPlaying = _isEmitting = true;
  _time = _nextBurst = _owed = 0;
  _random = Random::Fork();
}

void ParticleSystem::onEnabled() {
  if (autoPlay) Begin();
}

void ParticleSystem::onDisabled() {
  _isPlaying = _isEmitting = false;
  Clear();
}

void ParticleSystem::onLateFrame() {
  if (!_isPlaying) return;
  // Advancing before emitting leaves new particles at age 0, exactly where they were born.
  Advance(Time::Delta());
  if (_isEmitting) Emit(Time::Delta());
  if (IsBusy()) return;
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    if (system->IsActiveAndEnabled() && system->IsBusy()) return;
  }
  // Cleared before the callback, so that a handler may call Play without its restart being undone
  // here.
  _isPlaying = false;
  onStopped();
}

void ParticleSystem::Emit(float seconds) {
  if (_time + Time::kTolerance >= _nextBurst) {
    _owed += burst;
    // With duration 1 and burstEvery 0.4, bursts come at 0, 0.4 and 0.8. Infinity holds back a
    // second burst until the duration starts over.
    _nextBurst += burstEvery > 0 ? burstEvery : std::numeric_limits<float>::infinity();
  }
  // Fractions carry over: rate 30 at 60 frames a second owes 0.5 a frame, so one particle every
  // second frame. With emission off the debt is dropped, a burst included.
  _owed = emission ? _owed + rate * seconds : 0;
  for (; _owed >= 1; --_owed) Spawn();

  _time += seconds;
  if (_time + Time::kTolerance < duration) return;
  _time = _nextBurst = 0;
  _isEmitting = loop;
}

void ParticleSystem::Spawn() {
  if (sprites.empty() || _particles.size() >= kMaxParticles) return;
  const auto index = [this](std::size_t count) { return _random.Range(0, static_cast<int>(count)); };
  const auto sway = [&] { return Pick(kSwaySpeed) * (index(2) ? 1 : -1); };
  // Followers are stored in the node's space and get its transform in PoseOf; the others are put
  // in the world once, here.
  const Affine birthplace = followNode ? Affine{} : GetNode().LocalToWorld();
  const Vec2 bearing = Vec2::FromAngle(Pick({0, 360}));
  const Vec2 heading = Vec2::FromAngle(Pick(direction));

  // The square root spreads births evenly over the ellipse: a quarter of them fall within half the
  // radius, which holds a quarter of the area. The lower limit on lifetime keeps age / lifetime
  // from dividing by zero.
  Particle particle{.position = birthplace.Apply(bearing * std::sqrt(Pick({0, 1})) * area / 2),
                    .velocity = birthplace.ApplyToVector(heading * Pick(speed)),
                    .sway = {sway(), sway()},
                    .scale = Magnification(birthplace),
                    .angle = Pick(angle),
                    .spin = Pick(spin),
                    .lifetime = std::max(Pick(lifetime), Time::kStep),
                    .sprite = static_cast<std::size_t>(index(sprites.size())),
                    .color = colors.empty() ? Color{} : colors[index(colors.size())]};
  const Vec2 own = sprites[particle.sprite].Size();
  // Scales by the longer side: size 2 for a 4 by 1 sprite gives a factor of 0.5, so 2 by 0.5.
  if (size.max > 0 && own.x > 0) particle.scale *= Pick(size) / std::max(own.x, own.y);
  _particles.push_back(particle);
}

void ParticleSystem::Advance(float seconds) {
  // Exponential, so that two half steps slow a particle as much as one whole step.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity - Vec2{0, gravity * seconds}) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) {
    return particle.age + Time::kTolerance >= particle.lifetime;
  });
}

Affine ParticleSystem::PoseOf(const Particle& particle) const {
  // The sway is added to the pose only, never to the stored position. It is 0 at birth, so
  // particles don't jump.
  const Vec2 phase = particle.sway * particle.age;
  const float scale = particle.scale * Lerp(1.0f, endSize, particle.age / particle.lifetime);
  const Affine pose =
      Affine::FromPose(particle.position + Vec2{std::sin(phase.x), std::sin(phase.y)} * wander,
                       particle.angle, {scale, scale});
  return followNode ? GetNode().LocalToWorld() * pose : pose;
}

Rect ParticleSystem::Bounds() const {
  Rect bounds = Rect::Around(Position(), {});
  for (const Particle& particle : _particles) {
    bounds = bounds.Union(PoseOf(particle).Apply(sprites.at(particle.sprite).Bounds()));
  }
  return bounds;
}

void ParticleSystem::draw(DrawList& list) const {
  for (const Particle& particle : _particles) {
    const Sprite& sprite = sprites.at(particle.sprite);
    if (sprite.Size().x <= 0) continue;
    const float life = particle.age / particle.lifetime;
    Color tint = color * particle.color;
    // A fade of 0 is never divided by, as life stays from 0 to below 1. With fadeOut 0.3, a life
    // of 0.85 leaves half the alpha. Where the fades overlap, both apply.
    if (life < fadeIn) tint.a *= life / fadeIn;
    if (1 - life < fadeOut) tint.a *= (1 - life) / fadeOut;

    const Affine pose = PoseOf(particle);
    list.BeginMesh(sprite.Art(), Magnification(pose) / sprite.PixelsPerUnit());
    SpriteMesh{list, sprite, pose, tint}.AddStretched(sprite.Bounds());
  }
}
