/*
 * Registers the identifier records and components with the engine, and picks one network's
 * identifiers by its number. The derived class answers for its one extra network and leaves the
 * others to the base class.
 */
#include "service/core/ads/ad_units_data.h"

#include "engine/content/registry.h"

using namespace Wubo::SDK::Ads::AdUnits;

REGISTER_RECORD(AppInfoFull, m_AppId, m_adUnitBanner, m_adUnitInterstitial, m_adUnitReward);
REGISTER_COMPONENT(AdUnitsData, Component, m_admobInfo, m_facebookInfo, m_engineAdsInfo, m_ironSourceInfo,
                   m_appKidozInfo);
REGISTER_COMPONENT(AdUnitsAndroid, AdUnitsData, m_huaweiInfo);
REGISTER_COMPONENT(AdUnitsDummyAndroid, AdUnitsAndroid);

namespace Wubo::SDK::Ads::AdUnits {

AppInfoFull AdUnitsData::InfoOf(EAdNetworkType::E network) const {
  switch (network) {
    case EAdNetworkType::_ADMOB:
      return m_admobInfo;
    case EAdNetworkType::_FACEBOOK:
      return m_facebookInfo;
    case EAdNetworkType::_ENGINE_ADS:
      return m_engineAdsInfo;
    case EAdNetworkType::_IRON_SOURCE:
      return m_ironSourceInfo;
    case EAdNetworkType::_KIDOZ:
      return m_appKidozInfo;
    default:
      // House networks and those without a field here end up with empty texts, not an error.
      return {};
  }
}

AppInfoFull AdUnitsAndroid::InfoOf(EAdNetworkType::E network) const {
  // The base's switch has no case for _HUADS, so without this test that network would get an empty
  // record.
  return network == EAdNetworkType::_HUADS ? m_huaweiInfo : AdUnitsData::InfoOf(network);
}

}  // namespace Wubo::SDK::Ads::AdUnits
