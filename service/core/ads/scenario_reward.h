#pragma once

#include "service/core/main_object.h"
#include "service/core/net/db_local.h"

namespace Wubo::SDK::Ads {

/// The rewarded advertisements' scenario. It takes no rules yet, so it refuses every request.
class ScenarioReward final : public Component {
 public:
  static inline Ref<ScenarioReward> mc_this;

  static void Create() {
    if (!mc_this) mc_this = MainObject::instance->GetNode().AddComponent<ScenarioReward>();
  }

  EAdUnitStatus IsReady() const { return EAdUnitStatus::_NULL; }
  int RewardGetTimeNextShow() const { return std::max(0, dbLocal::mi_this->_isRewardTimeOk()); }

  void Show(bool /*isShowIgnore*/, const std::string& key, const std::string& value,
            const std::string& /*tag*/, DL_OnDone /*onBeforeShowing*/, DL_OnDone /*onAfterShowing*/,
            DL_OnRewardFinished onRewardFinished) {
    onRewardFinished(false, key, value);
  }
};

}  // namespace Wubo::SDK::Ads
