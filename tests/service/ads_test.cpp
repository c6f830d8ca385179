#include <thread>

#include "engine/platform/open_address.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/video/video_player.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/build_config.h"
#include "service/facade/facade.h"
#include "service/views/ads/view_interstitial.h"
#include "service/views/prompts.h"
#include "tests/support/callbacks_heard.h"
#include "tests/support/parents.h"
#include "tests/support/scripted_plugin.h"
#include "tests/support/servers.h"
#include "tests/support/service.h"
#include "tests/support/world.h"
#include "tools/stand_in/samples.h"

namespace Wubo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The house advertisements of the stand-in's samples, seen on the screen.
class HouseAds : public testing::Test {
 protected:
  HouseAds() {
    UseServers(servers);
    ServeSamples(servers);
  }

  static IWuboMain& Main() { return *IWuboMain::mi_this; }
  static IWuboAds& Ads() { return *IWuboAds::mi_ads; }

  static bool IsBannerUp() { return ViewNode("banner").IsActive(); }
  static std::string BannerTitle() {
    return ViewNode("banner/strip/standard/title").GetComponent<TextRenderer>()->text;
  }
  static bool IsInterstitialUp() { return ViewNode("interstitial").IsActive(); }

  // Returns once an interstitial is ready, so a test can ask for one without racing the download
  // of its pictures. Where no pictures arrive, StartService has to be called directly.
  void Start() {
    StartService();
    StepOnlineUntil([] { return IWuboAds::mi_ads->IsInterstitialReady() == EAdUnitStatus::_READY; });
  }

  /// The level manager's road from one level to the next: the loading view, then perhaps an interstitial.
  void BetweenTwoLevels() {
    // ShowLoading holds the next level back until `finish` is called, so it is called for every
    // status, shown or refused. The status is noted first, which is why it precedes `next level`
    // in what is heard.
    const auto reDirect = [this](DL_OnDone finish) {
      Ads().InterstitialShow({}, {}, [this, finish](EAdUnitStatus status) {
        heard.push_back(fmt::format("status {}", static_cast<int>(status)));
        finish();
      });
    };
    Main().ShowLoading({}, {}, reDirect, [this] { heard.push_back("next level"); });
  }

  std::vector<std::string> Shown(std::string_view path = "/ETShow") const {
    std::vector<std::string> ads;
    for (const auto& request : servers.Requests(path)) ads.push_back(request.Field("WuboAdId").value_or(""));
    return ads;
  }

  StandIn servers;
  ScriptedPlugin& plugin = ScriptedPlugin::Install();
  std::vector<std::string> heard;
};

TEST_F(HouseAds, BannersTakeTurnsAndWaitWhileAFullViewCoversThem) {
  Start();
  EXPECT_FALSE(IsBannerUp());
  Ads().BannerShow();
  StepOnlineUntil(IsBannerUp);
  EXPECT_EQ(BannerTitle(), "Duck Pond");

  // Each of the samples' banners has 20 seconds.
  StepOnline(21);
  // 21 seconds, one more than the banner's 20, are enough for one change and too few for two.
  EXPECT_EQ(BannerTitle(), "Little Rocket");
  EXPECT_THAT(Shown(), ElementsAre("101_ad", "102_ad"));

  Main().AppQuitTry({});
  StepOnline(30);
  // 30 seconds under the quit view would outlast the turn, yet the same banner is still up
  // afterwards.
  EXPECT_EQ(BannerTitle(), "Little Rocket");
  TapView(ViewNode("quit/later"));
  StepOnline(21);
  EXPECT_EQ(BannerTitle(), "Busy Bee");
  EXPECT_THAT(Shown(), ElementsAre("101_ad", "102_ad", "103_ad"));
}

