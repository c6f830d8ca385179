#pragma once

#include "service/core/main_object.h"
#include "service/views/kit/pause_scenario.h"

namespace Wubo::SDK::Ads {

/// The game offers' scenario. It has no pages yet, so they are always closed.
class ScenarioGameOffer final : public Component, public UI::IPauseScenario {
 public:
  static inline Ref<ScenarioGameOffer> mc_this;

  static void Create() {
    if (!mc_this) mc_this = MainObject::instance->GetNode().AddComponent<ScenarioGameOffer>();
  }

  void Show(DL_OnDone /*onBeforeShowing*/, DL_OnDone /*onAfterShowing*/, DL_OnDone /*onSettingUpdate*/) {}
  void Hide(DL_OnDone onClosed) { onClosed(); }
  void SetPause(bool /*isPause*/) override {}
  int GetId() const override { return EAdUnitType::GetIndex(EAdUnitType::_GAME_TOP); }
};

}  // namespace Wubo::SDK::Ads
