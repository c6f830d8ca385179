#pragma once

#include "service/core/ads/scenario.h"

namespace Wubo::SDK::Ads {

/// Shows the loaded interstitial when the game asks, unless kids mode is on or the last one is too recent. It
/// serves one request at a time.
class ScenarioInterstitial final : public Scenario {
 public:
  static inline Ref<ScenarioInterstitial> mc_this;

  static void Create() { CreateOnce<ScenarioInterstitial>(); }

  ScenarioInterstitial() : Scenario(EAdUnitType::_INTERSTITIAL) {}

  EAdUnitStatus IsReady() const { return mc_adUnitLoader._eAdUnitStatus(); }
  /// `onInterstitialClosed` is called once, from the dispatcher; the other two only around an advertisement.
  void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
            DL_OnInterstitialClosed onInterstitialClosed);

  /// The advertisement has been shown, and is gone.
  void Destroy();
  /// Ends the request whose advertisement could not be shown, if there is one.
  void OnShowFailed();

 private:
  std::string GetUnitType(const AdUnits::AppInfoFull& info) const override {
    return info.m_adUnitInterstitial;
  }
  std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                       const std::string& adUnitId) override;

  /// Ends the request.
  void OnShowStatus(EAdUnitStatus status);

  /// In Unix seconds.
  std::int64_t m_timeShowingLast = -999;
  DL_OnInterstitialClosed OnInterstitialClosed;
  DL_OnDone OnAfterShowing;
};

}  // namespace Wubo::SDK::Ads