TEST_F(HouseAds, ATapOnABannerLeavesTheGameOnlyThroughTheGate) {
  Start();
  Ads().BannerShow();
  StepOnlineUntil(IsBannerUp);
  std::vector<std::string> opened;
  // Declared after `opened`, which it writes to by reference, so it is gone before the list is.
  const ScopedAddressOpener opener([&](const std::string& address) { opened.push_back(address); });

  TapView(ViewNode("banner/strip"));
  ASSERT_TRUE(IsGateOpen());
  CloseGate();
  StepOnline(1);
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_THAT(servers.Requests("/ETClick"), IsEmpty());

  TapView(ViewNode("banner/strip"));
  PassGate();
  StepOnline(1);
  EXPECT_THAT(opened, ElementsAre("https://example.org/details?id=org.example.duck"));
  // One click for two taps: the click is told when the gate is passed, not when the banner is
  // touched.
  EXPECT_THAT(servers.Requests("/ETClick"), SizeIs(1));
}

// A child taps a banner on the way out of the map, and the menu comes up behind the gate.
TEST_F(HouseAds, TheOffersThatOpenBehindAGateWaitForItToClose) {
  Start();
  Ads().BannerShow();
  StepOnlineUntil(IsBannerUp);
  TapView(ViewNode("banner/strip"));
  ASSERT_TRUE(IsGateOpen());
  Ads().BannerHide();
  Ads().GameOfferShow({}, {}, {});
  StepSeconds(1);

  TapView(ViewNode("offers/hub/bar/slide/settings"));
  EXPECT_FALSE(ViewNode("settings").IsActive());
  CloseGate();
  EXPECT_FALSE(IsGateOpen());
  TapView(ViewNode("offers/hub/bar/slide/settings"));
  StepSeconds(1);
  EXPECT_TRUE(IsGateOpen());
}

TEST_F(HouseAds, AnInterstitialComesBetweenTwoLevelsAndCloses) {
  Start();
  BetweenTwoLevels();
  StepOnlineUntil(IsInterstitialUp);
  EXPECT_THAT(Shown(), ElementsAre("104_ad"));
  EXPECT_FALSE(ViewNode("interstitial/corner/close/cross").IsActive());

  // The close button is not there until the rule's seconds have passed.
  TapView(ViewNode("interstitial/corner/close"));
  EXPECT_TRUE(IsInterstitialUp());

  // A tap on the advertisement asks the gate; turned away there, the advertisement is as it was.
  TapView(ViewNode("interstitial/band/installRound"));
  ASSERT_TRUE(IsGateOpen());
  CloseGate();
  EXPECT_TRUE(IsInterstitialUp());
  EXPECT_THAT(servers.Requests("/ETClick"), IsEmpty());
  StepSeconds(3);
  TapView(ViewNode("interstitial/corner/close"));
  StepOnlineUntil([&] { return !heard.empty() && heard.back() == "next level"; }, 10);
  EXPECT_THAT(heard, ElementsAre("status 7", "next level"));
  EXPECT_FALSE(IsInterstitialUp());

  // Within the period, the next road goes straight on.
  heard.clear();
  BetweenTwoLevels();
  StepOnline(5);
  EXPECT_THAT(heard, ElementsAre("status 4", "next level"));
  EXPECT_THAT(Shown(), SizeIs(1));
}

TEST_F(HouseAds, TheLongestCountdownEndsWithinItsBound) {
  // `S` asks for 2147483647 seconds, the largest int and about 68 years; the view has to cut it to
  // kLongestCountdown, or the advertisement would in effect stay for ever. The line break inside
  // the text falls between two JSON fields, where it means nothing.
  const std::string reply = R"({"G":{"RD":"https://example.org/"},"Q":[{"A":1,"R":[{"U":12,"A":0,"L":-1,
      "S":2147483647,"B":[{"Y":"104_ad","C":"x","I":"cupcake.png","S":"cupcake.png","T":"Cupcake"}]}]}]})";
  for (const char* path : {"/api/init", "/api/gs", "/stat/init/"}) servers.Answer(path, {reply});
  Start();
  BetweenTwoLevels();
  StepOnlineUntil(IsInterstitialUp);
  const auto& countdown = *ViewNode("interstitial/corner/close").GetComponentInChildren<TextRenderer>();
  EXPECT_EQ(countdown.text, std::to_string(SDK::UI::ViewInterstitial::kLongestCountdown));

  // Half a second short of the bound there is no cross; one second later, half a second past it,
  // there is.
  StepSeconds(SDK::UI::ViewInterstitial::kLongestCountdown - 0.5f);
  EXPECT_FALSE(ViewNode("interstitial/corner/close/cross").IsActive());
  StepSeconds(1);
  EXPECT_TRUE(ViewNode("interstitial/corner/close/cross").IsActive());
  TapView(ViewNode("interstitial/corner/close"));
  StepOnlineUntil([&] { return !heard.empty() && heard.back() == "next level"; }, 10);
  EXPECT_THAT(heard, ElementsAre("status 7", "next level"));
}

