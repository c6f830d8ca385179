/*
 * Lets game code run without the real service layer by implementing its three facades in one
 * object. Constructing it points the global facade pointers at it and destroying it sets them to
 * null, so it has to outlive the code that uses them. The game's requests end up in calls, while
 * the test sets the plain fields to choose answers and invokes the stored callbacks to play the
 * user's part. Operations the game should not need throw.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/system_language.h"
#include "service/facade/facade.h"
#include "service/facade/fader.h"

/// Stands in for the service layer while it exists. It shows nothing, notes what the game asks of it, and
/// keeps the callbacks of its views for the test to answer.
class FakeService : public Wubo::IWuboMain, public Wubo::IWuboAds, public Wubo::SDK::UI::IFader {
 public:
  using DL_OnDone = Wubo::DL_OnDone;
  using EAdUnitStatus = Wubo::EAdUnitStatus;
  using Text = const std::string&;

  FakeService();
  // The facade pointers hold this object's address, and a copy's destructor would clear them while
  // the original is still in use.
  FakeService(const FakeService&) = delete;
  ~FakeService() override;

  /// The names of the operations that would have shown, hidden or opened something, in order.
  std::vector<std::string> calls;

  bool music = true;
  bool sound = true;
  SystemLanguage language = SystemLanguage::English;
  // The answer of IsInterstitialReady; a test that wants another status has to set it before the
  // game asks.
  EAdUnitStatus interstitial = EAdUnitStatus::_NOT_USED;

  // These callbacks are empty until the game makes the matching request, so a test must trigger
  // that first. A later request replaces the earlier callback.
  Wubo::DL_OnInterstitialClosed closeInterstitial;
  Wubo::DL_OnButtonResponce answerPrompt;
  DL_OnDone openOffers;
  DL_OnDone closeOffers;
  DL_OnDone reportSettings;

  void SetMusic(bool on) override { music = on; }
  bool GetMusic() override { return music; }
  void SetSound(bool on) override { sound = on; }
  bool GetSound() override { return sound; }
  int GetLanguage() override { return static_cast<int>(language); }
  /// Runs all its steps at once, up to the one that waits for `onReDirect`.
  void ShowLoading(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, Wubo::DL_OnDoneOnDone onReDirect,
                   DL_OnDone onClosed) override;
  void AppQuitTry(Wubo::DL_OnButtonResponce onButtonResponce) override;
  void AppQuit() override;

  void BannerShow() override { Note("BannerShow"); }
  void BannerHide() override { Note("BannerHide"); }
  // Plain queries and settings, like this one, are not noted in calls, so a test can compare that
  // list without regard to how often the game asks.
  EAdUnitStatus IsInterstitialReady() override { return interstitial; }
  void InterstitialShow(DL_OnDone, DL_OnDone, Wubo::DL_OnInterstitialClosed onInterstitialClosed) override;
  void GameOfferShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) override;
  void GameOfferHide(DL_OnDone onClosed) override;

  // Calls back before it returns, so no frames have to pass for the fade to end.
  void StartingFrom50(DL_OnDone onFader100) override;

 private:
  void Note(std::string call) { calls.push_back(std::move(call)); }
  // Being noreturn, it lets overrides with a result do without a return statement, and the
  // exception makes an unexpected call visible instead of giving a made-up answer.
  [[noreturn]] static void Unused() {
    throw std::logic_error("the game has no business with this part of the facade");
  }

  Component& routineHost() override { Unused(); }
  bool isTesting() const override { Unused(); }
  std::string urlYourSite() const override { Unused(); }
  bool isKidsMode() const override { Unused(); }
  void OnGetClientID() override { Unused(); }
  void ShowRateApp(DL_OnDone, DL_OnDone, Wubo::DL_OnRateAppResult) override { Unused(); }
  void ShowParentControl(Wubo::DL_OnButtonResponce) override { Unused(); }
  void OpenRateAppInMarket() override { Unused(); }
  void OpenSite() override { Unused(); }
  void OpenMoreGames() override { Unused(); }
  void SharedLink(Text, Text) override { Unused(); }
  void SharedImage(Text, Text, Text) override { Unused(); }
  void GetData(Wubo::DL_OnGetData) override { Unused(); }
  void CheckPermissionCamera(Wubo::DL_OnButtonResponce) override { Unused(); }
  void AddEvents(Text, Text, Text, float) override { Unused(); }
  Wubo::EStoreType eStoreType() const override { Unused(); }
  Wubo::EContentRating eContentRating() const override { Unused(); }
  std::string GetPackageName() const override { Unused(); }
  void BannerSetGravity(Wubo::EGravity) override { Unused(); }
  float BannerGetHeight() override { Unused(); }
  void InterstitialSetPeriodShow(int) override { Unused(); }
  int RewardGetTimeNextShow() override { Unused(); }
  EAdUnitStatus RewardIsReady() override { Unused(); }
  void RewardShow(Text, Text, Text, DL_OnDone, DL_OnDone, Wubo::DL_OnRewardFinished) override { Unused(); }
  void RewardShowIgnore(Text, Text, Text, DL_OnDone, DL_OnDone, Wubo::DL_OnRewardFinished) override {
    Unused();
  }
  void Set_0() override { Unused(); }
  void Set_100() override { Unused(); }
  void StartingTo50(DL_OnDone) override { Unused(); }
  void StartingTo100(DL_OnDone, DL_OnDone) override { Unused(); }
  void BlackToTransparent(DL_OnDone) override { Unused(); }
};
