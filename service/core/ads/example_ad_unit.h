#pragma once

#include "service/core/ads/ad_unit_loader.h"
#include "service/core/platform/client_ad_unit.h"

namespace Wubo::SDK::Ads {

class Scenario;

/// One network's advertisement of one kind. It wraps a house ad's loader or the plug-in's object, and turns
/// what that reports into its own status, events for the tracker, and its scenario's next steps.
class ExampleAdUnit : public Object, public IExampleAdUnit, public Platforms::IOnClientAdUnit {
 public:
  /// The code of a load that the unit itself refused.
  static constexpr int kRefused = -9999;

  EAdUnitStatus _eAdUnitStatus() const override { return me_adUnitStatus; }
  void Load(int ruleId, const RuleCrossData& crossData) override;
  EAdUnitStatus Show(int time) override;

  void OnLoaded() override { me_adUnitStatus = EAdUnitStatus::_READY; }
  void OnFailedToLoad(int errorCode, std::string errorMessage) override;
  void OnShowing() override;
  void OnClicked() override;
  void OnClosed() override { me_adUnitStatus = EAdUnitStatus::_NULL; }
  void OnRewarded() override {}

 protected:
  /// Of every event that a unit sends.
  static constexpr int kPriceLevel = EAdUnitPrice::_AUTO;

  ExampleAdUnit(Scenario& scenario, EAdNetworkType::E network, std::string adUnitId);

  bool IsHouseAd() const { return me_adNetworkType < EAdNetworkType::_ADMOB; }
  /// Whether it holds an advertisement, or is getting one, that a new load must not replace.
  virtual bool IsBusy() const;
  /// Gets the scenario going again after a failure, whose rule has been dropped.
  virtual void GoOnAfterFailure(int errorCode) = 0;

  const EAdNetworkType::E me_adNetworkType;
  EAdUnitStatus me_adUnitStatus = EAdUnitStatus::_NULL;
  int m_ruleId = 0;
  std::string m_wuboAdId;
  /// Takes the plug-in's reports to the main thread. It outlives the plug-in's object.
  std::unique_ptr<IOnClientAdUnit> m_relay;
  std::unique_ptr<Platforms::IClientAdUnit> mi_clientAdUnit;

 private:
  std::unique_ptr<Platforms::IClientAdUnit> CreateHouseAd();
  std::unique_ptr<Platforms::IClientAdUnit> CreatePluginAd();
  bool IsLock() const;
  void SetLock();

  Scenario& m_scenario;
  const std::string m_adUnitId;
  /// The Unix second of the failure that began the last lock-out.
  std::int64_t m_timeLock = 0;
};

}  // namespace Wubo::SDK::Ads
