#include "service/core/platform/client_ad_unit.h"

#include <fmt/core.h>

#include "service/core/main_object.h"

namespace Wubo::SDK::Platforms {

IClientAdUnit& ClientAdUnitType::CreateBanner(Ads::EAdNetworkType::E network) {
  return Create("ExampleBanner", network, static_cast<int>(MainObject::instance->me_bannerGravity));
}

IClientAdUnit& ClientAdUnitType::CreateInterstitial(Ads::EAdNetworkType::E network) {
  return Create("ExampleInterstitial", network, std::nullopt);
}

IClientAdUnit& ClientAdUnitType::CreateReward(Ads::EAdNetworkType::E network) {
  return Create("ExampleReward", network, std::nullopt);
}

IClientAdUnit& ClientAdUnitType::Create(std::string_view kind, Ads::EAdNetworkType::E network,
                                        std::optional<int> gravity) {
  mc_sdk = Plugin::Installed()->CreateAdUnit(fmt::format("{}{}", kind, NameOf(network)), mi_onClientAdUnit,
                                             gravity);
  return *this;
}

}  // namespace Wubo::SDK::Platforms
