#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

/// Limits between which each particle draws a number. In content `[min, max]`, or one number for both.
struct Spread {
  float min = 0;
  float max = 0;
};

void ReadContent(const ContentValue& value, Spread& out);

/// Throws small sprites from its node. It plays until it has ended emitting and the last particle is gone.
/// Systems on the nodes below it play and stop with it. Templates call it `Particles`.
class ParticleSystem : public Renderer {
 public:
  /// Starts emitting, unless it is doing so already. Particles in the air stay.
  void Play();
  /// Ends emitting. Particles in the air live out their time.
  void Stop();
  /// Takes away the particles in the air.
  void Clear() { _particles.clear(); }

  bool IsPlaying() const { return _isPlaying; }
  bool IsStopped() const { return !_isPlaying; }
  int ParticleCount() const { return std::ssize(_particles); }
  Rect Bounds() const override;

  /// Called in the frame in which playing ends, never inside `Stop`. Deactivation ends it silently.
  Callback<> onStopped;

  // What is thrown. Each particle takes one of the sprites and one of the colours.
  std::vector<Sprite> sprites = {Sprite::Load("disc")};
  std::vector<Color> colors;
  Spread size;        ///< The longer side, in units; 0 for the sprite's own.
  float endSize = 1;  ///< The factor that the size reaches at the end of life.
  Spread lifetime = {1, 1};
  float fadeIn = 0;  ///< A share of the lifetime, like the next.
  float fadeOut = 0.3f;

  // When.
  bool autoPlay = false;  ///< Whenever its node becomes active.
  float duration = 1;     ///< Seconds of emitting.
  bool loop = false;
  bool emission = true;  ///< While it is off, time passes and nothing is thrown.
  float rate = 0;        ///< Particles a second.
  int burst = 0;         ///< Particles at once at the start of each `duration`,
  float burstEvery = 0;  ///< and again after so many seconds, unless 0.

  // Where and how, in the node's space at the moment of birth.
  Vec2 area;  ///< The size of the ellipse in which they are born.
  Spread direction = {0, 360};
  Spread speed;
  Spread angle;
  Spread spin;  ///< Degrees a second.

  // What happens on the way.
  float gravity = 0;        ///< Downwards, in units a second squared.
  float drag = 0;           ///< Speed falls to 1/e in 1/drag seconds.
  float wander = 0;         ///< How far they sway off their path, in units.
  bool followNode = false;  ///< Else they stay behind in the world when the node moves.

 private:
  struct Particle {
    Vec2 position, velocity;
    Vec2 sway;  ///< Radians a second, along each axis.
    float scale, angle, spin, lifetime;
    float age = 0;
    std::size_t sprite;
    Color color;
  };

  void onEnabled() override;
  void onDisabled() override;
  void onLateFrame() override;
  void draw(DrawList& list) const override;
  const Sprite* sampleSprite() const override { return sprites.empty() ? nullptr : &sprites.front(); }

  void Begin();
  void Emit(float seconds);
  void Spawn();
  void Advance(float seconds);
  bool IsBusy() const { return _isEmitting || !_particles.empty(); }
  float Pick(Spread spread) { return _random.Range(spread.min, spread.max); }
  /// From the sprite's space to the world.
  Affine PoseOf(const Particle& particle) const;

  std::vector<Particle> _particles;
  RandomStream _random;
  bool _isPlaying = false;
  bool _isEmitting = false;
  float _time = 0;
  float _nextBurst = 0;
  float _owed = 0;  ///< The fraction of a particle that the rate has not yet paid out.
};
