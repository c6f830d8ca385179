#pragma once

#include "engine/render/particle_system.h"

/// Reports the end of every play of the particle system on its node.
class ParticleSystemCallback : public Component {
 public:
  using actionCallback = Callback<Ref<ParticleSystem>>;

  void Init(Ref<ParticleSystem> particleSystem, actionCallback onParticleSystemStopped);

 private:
  actionCallback _onParticleSystemStopped;
};

namespace ParticleSystemExtensions {

/// Particles a second.
inline void EmissionSet(Ref<ParticleSystem> particleSystem, float rate) { particleSystem->rate = rate; }
inline void EmissionEnable(Ref<ParticleSystem> particleSystem, bool flag) { particleSystem->emission = flag; }

/// Plays the system and calls back when it has stopped. A system keeps the first callback that it is given.
void Play(Ref<ParticleSystem> particleSystem, ParticleSystemCallback::actionCallback onParticleSystemStopped);

}  // namespace ParticleSystemExtensions
