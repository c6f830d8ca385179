#pragma once

#include <filesystem>
#include <string>

#include "service/facade/types.h"

namespace Wubo {

/// The main object's share of the build's settings. docs/service.md explains each.
struct MainConfig {
  bool m_isTesting = false;
  std::string m_eventsUID;
  std::string m_developerName;
  std::string m_urlYourSite;
  bool m_isNotification = false;
  bool m_isAddNotificationDefault = false;
  bool m_isKidsMode = false;
  bool m_isCheckAppUpdate = false;
  EContentRating me_contentRating = EContentRating::_CHILDREN;

  EStoreType me_storeType = EStoreType::_GOOGLE_PLAY;
  std::string m_GooglePlay_PackageName;
  std::string m_Amazon_PackageName;
  std::string m_Huawei_AppID;
  std::string m_Apple_AppID;

  bool m_isCrossPromotion = false;
  bool m_isAdmob = false;
  bool m_isFacebook = false;
  bool m_isEngineAds = false;
  bool m_isHuAds = false;
  bool m_isAppLovin = false;
  bool m_isIronSource = false;
  bool m_isGameOffers = false;
  bool m_isKidoz = false;

  bool m_bannerIsUse = false;
  EGravity me_bannerGravity = EGravity::BOTTOM;
  bool m_interstitialIsUse = false;
  int m_interstitialPeriodShow = 0;  ///< Seconds.
  bool m_rewardIsUse = false;
};

/// Everything that differs from one build of the service layer to another. The shipped values are content;
/// `mall --config FILE` lays others over them. docs/service.md explains each.
struct BuildConfig : MainConfig {
  static constexpr const char* _SDK_VERSION_FULL = "7.0.2.5";
  /// The application's own identifier, where no store gives it another.
  static constexpr const char* kApplicationId = "org.wubo.mall";

  std::string _URL_HANDSHAKES;
  std::string _URL_TESSIL;
  std::string _URL_TESSIL_MIRROR;
  std::string _URL_SESSION;
  std::string _URL_EVENT;
  std::string _URL_CRASH_REPORT;
  std::string _URL_EVENTS;
  int _WUBO_ADS_ACCOUNT_ID = 4;
  std::string accessToken;
  std::string caFile;

  std::string imageServer;
  std::string videoServer;
  std::string googlePlaySite;
  std::string appGallerySite;
  std::string appStoreSite;
  std::string amazonSite;

  /// The values in force. A fresh world starts with the shipped ones.
  static BuildConfig& Current();

  /// Takes over the keys of a flat YAML map. Throws a ContentError that names the file and the line.
  void Override(const std::filesystem::path& file);
};

}  // namespace Wubo
