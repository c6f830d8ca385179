#pragma once

#include <string>

#include "service/core/ads/ad_units_data.h"

namespace Wubo::SDK::Platforms {

/// What depends on the store that the build is made for. An address is empty if the store has no such page,
/// or if the site that it starts with is not set. On this platform a store's page is its web page, which the
/// desktop's browser opens.
class Platform {
 public:
  /// The outside networks' identifiers on the main object: the dummy ones in test mode.
  static Ref<Ads::AdUnits::AdUnitsData> GetAdUnitsData();

  /// The store's page of this app.
  static std::string GetPathRateApp();
  /// The page of an app on Google Play's site, by its package name.
  static std::string GetPathGooglePlay(const std::string& package);
  /// This app's page on the maker's site.
  static std::string GetUrlSite(const std::string& site);
  /// The store's list of the publisher's games.
  static std::string GetUrlMoreGames(const std::string& publisher);
};

}  // namespace Wubo::SDK::Platforms
