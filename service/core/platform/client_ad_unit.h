#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "service/core/ads/rules.h"
#include "service/core/platform/plugin.h"

namespace Wubo::SDK::Platforms {

/// The advertisement that a unit wraps: an outside network's, or a house ad. Each kind takes one form of
/// `Load` and ignores the other.
class IClientAdUnit {
 public:
  virtual ~IClientAdUnit() = default;

  virtual void SetGravity(EGravity gravity) = 0;
  virtual void Load(const std::string& adUnitId) = 0;
  virtual void Load(Ads::EAdNetworkType::E network, const Ads::RuleCross::RuleCrossData& crossData,
                    int ruleId) = 0;
  virtual void Show(int time) = 0;
  virtual void Hide() = 0;
  virtual void SetPause(bool isPause) = 0;
  virtual void Destroy() = 0;
};

/// The bridge to one advertisement of an outside network. One of the `Create...` calls comes first.
class ClientAdUnitType : public IClientAdUnit {
 public:
  /// The unit hears the plug-in on the plug-in's own thread, and must outlive this object.
  explicit ClientAdUnitType(IOnClientAdUnit& unit) : mi_onClientAdUnit(unit) {}

  IClientAdUnit& CreateBanner(Ads::EAdNetworkType::E network);
  IClientAdUnit& CreateInterstitial(Ads::EAdNetworkType::E network);
  IClientAdUnit& CreateReward(Ads::EAdNetworkType::E network);

  void SetGravity(EGravity gravity) override { mc_sdk->SetGravity(static_cast<int>(gravity)); }
  void Load(const std::string& adUnitId) override { mc_sdk->Load(adUnitId); }
  void Load(Ads::EAdNetworkType::E, const Ads::RuleCross::RuleCrossData&, int) override {}
  void Show(int /*time*/) override { mc_sdk->Show(); }
  void Hide() override { mc_sdk->Hide(); }
  void SetPause(bool isPause) override { mc_sdk->SetPause(isPause); }
  void Destroy() override { mc_sdk->Destroy(); }

 private:
  IClientAdUnit& Create(std::string_view kind, Ads::EAdNetworkType::E network, std::optional<int> gravity);

  IOnClientAdUnit& mi_onClientAdUnit;
  std::unique_ptr<NativeAdUnit> mc_sdk;
};

}  // namespace Wubo::SDK::Platforms
