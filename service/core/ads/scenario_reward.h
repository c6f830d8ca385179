#pragma once

#include "service/core/ads/scenario.h"

namespace Wubo::SDK::Ads {

/// Shows the loaded rewarded advertisement on request, within the daily limits, which only the server counts.
/// It serves one request at a time.
class ScenarioReward final : public Scenario {
 public:
  static inline Ref<ScenarioReward> mc_this;

  static void Create() { CreateOnce<ScenarioReward>(); }

  ScenarioReward() : Scenario(EAdUnitType::_REWARD) {}

  EAdUnitStatus IsReady() const { return mc_adUnitLoader._eAdUnitStatus(); }
  /// In seconds.
  int RewardGetTimeNextShow() const;
  /// `onRewardFinished` is called once, with `key` and `value`; the other two only around an advertisement.
  /// `isShowIgnore` skips the limits. It goes to the server with the reward, as does `tag`.
  void Show(bool isShowIgnore, const std::string& key, const std::string& value, const std::string& tag,
            DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnRewardFinished onRewardFinished);
  /// Ends the request, if there is one.
  void OnRewardFinished(bool isRewardFinished);

  bool _isShowIgnore() const { return m_isShowIgnore; }
  const std::string& _tag() const { return m_tag; }

 private:
  std::string GetUnitType(const AdUnits::AppInfoFull& info) const override { return info.m_adUnitReward; }
  std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                       const std::string& adUnitId) override;

  bool m_isShowIgnore = false;
  std::string m_key;
  std::string m_value;
  std::string m_tag;
  /// Set only while the request's advertisement is on.
  DL_OnDone OnAfterShowing;
  DL_OnRewardFinished m_onRewardFinished;
};

}  // namespace Wubo::SDK::Ads