TEST_F(HouseAds, WithoutRoomForABannerNoneShows) {
  plugin.bannerPixels = 0;
  Start();
  Ads().BannerShow();
  StepOnline(3);
  EXPECT_FALSE(IsBannerUp());
  TapPixel({640, 5});
  EXPECT_FALSE(IsGateOpen());
}

TEST_F(HouseAds, TheMakersMarkIsATenthOfTheBannerAndFortyPixelsHighOnAnInterstitial) {
  const auto height = [](std::string_view path) {
    return ViewNode(path).GetComponent<SpriteRenderer>()->Size().y;
  };
  Start();
  Ads().BannerShow();
  StepOnlineUntil(IsBannerUp);
  EXPECT_NEAR(height("banner/strip/mark"), 0.1f * height("banner/strip"), 1e-5f);

  BetweenTwoLevels();
  StepOnlineUntil(IsInterstitialUp);
  // Two screens, 1280 by 720 and 720 by 1280. Forty pixels are 40 / 1300 = 0.0308 units on the
  // first and 40 / 1500 = 0.0267 on the second, so a mark of fixed world size would fail on one of
  // them.
  for (const auto& [width, pixelsPerUnit] : {std::pair{1280, 1300.0f}, {720, 1500.0f}}) {
    Screen::Resize(width, 1280 + 720 - width);
    StepFrames(2);
    EXPECT_NEAR(height("interstitial/corner/mark"), 40 / pixelsPerUnit, 1e-5f) << width;
  }
}

TEST_F(HouseAds, WithBrokenPicturesTheGameGoesOn) {
  servers.Answer("/images/", {.status = 404});
  // Not Start, which waits for a ready interstitial and would wait in vain here.
  StartService();
  StepOnline(5);
  EXPECT_NE(Ads().IsInterstitialReady(), EAdUnitStatus::_READY);
  BetweenTwoLevels();
  StepOnline(5);
  // One status, whichever it is, and then the next level; asserted so that `back()` has something
  // to read.
  ASSERT_THAT(heard, SizeIs(2));
  EXPECT_EQ(heard.back(), "next level");
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_THAT(Shown("/ETLoadFailed"),
              testing::UnorderedElementsAre("101_ad", "102_ad", "103_ad", "104_ad", "105_ad", "106_ad"));
}

/// The outside networks' advertisements, as the scripted plug-in gives them.
class PluginAds : public testing::Test, protected CallbacksHeard {
 protected:
  PluginAds() {
    UseServers(servers);
    config.m_isAdmob = config.m_isFacebook = true;
    plugin.networksThatStart = {3, 4};
  }

  static IWuboAds& Ads() { return *IWuboAds::mi_ads; }

  /// Starts with these queues of rules in the first configuration.
  void Start(const std::string& reply) {
    // The reply must be waiting when the service starts and asks for it. Half a second is then
    // enough for it to arrive and for the first rule's unit to be told to load.
    servers.Answer("/api/init", {reply});
    StartService();
    StepOnline(0.5f);
  }

  /// The calls to that advertisement of the plug-in so far, such as "Load" and "Show".
  std::vector<std::string> CallsOf(const std::string& className) const {
    std::vector<std::string> calls;
    for (const std::string& call : plugin.calls) {
      // Cuts out what stands between the dot and the bracket: in
      // `ExampleBanner_ADMOB.SetPause(true)` the bracket is at 28 and the unit's name has 19
      // letters, so 28 - 19 - 1 = 8 letters are left, `SetPause`. Arguments are dropped; a test
      // that needs them looks in plugin.calls.
      if (call.starts_with(className + "."))
        calls.push_back(call.substr(className.size() + 1, call.find('(') - className.size() - 1));
    }
    return calls;
  }

