#pragma once

#include "service/core/main_object.h"
#include "service/views/kit/pause_scenario.h"

namespace Wubo::SDK::Ads {

/// The banner's scenario. It takes no rules yet, so there is never a banner to show.
class ScenarioBanner final : public Component, public UI::IPauseScenario {
 public:
  static inline Ref<ScenarioBanner> mc_this;

  static void Create() {
    if (!mc_this) mc_this = MainObject::instance->GetNode().AddComponent<ScenarioBanner>();
  }

  void Show() {}
  void Hide() {}
  void SetGravity() {}
  void SetPause(bool /*isPause*/) override {}
  int GetId() const override { return EAdUnitType::GetIndex(EAdUnitType::_BANNER); }
};

}  // namespace Wubo::SDK::Ads
