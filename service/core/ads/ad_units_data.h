#pragma once

#include <string>

#include "engine/scene/component.h"
#include "service/core/ads/ad_types.h"

namespace Wubo::SDK::Ads::AdUnits {

/// What one outside network knows this game and its advertisements by. A network may need the app id only.
struct AppInfoFull {
  std::string m_AppId;
  std::string m_adUnitBanner;
  std::string m_adUnitInterstitial;
  std::string m_adUnitReward;
};

/// The outside networks' identifiers: content, on the main object's template.
class AdUnitsData : public Component {
 public:
  /// All empty for a network that has none.
  virtual AppInfoFull InfoOf(EAdNetworkType::E network) const;

 private:
  AppInfoFull m_admobInfo;
  AppInfoFull m_facebookInfo;
  AppInfoFull m_engineAdsInfo;
  AppInfoFull m_ironSourceInfo;
  AppInfoFull m_appKidozInfo;
};

/// The identifiers in use, with those of the network that only one store has.
class AdUnitsAndroid : public AdUnitsData {
 public:
  AppInfoFull InfoOf(EAdNetworkType::E network) const override;

 private:
  AppInfoFull m_huaweiInfo;
};

/// The identifiers for test mode.
class AdUnitsDummyAndroid : public AdUnitsAndroid {};

}  // namespace Wubo::SDK::Ads::AdUnits
