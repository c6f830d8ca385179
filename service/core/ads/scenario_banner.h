#pragma once

#include "service/core/ads/scenario.h"
#include "service/views/kit/pause_scenario.h"

namespace Wubo::SDK::Ads {

/// Once the game has asked for banners, shows each one that loads for its rule's time, then the next. Seconds
/// under a full view, or without the banner as the small view, do not count. Kids mode shows none.
class ScenarioBanner final : public Scenario, public UI::IPauseScenario {
 public:
  static inline Ref<ScenarioBanner> mc_this;

  static void Create() { CreateOnce<ScenarioBanner>(); }

  ScenarioBanner();

  void Show();
  void Hide() { mc_adUnitLoader.Hide(); }
  /// Moves the banners to the main object's gravity.
  void SetGravity();

  void OnLoaded();
  /// Ends the banner with the next second.
  void BannerFinishTimer() { mc_adUnitLoader._showTime = 0; }

  void SetPause(bool isPause) override;
  int GetId() const override { return EAdUnitType::GetIndex(eAdUnitType()); }

 private:
  std::string GetUnitType(const AdUnits::AppInfoFull& info) const override { return info.m_adUnitBanner; }
  std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                       const std::string& adUnitId) override;

  void _Show();
  void TimeTicks();
  void OnTimerFinish();

  bool m_isStartered = false;
  bool m_isPause = false;
};

}  // namespace Wubo::SDK::Ads