  // The test speaks for the network: the callback reaches the unit through the plug-in, and
  // StepFrames lets the service act on it before the next check.
  void Report(const std::string& className, void (SDK::Platforms::IOnClientAdUnit::*callback)()) {
    plugin.Report(className, [callback](SDK::Platforms::IOnClientAdUnit& unit) { (unit.*callback)(); });
    StepFrames();
  }
  // Separate from Report because this callback takes arguments; the default code 3 comes back as
  // `ErrorType` in the tracker's request.
  void Fail(const std::string& className, int code = 3) {
    plugin.Report(className,
                  [code](SDK::Platforms::IOnClientAdUnit& unit) { unit.OnFailedToLoad(code, "no fill"); });
    StepFrames();
  }

  BuildConfig& config = BuildConfig::Current();
  StandIn servers;
  ScriptedPlugin& plugin = ScriptedPlugin::Install();
};

// The number `A` in a rule picks the unit: 3 loads those ending in `_ADMOB`, 4 those ending in
// `_FACEBOOK`.
constexpr char kBanner[] = "ExampleBanner_ADMOB";
constexpr char kOtherBanner[] = "ExampleBanner_FACEBOOK";
constexpr char kInterstitial[] = "ExampleInterstitial_ADMOB";
constexpr char kOtherInterstitial[] = "ExampleInterstitial_FACEBOOK";
constexpr char kReward[] = "ExampleReward_ADMOB";

