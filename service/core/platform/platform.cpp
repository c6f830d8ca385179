#include "service/core/platform/platform.h"

#include "service/core/main_object.h"
#include "service/core/net/dev_info.h"
#include "service/core/net/net_info.h"

namespace Wubo::SDK::Platforms {
namespace {

using Net::AddressOn;

EStoreType Store() { return MainObject::instance->me_storeType; }
std::string Package() { return Ads::DevInfo::mi_this->PACKAGE_NAME(); }

const char* StoreFolder() {
  switch (Store()) {
    case EStoreType::_GOOGLE_PLAY:
      return "/googlePlay/";
    case EStoreType::_HUAWEI:
      return "/huawei/";
    case EStoreType::_AMAZON:
      return "/amazon/";
    case EStoreType::_APTOIDE:
      return "/aptoide/";
    default:
      return "";
  }
}

}  // namespace

Ref<Ads::AdUnits::AdUnitsData> Platform::GetAdUnitsData() {
  const MainObject& main = *MainObject::instance;
  for (const auto& data : main.GetNode().GetComponents<Ads::AdUnits::AdUnitsAndroid>()) {
    const bool isDummy = data.As<Ads::AdUnits::AdUnitsDummyAndroid>() != nullptr;
    if (isDummy == main.m_isTesting) return data;
  }
  return {};
}

std::string Platform::GetPathRateApp() {
  switch (Store()) {
    case EStoreType::_GOOGLE_PLAY:
      return GetPathGooglePlay(Package());
    case EStoreType::_HUAWEI:
      return AddressOn(BuildConfig::Current().appGallerySite, "/marketshare/app/C" + Package());
    case EStoreType::_AMAZON:
      return AddressOn(BuildConfig::Current().amazonSite, "/gp/product/" + Package());
    default:
      return {};
  }
}

std::string Platform::GetPathGooglePlay(const std::string& package) {
  return AddressOn(BuildConfig::Current().googlePlaySite, "/store/apps/details?id=" + package);
}

std::string Platform::GetUrlSite(const std::string& site) {
  return AddressOn(site, StoreFolder() + Package());
}

std::string Platform::GetUrlMoreGames(const std::string& publisher) {
  switch (Store()) {
    case EStoreType::_GOOGLE_PLAY:
      return AddressOn(BuildConfig::Current().googlePlaySite, "/store/search?c=apps&q=pub:" + publisher);
    case EStoreType::_HUAWEI:
      return GetPathRateApp();
    case EStoreType::_AMAZON:
      return AddressOn(BuildConfig::Current().amazonSite, "/s?i=mobile-apps&rh=p_4%3A" + publisher);
    default:
      return {};
  }
}

}  // namespace Wubo::SDK::Platforms
