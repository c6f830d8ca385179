#include "engine/content/registry.h"
#include "engine/render/particle_system.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/particle_system_extensions.h"

/// The bursts of confetti from the view's two lower corners. They must be finite, or the level never ends.
class Common_CompleteParticles : public Common_CompletePlugin {
  void init() override {
    const Rect view = Rect::Around({}, CameraController::CameraSize());
    _particleLeft->GetNode().SetLocalPosition(view.At({-1, -1}));
    _particleRight->GetNode().SetLocalPosition(view.At({1, -1}));
  }

  void play() override {
    for (const auto& burst : {_particleLeft, _particleRight}) {
      ParticleSystemExtensions::Play(burst, {this, &Common_CompleteParticles::OnBurst_Stopped});
    }
  }

  void stop() override {
    // Cleared too, or the confetti would rain on into the next level.
    for (const auto& burst : {_particleLeft, _particleRight}) {
      burst->Stop();
      burst->Clear();
    }
  }

  bool checkComplete() const override { return _particleLeft->IsStopped() && _particleRight->IsStopped(); }

  void OnBurst_Stopped() {
    if (checkComplete()) _onActionComplete();
  }

  Ref<ParticleSystem> _particleLeft;
  Ref<ParticleSystem> _particleRight;
};

REGISTER_COMPONENT(Common_CompleteParticles, Common_CompletePlugin, _particleLeft, _particleRight);