TEST_F(PluginAds, BannersFollowTheirRulesInOrderAndWithinTheirLimits) {
  // `L` is how often a rule may show, -1 for no limit, and `S` how many seconds a show lasts.
  Start(
      R"({"Q":[{"A":0,"R":[{"U":1,"A":3,"L":2,"S":5},{"U":2,"A":7,"L":-1,"S":5},{"U":3,"A":4,"L":-1,"S":5}]}]})");
  EXPECT_THAT(CallsOf(kBanner), ElementsAre("Load"));
  Report(kBanner, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  EXPECT_THAT(CallsOf(kBanner), ElementsAre("Load"));

  // Loaded banners wait for the game to want them.
  Ads().BannerShow();
  EXPECT_THAT(CallsOf(kBanner), ElementsAre("Load", "Show"));
  Report(kBanner, &SDK::Platforms::IOnClientAdUnit::OnShowing);
  StepOnline(3.9f);
  EXPECT_THAT(CallsOf(kBanner), ElementsAre("Load", "Show"));
  StepOnline(1.2f);
  // The ended unit is destroyed and loaded anew, as the rule has one of its 2 shows left.
  EXPECT_THAT(CallsOf(kBanner), ElementsAre("Load", "Show", "Hide", "Destroy", "Load"));

  // The second show uses the first rule up; the rule of a network that has no unit is passed over.
  Report(kBanner, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  Report(kBanner, &SDK::Platforms::IOnClientAdUnit::OnShowing);
  StepOnline(5.5f);
  EXPECT_THAT(CallsOf(kOtherBanner), ElementsAre("Load"));
  EXPECT_THAT(servers.Requests("/ETShow"), SizeIs(2));
  for (const auto& show : servers.Requests("/ETShow")) EXPECT_EQ(show.Field("AdNetworkId"), "3");

  // A click ends the banner at the next second; an unlimited rule goes on for ever.
  for (int round = 0; round < 3; ++round) {
    Report(kOtherBanner, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
    Report(kOtherBanner, &SDK::Platforms::IOnClientAdUnit::OnClicked);
    StepOnline(1.1f);
  }
  // One first Load, then Show, Hide, Destroy and Load in each of three rounds: 1 + 3 * 4 = 13.
  EXPECT_THAT(CallsOf(kOtherBanner), SizeIs(1 + 3 * 4));
  EXPECT_THAT(servers.Requests("/ETClick"), SizeIs(3));
}

TEST_F(PluginAds, KidsModeNeverShowsABannerAndAFullViewStopsItsTurns) {
  Start(R"({"C":{"K":1},"Q":[{"A":0,"R":[{"U":1,"A":3,"L":-1,"S":2}]}]})");
  Ads().BannerShow();
  Report(kBanner, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  StepOnline(3.1f);
  // The turn of 2 seconds runs out although nothing is shown: the unit is destroyed and loaded
  // again without a Show between.
  EXPECT_THAT(CallsOf(kBanner), ElementsAre("Load", "Hide", "Destroy", "Load"));

  // A full view pauses it, and in kids mode nothing unpauses it.
  Report(kBanner, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  IWuboMain::mi_this->AppQuitTry({});
  StepOnline(5);
  TapView(ViewNode("quit/later"));
  StepOnline(5);
  EXPECT_THAT(CallsOf(kBanner), ElementsAre("Load", "Hide", "Destroy", "Load", "SetPause"));
  EXPECT_THAT(plugin.calls, Contains(fmt::format("{}.SetPause(true)", kBanner)));
}

TEST_F(PluginAds, ABannerCoveredByAFullViewWaitsForItToClose) {
  Start(R"({"Q":[{"A":0,"R":[{"U":1,"A":3,"L":-1,"S":3}]}]})");
  Ads().BannerShow();
  Report(kBanner, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  IWuboMain::mi_this->AppQuitTry({});
  StepOnline(10);
  EXPECT_THAT(CallsOf(kBanner), ElementsAre("Load", "Show", "SetPause"));
  TapView(ViewNode("quit/later"));
  StepOnline(1.5f);
  EXPECT_THAT(CallsOf(kBanner), ElementsAre("Load", "Show", "SetPause", "SetPause"));
  // 1.5 + 2.5 = 4 seconds since the quit view closed: past the 3 of a full turn, which had not
  // been used up at 1.5.
  StepOnline(2.5f);
  EXPECT_THAT(CallsOf(kBanner),
              ElementsAre("Load", "Show", "SetPause", "SetPause", "Hide", "Destroy", "Load"));
  EXPECT_THAT(plugin.calls, Contains(fmt::format("{}.SetPause(false)", kBanner)));
}

TEST_F(PluginAds, AFailedNetworkIsLockedOutAndItsRulesPassedOver) {
  Start(
      R"({"Q":[{"A":1,"R":[{"U":1,"A":4,"L":1},{"U":2,"A":4,"L":1},{"U":3,"A":3,"L":1},{"U":4,"A":4,"L":1}]}]})");
  EXPECT_THAT(CallsOf(kOtherInterstitial), ElementsAre("Load"));
  Fail(kOtherInterstitial);
  // Rule 2 is of the network that just failed, so it is skipped without a Load, and rule 3 loads
  // the other unit.
  EXPECT_THAT(CallsOf(kOtherInterstitial), ElementsAre("Load"));
  EXPECT_THAT(CallsOf(kInterstitial), ElementsAre("Load"));
  Fail(kInterstitial);
  // Rule 4 is skipped for the same reason, and with no rule left the status at the end is _FAILED.
  EXPECT_THAT(CallsOf(kOtherInterstitial), ElementsAre("Load"));

  // Only this network's failures are told to the tracker.
  StepOnline(1);
  const auto failures = servers.Requests("/ETLoadFailed");
  ASSERT_THAT(failures, SizeIs(1));
  // The two threes are unrelated: this one is the network, the next the code that Fail passes.
  EXPECT_EQ(failures[0].Field("AdNetworkId"), "3");
  EXPECT_EQ(failures[0].Field("ErrorType"), "3");
  EXPECT_EQ(Ads().IsInterstitialReady(), EAdUnitStatus::_FAILED);
}

TEST_F(PluginAds, InterstitialsKeepTheirPeriodAndEndEachRequestOnce) {
  Start(R"({"Q":[{"A":1,"R":[{"U":1,"A":3,"L":-1,"S":5}]}]})");
  Ads().InterstitialShow(Note("before"), Note("after"), NoteStatus());
  // A refusal is looked for after a frame; an accepted request, further down, calls `before`
  // within InterstitialShow itself.
  StepFrames();
  EXPECT_THAT(heard, ElementsAre("status 2"));

  heard.clear();
  Report(kInterstitial, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  EXPECT_EQ(Ads().IsInterstitialReady(), EAdUnitStatus::_READY);
  Ads().InterstitialShow(Note("before"), Note("after"), NoteStatus());
  EXPECT_THAT(heard, ElementsAre("before"));
  Report(kInterstitial, &SDK::Platforms::IOnClientAdUnit::OnShowing);
  Report(kInterstitial, &SDK::Platforms::IOnClientAdUnit::OnClosed);
  Report(kInterstitial, &SDK::Platforms::IOnClientAdUnit::OnDestroy);
  StepFrames();
  // Closed and destroyed are both reported, yet the request ends with one status.
  EXPECT_THAT(heard, ElementsAre("before", "after", "status 7"));
  EXPECT_THAT(CallsOf(kInterstitial), ElementsAre("Load", "Show", "Load"));

  heard.clear();
  Report(kInterstitial, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  // Brackets the period between two shows: 170 seconds after the last one it is too early, at 170
  // + 11 = 181 it is allowed.
  StepOnline(170);
  Ads().InterstitialShow(Note("before"), Note("after"), NoteStatus());
  StepFrames();
  EXPECT_THAT(heard, ElementsAre("status 4"));
  StepOnline(11);
  heard.clear();
  Ads().InterstitialShow(Note("before"), Note("after"), NoteStatus());
  EXPECT_THAT(heard, ElementsAre("before"));
}

TEST_F(PluginAds, KidsModeRefusesEveryInterstitialAndKeepsTheLoadedOne) {
  Start(R"({"C":{"K":1},"Q":[{"A":1,"R":[{"U":1,"A":3,"L":-1,"S":5}]}]})");
  Report(kInterstitial, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  for (int i = 0; i < 2; ++i) Ads().InterstitialShow(Note("before"), Note("after"), NoteStatus());
  StepFrames();
  EXPECT_THAT(heard, ElementsAre("status 10", "status 10"));
  EXPECT_EQ(Ads().IsInterstitialReady(), EAdUnitStatus::_READY);
  EXPECT_THAT(CallsOf(kInterstitial), Not(Contains("Show")));
}

TEST_F(PluginAds, RewardsFollowTheDailyLimitsThatTheServerSets) {
  config.m_rewardIsUse = true;
  const int now = SDK::Ads::ThreadTimer::GetUnixTimeStampSeconds();
  // `D` is the day's limit, `S` the rewards already had, `N` the Unix time from which the next is
  // allowed. Here 1 of 3 is used and the next is 120 seconds off. Doubled braces are fmt's way to
  // write a single one.
  Start(fmt::format(R"({{"R":{{"D":3,"S":1,"N":{}}},"Q":[{{"A":2,"R":[{{"U":6,"A":3,"L":-1}}]}}]}})",
                    now + 120));
  Report(kReward, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  EXPECT_EQ(Ads().RewardIsReady(), EAdUnitStatus::_READY);
  EXPECT_NEAR(Ads().RewardGetTimeNextShow(), 120, 1);
  Ads().RewardShow("gems", "5", "shop", Note("before"), Note("after"), NoteReward());
  // The unit is ready but the time has not come, so the answer is false and neither `before` nor
  // `after` is called.
  EXPECT_THAT(heard, ElementsAre("false gems 5"));
  EXPECT_THAT(CallsOf(kReward), Not(Contains("Show")));

  // The server's answer to the reward sets the next limits.
  heard.clear();
  servers.Answer("/ETReward", {R"({"D":3,"S":3,"N":0})"});
  // RewardShowIgnore shows despite the waiting time, and the server is told so in `RewardIgnore`.
  Ads().RewardShowIgnore("gems", "5", "shop", Note("before"), Note("after"), NoteReward());
  Report(kReward, &SDK::Platforms::IOnClientAdUnit::OnShowing);
  Report(kReward, &SDK::Platforms::IOnClientAdUnit::OnRewarded);
  Report(kReward, &SDK::Platforms::IOnClientAdUnit::OnClosed);
  StepOnline(1);
  EXPECT_THAT(heard, ElementsAre("before", "after", "true gems 5"));
  const auto rewards = servers.Requests("/ETReward");
  ASSERT_THAT(rewards, SizeIs(1));
  EXPECT_EQ(rewards[0].Field("Tag"), "shop");
  EXPECT_EQ(rewards[0].Field("RewardIgnore"), "1");

  heard.clear();
  // A newly loaded unit rules out one reason for a refusal; what remains is 3 of 3 used, although
  // `N` is 0.
  Report(kReward, &SDK::Platforms::IOnClientAdUnit::OnDestroy);
  Report(kReward, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  Ads().RewardShow("gems", "5", "shop", {}, {}, NoteReward());
  EXPECT_THAT(heard, ElementsAre("false gems 5"));
}

TEST_F(PluginAds, AHouseRewardGivesWayToTheNextRule) {
  config.m_rewardIsUse = true;
  // Before Start, whose own answer to `/api/init` must be the last one given.
  ServeSamples(servers);
  Start(R"({"R":{"D":-1},"Q":[{"A":2,"R":[{"U":1,"A":0,"L":1,"B":[{"Y":"x","I":"duck.png","S":"duck.png"}]},
                                         {"U":2,"A":3,"L":-1}]}]})");
  StepOnlineUntil([&] { return !CallsOf(kReward).empty(); }, 5);
  // `I` and `S` are both fetched, even though they name the same picture.
  EXPECT_THAT(servers.Requests("/images/"), SizeIs(2));
  Report(kReward, &SDK::Platforms::IOnClientAdUnit::OnLoaded);
  EXPECT_EQ(Ads().RewardIsReady(), EAdUnitStatus::_READY);
}

TEST_F(PluginAds, AHousePictureWithoutAnExtensionIsAskedForByItsName) {
  Start(R"({"Q":[{"A":0,"R":[{"U":1,"A":0,"L":1,"B":[{"Y":"x","I":"duck","S":"duck.png"}]}]}]})");
  StepOnlineUntil([&] { return !servers.Requests("/images/").empty(); }, 5);
  EXPECT_EQ(servers.Requests("/images/").at(0).path, "/images/duck");
}

TEST_F(PluginAds, ALongListOfCreativesWithoutPicturesEndsWithoutADeepStack) {
  // Each fails as soon as it loads.
  std::string rules;
  // The creatives have no `I` or `S`, so there is nothing to download and each failure follows at
  // once. Going on to the next rule from inside the last one's failure would nest the calls 5,000
  // deep.
  for (int rule = 1; rule <= 5'000; ++rule) {
    rules += fmt::format(R"({}{{"U":{},"A":0,"L":1,"B":[{{"Y":"{}"}}]}})", rule > 1 ? "," : "", rule, rule);
  }
  Start(fmt::format(R"({{"Q":[{{"A":0,"R":[{}]}},{{"A":1,"R":[{}]}}]}})", rules, rules));
  EXPECT_EQ(Ads().IsInterstitialReady(), EAdUnitStatus::_FAILED);
}

TEST(LoadingView, PlaysItsClipOnBlackAndThenLetsTheGameGoOn) {
  StartService();
  std::vector<std::string> heard;
  const auto note = [&](std::string name) { return [&heard, name] { heard.push_back(name); }; };
  IWuboMain::mi_this->ShowLoading(note("before"), note("after"), {}, note("closed"));
  bool isClipPlaying = false;
  // At a display's pace, so that the clip is ready when it would be.
  for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) {
    StepFrames();
    std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
    // Kept once true, as the clip may be over before the last frame; the clip's node must be
    // active and the player playing in the same frame.
    isClipPlaying |= ViewNode("loading/clip").IsActiveInHierarchy() &&
                     ViewNode("video").GetComponent<VideoPlayer>()->IsPlaying();
  }
  EXPECT_TRUE(isClipPlaying);
  EXPECT_THAT(heard, ElementsAre("before", "after", "closed"));
  EXPECT_FALSE(ViewNode("loading").IsActive());
}

}  // namespace
}  // namespace Wubo
