/*
 * Exercises the platform layer from both sides: the desktop plugin's own answers, the calls a
 * scripted plugin receives, the store addresses and ad identifiers chosen from the configuration,
 * and the reminders handed to systemd. Mocked callback interfaces record what comes back, while
 * fake programs record the command lines that would have been run. Tests on the fixture fill in
 * the configuration first and call Start afterwards.
 */
#include "service/core/platform/platform.h"

#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "service/core/platform/client.h"
#include "service/core/platform/client_ad_unit.h"
#include "service/core/wubo_notification.h"
#include "tests/service/core/core_fixture.h"
#include "tests/support/fake_programs.h"
#include "tests/support/scripted_plugin.h"

namespace {

using namespace Wubo;
using namespace Wubo::SDK::Platforms;
using SDK::Ads::EAdNetworkType;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrictMock;

struct Facade : IOnWSDK {
  MOCK_METHOD(void, OnGetClientID, (int, std::string, std::string, std::string), (override));
  MOCK_METHOD(void, OnAddNetworkInit, (int, bool, std::string), (override));
  MOCK_METHOD(void, OnCheckAppUpdate, (int, std::string), (override));
  MOCK_METHOD(void, OnGetInstallRefferer, (std::string), (override));
  MOCK_METHOD(void, OnChangeOrientation, (int), (override));
  MOCK_METHOD(void, OnCheckPermissionCamera, (int), (override));
  MOCK_METHOD(void, OnCrashReport, (std::string, std::string), (override));
};

// Only a failed load is mocked. The other callbacks are empty, so a test needs no expectations for
// them.
struct Unit : IOnClientAdUnit {
  MOCK_METHOD(void, OnFailedToLoad, (int, std::string), (override));
  void OnLoaded() override {}
  void OnShowing() override {}
  void OnClicked() override {}
  void OnClosed() override {}
  void OnDestroy() override {}
  void OnRewarded() override {}
};

TEST(DesktopPlugin, AnswersEveryQuestionOnceAndKeepsItsClientId) {
  // Being strict, the mock fails on a callback nobody expected, and an expectation without Times
  // allows exactly one call. Together they prove that each question gets a single answer.
  StrictMock<Facade> facade;
  std::vector<std::string> ids;
  EXPECT_CALL(facade, OnGetClientID).Times(3).WillRepeatedly([&](int, std::string id, auto, auto) {
    ids.push_back(id);
  });
  EXPECT_CALL(facade, OnAddNetworkInit(3, false, ""));
  EXPECT_CALL(facade, OnCheckAppUpdate(_, ""));
  EXPECT_CALL(facade, OnGetInstallRefferer(""));
  EXPECT_CALL(facade, OnChangeOrientation(1));
  EXPECT_CALL(facade, OnCheckPermissionCamera(static_cast<int>(EButtonResponse::_NO)));

  Client client(facade, false, 0);
  client.AddNetworkInit(3, "app");
  client.CheckAppUpdate("package", 0);
  client.GetInstallRefferer(0);
  client.ChangeOrientation(1);
  client.CheckPermissionCamera();
  EXPECT_GT(client.BannerGetHeight(), 0);

  client.GetClientID();
  Client(facade, false, 0).GetClientID();
  World::Reset(1);  // Another installation.
  client.GetClientID();
  // The second id comes from a separate Client and equals the first, so the id outlives the object
  // that asked for it. Only the reset before the third request changes it.
  EXPECT_THAT(ids, ElementsAre(testing::SizeIs(36), ids[0], testing::Ne(ids[0])));

  Unit unit;
  EXPECT_CALL(unit, OnFailedToLoad);
  // The desktop has no ad to offer, so loading must end in exactly one failure callback instead of
  // silence.
  ClientAdUnitType(unit).CreateReward(EAdNetworkType::_ADMOB).Load("unit");
}

using Bridge = CoreFixture;

TEST_F(Bridge, TranslatesBetweenTheServiceLayerAndThePlugin) {
  ScriptedPlugin& plugin = ScriptedPlugin::Install();
  Config().me_bannerGravity = EGravity::TOP_RIGHT;
  Screen::Open(2000, 1500);
  Start();
  StrictMock<Facade> facade;
  Client client(facade, true, 2);
  plugin.bannerPixels = 150;
  plugin.extraPixels = 30;
  // Heights come back as fractions of the screen height, not its width: 150 / 1500 = 0.1, and 30 /
  // 1500 = 0.02 for the extra part.
  EXPECT_FLOAT_EQ(client.BannerGetHeight(), 0.1f);
  EXPECT_FLOAT_EQ(client.BannerGetHeightExtra(EGravity::TOP), 0.02f);

  Unit unit;
  ClientAdUnitType banner(unit);
  banner.CreateBanner(EAdNetworkType::_HUADS).Load("unit");
  // This second load, with an empty second argument, must not reach the plugin: the calls listed
  // below hold just one Load.
  banner.Load(EAdNetworkType::_HUADS, {}, 1);
  banner.Show(30);
  ClientAdUnitType interstitial(unit);
  interstitial.CreateInterstitial(EAdNetworkType::_KIDOZ);
  EXPECT_THAT(plugin.calls,
              ElementsAre("ClientSDK(true, 2)", "ExampleBanner_HUADS(3)", "ExampleBanner_HUADS.Load(unit)",
                          "ExampleBanner_HUADS.Show()", "ExampleInterstitial_KIDOZ()"));

  EXPECT_CALL(unit, OnFailedToLoad(3, "no fill"));
  // Both ad units share one callback object, so the class name picks the banner as the sender.
  // Code and text must arrive unchanged.
  plugin.Report("ExampleBanner_HUADS",
                [](IOnClientAdUnit& callbacks) { callbacks.OnFailedToLoad(3, "no fill"); });
}

TEST_F(Bridge, EachStoreHasItsOwnAddresses) {
  // Each string joins three answers with a bar: the rating page, the list of more games and the
  // site address. An empty part means that the store offers no such address. The configured Google
  // name "short" does not show up in the result, which has org.wubo.mall instead, whereas the
  // Amazon name is used as it stands. Huawei's id gets a C in front in the gallery but not on the
  // site.
  const std::pair<EStoreType, const char*> expected[] = {
      {EStoreType::_GOOGLE_PLAY,
       "play/store/apps/details?id=org.wubo.mall|play/store/search?c=apps&q=pub:Us|site/googlePlay/"
       "org.wubo.mall"},
      {EStoreType::_HUAWEI, "gallery/marketshare/app/C11|gallery/marketshare/app/C11|site/huawei/11"},
      {EStoreType::_AMAZON, "shop/gp/product/a.b.cd|shop/s?i=mobile-apps&rh=p_4%3AUs|site/amazon/a.b.cd"},
      {EStoreType::_APPLE, "||site22"},
      {EStoreType::_APTOIDE, "||site/aptoide/org.wubo.mall"},
  };
  for (const auto& [store, addresses] : expected) {
    // Start from a fresh world, so that nothing set up for the previous store carries over.
    World::Reset(1);
    Config().me_storeType = store;
    Config().m_GooglePlay_PackageName = "short";
    Config().m_Amazon_PackageName = "a.b.cd";
    Config().m_Huawei_AppID = "11";
    Config().m_Apple_AppID = "22";
    Config().googlePlaySite = "play";
    Config().appGallerySite = "gallery";
    Config().amazonSite = "shop";
    Start();
    EXPECT_EQ(Platform::GetPathRateApp() + "|" + Platform::GetUrlMoreGames("Us") + "|" +
                  Platform::GetUrlSite("site"),
              addresses);
    // Without a site there must be no address at all, not just the store's suffix; for Apple that
    // would be a bare "22".
    EXPECT_EQ(Platform::GetUrlSite(""), "");
  }
}

TEST_F(Bridge, TestModePicksTheDummyIdentifiers) {
  main = Spawn(
             "AdUnitsDummyAndroid: {m_huaweiInfo: {m_AppId: dummy}}\nAdUnitsAndroid: {m_huaweiInfo: "
             "{m_AppId: real}}")
             ->AddComponent<BareMain>();
  EXPECT_EQ(Platform::GetAdUnitsData()->InfoOf(EAdNetworkType::_HUADS).m_AppId, "real");
  // The flag is read at each call: the same component switches from real to dummy without a
  // restart.
  main->m_isTesting = true;
  EXPECT_EQ(Platform::GetAdUnitsData()->InfoOf(EAdNetworkType::_HUADS).m_AppId, "dummy");
}

/// A desktop whose programs and runtime folder are the test's own.
class Reminder : public testing::Test {
 protected:
  Reminder() {
    programs.Add("systemd-run");
    programs.Add("systemctl");
    // This file has to exist for reminders to be scheduled; the last test removes it to show that.
    runtimeFolder.Write("systemd/private", "");
  }

