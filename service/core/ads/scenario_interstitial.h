#pragma once

#include "service/core/main_object.h"
#include "service/core/main_thread_queue.h"

namespace Wubo::SDK::Ads {

/// The interstitials' scenario. It takes no rules yet, so it refuses every request.
class ScenarioInterstitial final : public Component {
 public:
  static inline Ref<ScenarioInterstitial> mc_this;

  static void Create() {
    if (!mc_this) mc_this = MainObject::instance->GetNode().AddComponent<ScenarioInterstitial>();
  }

  EAdUnitStatus IsReady() const { return EAdUnitStatus::_NULL; }

  void Show(DL_OnDone /*onBeforeShowing*/, DL_OnDone /*onAfterShowing*/,
            DL_OnInterstitialClosed onInterstitialClosed) {
    const auto status = MainObject::instance->m_isKidsMode ? EAdUnitStatus::_KIDS_MODE : IsReady();
    MainThreadQueue::Instance().Enqueue([onInterstitialClosed, status] { onInterstitialClosed(status); });
  }
};

}  // namespace Wubo::SDK::Ads
