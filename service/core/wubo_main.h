#pragma once

#include <string>

#include "service/core/main_object.h"
#include "service/facade/facade.h"

namespace Wubo {

/// The service layer's main object. It builds the layer's services, outlives every scene, and is what the
/// game reaches through the facade. A callback that it is given ends with the scene that gave it.
class WuboMain final : public MainObject, public IWuboMain, public IWuboAds, public IWuboAdsGet {
 public:
  /// Answers _INSTA once the first configuration has been applied, or _ALREADY_INSTALLED at once. Without
  /// its template, the program ends.
  static void CreateMain(const std::string& hash, DL_OnResult onResult);

  /// What the configuration server said in the handshake.
  const std::string& hash() const { return m_hash; }
  void SetFakeParams(EContentRating contentRating, bool isKidsMode, bool isCheckAppUpdate) override;

  Component& routineHost() override { return *this; }
  bool isTesting() const override { return m_isTesting; }
  std::string urlYourSite() const override { return m_urlYourSite; }
  bool isKidsMode() const override { return m_isKidsMode; }
  void OnGetClientID() override;
  void SetMusic(bool on) override;
  bool GetMusic() override;
  void SetSound(bool on) override;
  bool GetSound() override;
  int GetLanguage() override;
  void ShowRateApp(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                   DL_OnRateAppResult onRateAppResult) override;
  void ShowLoading(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                   DL_OnDone onClosed) override;
  void ShowParentControl(DL_OnButtonResponce onButtonResponce) override;
  void OpenRateAppInMarket() override;
  void OpenSite() override;
  void OpenMoreGames() override;
  void SharedLink(const std::string& title, const std::string& link) override;
  void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                   const std::string& imageType) override;
  void GetData(DL_OnGetData callback) override;
  void CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) override;
  void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                 float value) override;
  void AppQuitTry(DL_OnButtonResponce onButtonResponce) override;
  void AppQuit() override;

  EStoreType eStoreType() const override { return me_storeType; }
  EContentRating eContentRating() const override { return me_contentRating; }
  std::string GetPackageName() const override { return MainObject::GetPackageName(); }
  void BannerShow() override;
  void BannerHide() override;
  void BannerSetGravity(EGravity gravity) override;
  float BannerGetHeight() override;
  void InterstitialSetPeriodShow(int seconds) override;
  EAdUnitStatus IsInterstitialReady() override;
  void InterstitialShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                        DL_OnInterstitialClosed onInterstitialClosed) override;
  int RewardGetTimeNextShow() override;
  EAdUnitStatus RewardIsReady() override;
  void RewardShow(const std::string& key, const std::string& value, const std::string& tag,
                  DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                  DL_OnRewardFinished onRewardFinished) override;
  void RewardShowIgnore(const std::string& key, const std::string& value, const std::string& tag,
                        DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                        DL_OnRewardFinished onRewardFinished) override;
  void GameOfferShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) override;
  void GameOfferHide(DL_OnDone onClosed) override;

  bool isGameOffers() const override { return m_isGameOffers; }
  bool bannerIsUse() const override { return m_bannerIsUse; }
  EGravity eBannerGravity() const override { return me_bannerGravity; }
  bool interstitialIsUse() const override { return m_interstitialIsUse; }
  int interstitialPeriodShow() const override { return m_interstitialPeriodShow; }
  bool rewardIsUse() const override { return m_rewardIsUse; }

 private:
  void onDestroyed() override;

  // The start-up chain, in its order. OnGetClientID comes between the second and the third.
  void CreateServices(const std::string& hash, DL_OnResult onResult);
  void OnViewsCreated();
  void OnTessilInitFirst(DL_OnDone handOverRules);
  void CheckForUpdate(const DL_OnDone& finish);

  void ShowReward(bool isShowIgnore, const std::string& key, const std::string& value, const std::string& tag,
                  DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnRewardFinished onRewardFinished);

  /// The same callback, but silent once the present scene has gone.
  template <class... Args>
  Callback<Args...> WithinScene(Callback<Args...> callback) {
    if (!callback) return {};
    if (!m_sceneMarker) m_sceneMarker = Node::Create("sceneMarker");
    return {m_sceneMarker, [callback](Args... args) { callback(std::move(args)...); }};
  }

  std::string m_hash;
  DL_OnResult OnResult;
  bool m_isEventsActive = false;
  /// An empty node that is not kept across scenes.
  Ref<Node> m_sceneMarker;
};

}  // namespace Wubo