  static void StartGame(bool isAddDefault) {
    Node::Create("main")->AddComponent<WuboNotification>()->Init(isAddDefault);
  }
  static int PendingId() { return Settings::GetInt("wuboads_notification"); }

  // The order matters: the variable is initialised from the folder's path, and because members are
  // destroyed in reverse, it goes before the folder does.
  FakePrograms programs;
  TemporaryFolder runtimeFolder;
  ScopedEnvironment runtimeVariable{"XDG_RUNTIME_DIR", runtimeFolder.Path()};
};

TEST_F(Reminder, EachNewOneReplacesThePendingOne) {
  programs.Add("notify-send");
  // Read before the start because the time below is compared exactly: the default reminder is due
  // 86340 seconds later, one minute short of a day.
  const int now = SDK::Ads::ThreadTimer::GetUnixTimeStampSeconds();
  StartGame(true);
  const int first = PendingId();
  EXPECT_THAT(programs.TakeRun("systemd-run"),
              testing::AllOf(testing::StartsWith("[--user]"),
                             HasSubstr(fmt::format("[--unit=mall-reminder-{}]", first)),
                             HasSubstr(fmt::format("[--on-calendar=@{}][--][notify-send]", now + 86340)),
                             testing::EndsWith("[--][Hello!][It's time to play]")));

  // A title that looks like an option and a text full of shell characters test the quoting. The
  // title follows a bare "--", so it is not parsed as an option, and the dollar sign is doubled
  // because systemd expands variables in command lines. The backquotes and the semicolon pass
  // through unchanged.
  WuboNotification::mi_this->AddNotification(60, "--title", "$HOME; `id`");
  // The earlier timer is found by the id stored for it, so the id must be read before it is
  // overwritten.
  EXPECT_EQ(programs.TakeRun("systemctl"),
            fmt::format("[--user][--quiet][stop][mall-reminder-{}.timer]", first));
  EXPECT_THAT(programs.TakeRun("systemd-run"), testing::EndsWith("[--][--title][$$HOME; `id`]"));
  EXPECT_THAT(PendingId(), testing::AllOf(testing::Ne(first), testing::Ne(0)));
}

TEST_F(Reminder, ThePendingOneStaysWithoutADefaultOrWithoutTheMeansToShowOne) {
  Settings::SetInt("wuboads_notification", 7);
  // A default is requested, but notify-send is absent, so the stored 7 must stay.
  StartGame(true);
  EXPECT_EQ(PendingId(), 7);

  programs.Add("notify-send");
  // Now the program is there but no default is wanted, which also leaves the 7 alone.
  WuboNotification::mi_this.As<WuboNotification>()->Init(false);
  EXPECT_EQ(PendingId(), 7);

  remove(runtimeFolder.Path() / "systemd/private");
  WuboNotification::mi_this->AddNotification(60, "title", "text");
  EXPECT_EQ(PendingId(), 7);
}

}  // namespace
