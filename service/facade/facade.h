#pragma once

#include <string>

#include "service/facade/types.h"

class Component;

namespace Wubo {

/// The parents' switches, the prompts and the ways out of the game.
class IWuboMain {
 public:
  /// Null until the service layer is being created: see WuboPreloader::IsWubo.
  static inline IWuboMain* mi_this = nullptr;

  virtual ~IWuboMain() = default;

  /// Where the service layer's routines run: it outlives every scene.
  virtual Component& routineHost() = 0;
  virtual bool isTesting() const = 0;
  virtual std::string urlYourSite() const = 0;
  virtual bool isKidsMode() const = 0;
  /// Starts the advertisement networks, once the device is known.
  virtual void OnGetClientID() = 0;

  virtual void SetMusic(bool on) = 0;
  virtual bool GetMusic() = 0;
  virtual void SetSound(bool on) = 0;
  virtual bool GetSound() = 0;
  /// The number of a SystemLanguage.
  virtual int GetLanguage() = 0;

  virtual void ShowRateApp(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                           DL_OnRateAppResult onRateAppResult) = 0;
  /// Covers the game for a moment, from the next frame on. `onReDirect`, if given, is handed the step that
  /// finishes the wait, and must run it. That step calls `onAfterShowing`, then `onClosed`.
  virtual void ShowLoading(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                           DL_OnDone onClosed) = 0;
  /// Answers _YES if a grown-up passed the gate.
  virtual void ShowParentControl(DL_OnButtonResponce onButtonResponce) = 0;

  virtual void OpenRateAppInMarket() = 0;
  virtual void OpenSite() = 0;
  virtual void OpenMoreGames() = 0;
  virtual void SharedLink(const std::string& title, const std::string& link) = 0;
  virtual void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                           const std::string& imageType) = 0;

  /// Answers at once, with what is known of the device.
  virtual void GetData(DL_OnGetData callback) = 0;
  /// Ignored while an earlier request waits for its answer.
  virtual void CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) = 0;
  /// Dropped unless the build has an events identifier and the server has accepted it.
  virtual void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                         float value) = 0;

  /// Asks whether to quit, and answers _YES or _LAITER. Quitting is up to the caller.
  virtual void AppQuitTry(DL_OnButtonResponce onButtonResponce) = 0;
  virtual void AppQuit() = 0;
};

/// Banners, interstitials, rewarded advertisements and the game offers.
class IWuboAds {
 public:
  /// Set together with IWuboMain::mi_this.
  static inline IWuboAds* mi_ads = nullptr;

  virtual ~IWuboAds() = default;

  virtual EStoreType eStoreType() const = 0;
  virtual EContentRating eContentRating() const = 0;
  /// What the build's store knows the game by.
  virtual std::string GetPackageName() const = 0;

  /// The banner takes the place of the game offers' bar.
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerSetGravity(EGravity gravity) = 0;
  /// As a fraction of the screen's height.
  virtual float BannerGetHeight() = 0;

  /// Ignores a period that is not positive.
  virtual void InterstitialSetPeriodShow(int seconds) = 0;
  virtual EAdUnitStatus IsInterstitialReady() = 0;
  /// `onInterstitialClosed` is called once in any case; the other two only around an advertisement.
  virtual void InterstitialShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                DL_OnInterstitialClosed onInterstitialClosed) = 0;

  /// In seconds.
  virtual int RewardGetTimeNextShow() = 0;
  virtual EAdUnitStatus RewardIsReady() = 0;
  virtual void RewardShow(const std::string& key, const std::string& value, const std::string& tag,
                          DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                          DL_OnRewardFinished onRewardFinished) = 0;
  /// As RewardShow, whatever the daily limits say.
  virtual void RewardShowIgnore(const std::string& key, const std::string& value, const std::string& tag,
                                DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                DL_OnRewardFinished onRewardFinished) = 0;

  /// Shows the offers' bar in place of the banner. The first two callbacks run each time that a page covers
  /// and uncovers the game, the third when the music or sound switch may have changed.
  virtual void GameOfferShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                             DL_OnDone onSettingUpdate) = 0;
  virtual void GameOfferHide(DL_OnDone onClosed) = 0;
};

/// Which kinds of advertisement the build uses.
class IWuboAdsGet {
 public:
  /// Set together with IWuboMain::mi_this.
  static inline IWuboAdsGet* mi_adsGet = nullptr;

  virtual ~IWuboAdsGet() = default;

  virtual bool isGameOffers() const = 0;
  virtual bool bannerIsUse() const = 0;
  virtual EGravity eBannerGravity() const = 0;
  virtual bool interstitialIsUse() const = 0;
  /// In seconds.
  virtual int interstitialPeriodShow() const = 0;
  virtual bool rewardIsUse() const = 0;
};

/// What a game's audio offers to the views that cover it.
class IWuboAudioController {
 public:
  virtual ~IWuboAudioController() = default;

  virtual void SetPauseOn() = 0;
  /// Reads the music and sound switches again.
  virtual void UpdateChange() = 0;
  virtual void SetPauseOff() = 0;
};

}  // namespace Wubo
