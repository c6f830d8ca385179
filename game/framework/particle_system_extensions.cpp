/*
 * Plays a particle system and hands its end to a callback, through a component added to the
 * system's own node on the first such play.
 */
#include "game/framework/particle_system_extensions.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(ParticleSystemCallback, Component);

void ParticleSystemCallback::Init(Ref<ParticleSystem> particleSystem,
                                  actionCallback onParticleSystemStopped) {
  _onParticleSystemStopped = std::move(onParticleSystemStopped);
  particleSystem->onStopped = {this, [this, particleSystem] { _onParticleSystemStopped(particleSystem); }};
}

void ParticleSystemExtensions::Play(Ref<ParticleSystem> particleSystem,
                                    ParticleSystemCallback::actionCallback onParticleSystemStopped) {
  // The component found here is the sign that a callback is set; on later plays the one passed in
  // is ignored.
  if (!particleSystem->GetComponent<ParticleSystemCallback>()) {
    const auto reporter = particleSystem->GetNode().AddComponent<ParticleSystemCallback>();
    reporter->Init(particleSystem, std::move(onParticleSystemStopped));
  }
  particleSystem->Play();
}
