/*
 * Calls the service through the interfaces a game uses, IWuboMain and IWuboAds, with a scripted
 * plugin standing in below them. Callbacks passed in are made by the Note helpers and leave their
 * words in one list, so a test can check both which came and in what order. Tests that change the
 * build configuration do so before StartService.
 */
#include "service/facade/facade.h"

#include "engine/platform/application.h"
#include "engine/platform/open_address.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "service/core/build_config.h"
#include "tests/support/callbacks_heard.h"
#include "tests/support/scripted_plugin.h"
#include "tests/support/servers.h"
#include "tests/support/service.h"
#include "tests/support/world.h"

namespace Wubo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Facade : public testing::Test, protected CallbacksHeard {
 protected:
  static IWuboMain& Main() { return *IWuboMain::mi_this; }
  static IWuboAds& Ads() { return *IWuboAds::mi_ads; }

  BuildConfig& config = BuildConfig::Current();
  ScriptedPlugin& plugin = ScriptedPlugin::Install();
};

TEST_F(Facade, MusicAndSoundStartOnAndAreStoredApart) {
  StartService();
  EXPECT_TRUE(Main().GetMusic());
  // The stored number is the reverse of the switch: 0 for on, 1 for off. The fallback of -1 keeps
  // a missing key from passing for on.
  EXPECT_EQ(Settings::GetInt("mk_musicWuboSetting", -1), 0);
  Main().SetSound(false);
  EXPECT_EQ(Settings::GetInt("mk_soundWuboSetting"), 1);
  EXPECT_FALSE(Main().GetSound());
  EXPECT_TRUE(Main().GetMusic());
}

TEST_F(Facade, WhatTheBuildDoesNotUseAnswersAtOnce) {
  config.m_bannerIsUse = config.m_interstitialIsUse = config.m_rewardIsUse = config.m_isGameOffers = false;
  StartService();
  Ads().BannerShow();
  Ads().BannerSetGravity(EGravity::TOP);
  Ads().BannerHide();
  Ads().InterstitialShow(Note("before"), Note("after"), NoteStatus());
  Ads().RewardShow("key", "value", "tag", Note("before"), Note("after"), NoteReward());
  Ads().GameOfferShow(Note("before"), Note("after"), Note("settings"));
  Ads().GameOfferHide(Note("offers closed"));
  // Each of the three calls that take a final callback gets it at once, while the callbacks for
  // before, after and settings are left out.
  EXPECT_THAT(heard, ElementsAre("status 1", "false key value", "offers closed"));
  // Frames pass so that a callback that came late, or twice, would be counted.
  StepSeconds(2);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(Ads().BannerGetHeight(), 0);
  EXPECT_EQ(Ads().IsInterstitialReady(), EAdUnitStatus::_NOT_USED);
  EXPECT_EQ(Ads().RewardIsReady(), EAdUnitStatus::_NOT_USED);
  EXPECT_EQ(Ads().RewardGetTimeNextShow(), 99);
}

TEST_F(Facade, WithoutAServerTheRoadOfAnInterstitialStillEndsInTheGame) {
  StartService();
  EXPECT_NE(Ads().IsInterstitialReady(), EAdUnitStatus::_READY);
  // The loading goes on only when finish is called, and here that is left to the interstitial.
  // With no ad to show, the opening and closing callbacks stay silent but finish still comes.
  const auto reDirect = [&](DL_OnDone finish) {
    heard.push_back("redirect");
    Ads().InterstitialShow(Note("ad opens"), Note("ad closes"), finish);
  };
  Main().ShowLoading(Note("before"), Note("after"), reDirect, Note("closed"));
  // ShowLoading calls nothing back by itself; the callbacks come with the frames.
  EXPECT_THAT(heard, IsEmpty());
  StepSeconds(5);
  EXPECT_THAT(heard, ElementsAre("before", "redirect", "after", "closed"));

  heard.clear();
  // An empty redirect is passed over, and the rest keeps its order.
  Main().ShowLoading(Note("before"), Note("after"), {}, Note("closed"));
  StepSeconds(5);
  EXPECT_THAT(heard, ElementsAre("before", "after", "closed"));
}

TEST_F(Facade, TheBannersHeightAndThePeriodComeFromPluginAndGame) {
  StartService();
  plugin.bannerPixels = static_cast<float>(Screen::Height()) * 0.1f;
  plugin.extraPixels = static_cast<float>(Screen::Height()) * 0.05f;
  // The height is a share of the screen: 0.1 for the banner and 0.05 for the extra pixels.
  EXPECT_FLOAT_EQ(Ads().BannerGetHeight(), 0.15f);
  Ads().InterstitialSetPeriodShow(40);
  Ads().InterstitialSetPeriodShow(0);
  // A period of 0 is ignored and leaves the 40 in force.
  EXPECT_EQ(IWuboAdsGet::mi_adsGet->interstitialPeriodShow(), 40);
}

TEST_F(Facade, ASecondCameraRequestIsDroppedOnlyWhileTheFirstWaits) {
  StartService();
  Main().CheckPermissionCamera(Note("first"));
  Main().CheckPermissionCamera(Note("second"));
  // Two frames are enough for the first request to be answered, after which a new one is taken
  // again. The callback of the dropped one is never called.
  StepFrames(2);
  Main().CheckPermissionCamera(Note("third"));
  StepFrames(2);
  EXPECT_THAT(heard, ElementsAre("first", "third"));
}

TEST_F(Facade, OpensTheStoreAndTheSite) {
  config.m_urlYourSite = "https://example.org";
  config.m_GooglePlay_PackageName = "org.example.mall";
  config.googlePlaySite = "https://play.example";
  StartService();
  const ScopedAddressOpener opener([&](const std::string& address) { heard.push_back(address); });
  Main().OpenRateAppInMarket();
  Main().OpenSite();
  Main().OpenMoreGames();
  EXPECT_THAT(heard, ElementsAre("https://play.example/store/apps/details?id=org.example.mall",
                                 "https://example.org/googlePlay/org.example.mall",
                                 "https://play.example/store/search?c=apps&q=pub:Wubo"));
}

TEST_F(Facade, QuittingReportsThePlayTimeAndEndsWell) {
  StandIn servers;
  UseServers(servers);
  StartService();
  StepOnline(3.5f);
  Main().AppQuit();
  EXPECT_EQ(Application::ExitStatus(), 0);
  EXPECT_THAT(plugin.calls, Contains("AppQuit()"));
  // The report may still be on its way when AppQuit returns.
  HttpTransfer::WaitForAll(std::chrono::minutes(1));
  const auto sessions = servers.Requests("/session");
  ASSERT_EQ(sessions.size(), 1u);
  // 3.5 seconds of play are reported as 3 whole ones.
  EXPECT_EQ(sessions[0].Field("TimerSec"), "3");
}

}  // namespace
}  // namespace Wubo
