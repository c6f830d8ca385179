/*
 * Runs the start-up path, from loading a scene to the moment the game is entered, with scripted
 * servers and a scripted plugin where a test needs them. CountingGame makes up the game scene, and
 * its two counters show when the service layer has handed over control and whether touches get
 * through. Servers, plugin and configuration have to be set up before Launch, which loads the
 * start-up scene and steps until the game is entered. The tests at the end reset a running game,
 * wait for the Ref to the old scene's component to turn empty, and check which callbacks still
 * run.
 */
#include <thread>

#include "engine/content/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "service/core/ads/tessil.h"
#include "service/core/wubo_main.h"
#include "service/facade/fader.h"
#include "service/facade/preloader.h"
#include "service/views/kit/colliders.h"
#include "service/views/prompts.h"
#include "tests/support/scripted_plugin.h"
#include "tests/support/servers.h"
#include "tests/support/service.h"
#include "tests/support/world.h"

using namespace Wubo;
using SDK::Ads::EAdNetworkStatus;
using SDK::Ads::EAdNetworkType;
using SDK::UI::IViewAppQuitTry;
using testing::ElementsAre;
using testing::HasSubstr;

/// Enters the service layer as the level manager does, and counts the presses that reach it.
class CountingGame : public Component {
 public:
  int entries = 0;
  int presses = 0;

 private:
  void onStarted() override {
    WuboPreloader::IsWubo({this,
                           [this] {
                             ++entries;
                             SDK::UI::IFader::mi_this->StartingFrom50({});
                           }},
                          "");
  }

  void onFrame() override {
    // A touch counts only in its Began phase, so a finger held down over several frames adds one
    // press, not one per frame.
    for (const Touch& touch : Input::Touches()) presses += touch.phase == TouchPhase::Began;
  }
};
REGISTER_COMPONENT(CountingGame, Component);

namespace {

class StartUp : public testing::Test {
 protected:
  // This runs before the test body, so the replacement is in place whichever scene a test loads
  // first.
  StartUp() { Templates::Replace("scenes/game", Templates::FromText("CountingGame: {}", "test/game.yaml")); }

  static Ref<CountingGame> Game() { return World::Find<CountingGame>(); }
  // The component exists before its callback has run, so finding it is not enough; checking it
  // first also keeps the dereference valid while no game scene is loaded.
  static bool IsPlaying() { return Game() && Game()->entries > 0; }

  /// Returns the frames until the game is entered.
  static int Launch() {
    World::LoadScene("scenes/startup");
    return StepOnlineUntil(IsPlaying);
  }

  BuildConfig& config = BuildConfig::Current();
};

TEST_F(StartUp, WithoutAServerTheGameTakesTouchesAfterOneFade) {
  // Launch returns frames, so the limit is one second of game time.
  EXPECT_LT(Launch(), Time::kFramesPerSecond);
  TapPixel({640, 360});
  EXPECT_EQ(Game()->presses, 1);
  EXPECT_FALSE(World::Find<WuboPreloader>());
  // Two more seconds give an unwanted second entry time to happen before the counter is read.
  StepSeconds(2);
  EXPECT_EQ(Game()->entries, 1);
}

TEST_F(StartUp, TheGameSceneAloneCreatesTheServiceLayerOnce) {
  World::LoadScene("scenes/game");
  StepUntil(IsPlaying);
  std::vector<EWuboResult> results;
  // The scene has already created the service layer, so this second request must be answered with
  // _ALREADY_INSTALLED and must add neither a WuboMain nor an entry.
  WuboMain::CreateMain("", [&](EWuboResult result) { results.push_back(result); });
  StepSeconds(2);
  EXPECT_THAT(results, ElementsAre(EWuboResult::_ALREADY_INSTALLED));
  EXPECT_EQ(World::FindAll<WuboMain>().size(), 1u);
  EXPECT_EQ(Game()->entries, 1);
}

TEST_F(StartUp, AMissingTemplateEndsTheProgramWithAFailure) {
  Templates::Replace("Wubo/wuboMain", {});
  World::LoadScene("scenes/startup");
  StepSeconds(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ERROR.. 001")));
  EXPECT_EQ(Application::ExitStatus(), EXIT_FAILURE);
}

TEST_F(StartUp, TheHandshakesHashGoesIntoInitWhoseAnswerIsAppliedBeforeTheGameStarts) {
  StandIn servers;
  UseServers(servers);
  ScriptedPlugin& plugin = ScriptedPlugin::Install();
  // The h42 given here has to come back in the Hash field of the /init request, which proves that
  // the handshake finishes before /init is sent.
  servers.Answer("/hello", {R"({"Hash":"h42"})"});
  servers.Answer("/init", {R"({"C":{"CR":1,"K":1,"U":1}})"});
  Launch();

  const auto inits = servers.Requests("/init");
  // An assertion that stops the test, because the lines below index the first element.
  ASSERT_EQ(inits.size(), 1u);
  EXPECT_EQ(inits[0].Field("Hash"), "h42");
  EXPECT_EQ(inits[0].Field("AdTypeList"), "0,1,3");
  EXPECT_EQ(inits[0].Field("GAID"), plugin.clientId);
  EXPECT_EQ(servers.Requests("/install").size(), 1u);
  EXPECT_TRUE(IWuboMain::mi_this->isKidsMode());
  EXPECT_EQ(IWuboAds::mi_ads->eContentRating(), EContentRating::_TEEN);
  // The whole list is compared in order, so an extra plugin call fails the test just as a missing
  // or early one does.
  EXPECT_THAT(plugin.calls, ElementsAre("ClientSDK(false, 0)", "GetClientID()", "GetInstallRefferer(0)",
                                        "SetContentRating(1)", "CheckAppUpdate(org.wubo.mall, 0)"));
}

TEST_F(StartUp, AServerThatStallsOnlyDelaysTheGame) {
  StandIn servers;
  UseServers(servers);
  servers.Answer("", {.fault = StandIn::Fault::Stall});
  World::LoadScene("scenes/startup");
  // The time limits are the wall clock's: three requests of 3 s each, and the fade.
  StepUntil(
      [] {
        // Sleeping one step's length per check keeps game time from outrunning the wall clock. The
        // three requests may take 3 x 3 = 9 s, which leaves 3 s of the 12 for the fade.
        std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
        return IsPlaying();
      },
      12);
  EXPECT_EQ(servers.Requests("/mirror").size(), 1u);
}

// The expected result of start-up for one store. The calls in askedOfPlugin are compared in order,
// the texts in reported in any order.
struct StoreCase {
  EStoreType store;
  std::vector<std::string> askedOfPlugin;
  std::set<EAdNetworkType::E> started;
  std::vector<std::string> reported;
};

class NetworkStartUp : public StartUp, public testing::WithParamInterface<StoreCase> {};

TEST_P(NetworkStartUp, GoesInOrderAndGetsOverFailures) {
  StandIn servers;
  UseServers(servers);
  ScriptedPlugin& plugin = ScriptedPlugin::Install();
  // Network 4 is asked for in both cases but is not in this set, so it fails; the call for 10 that
  // follows shows that the sequence goes on after a failure.
  plugin.networksThatStart = {3, 6, 10};
  config.me_storeType = GetParam().store;
  config.m_isAdmob = config.m_isFacebook = config.m_isHuAds = config.m_isAppLovin = config.m_isKidoz = true;
  Launch();

  std::erase_if(plugin.calls, [](const std::string& call) { return !call.starts_with("AddNetworkInit"); });
  EXPECT_EQ(plugin.calls, GetParam().askedOfPlugin);

  const auto& statuses = SDK::Ads::Tessil::mi_this->_adNetworkInitStatus();
  // Without the size check, the loop below would pass on an empty map.
  EXPECT_EQ(statuses.size(), 9u);
  for (const auto& [network, status] : statuses) {
    // Two networks are expected to be off for either store. With four started, that leaves 9 - 2 -
    // 4 = 3 in error, among them those never asked of the plugin.
    const bool isOff = network == EAdNetworkType::_ENGINE_ADS || network == EAdNetworkType::_IRON_SOURCE;
    const auto outcome =
        GetParam().started.contains(network) ? EAdNetworkStatus::_INITED_OK : EAdNetworkStatus::_INITED_ERROR;
    EXPECT_EQ(status, isOff ? EAdNetworkStatus::_DISABLED : outcome) << NameOf(network);
  }

  std::vector<std::string> reports;
  for (const auto& request : servers.Requests("/report")) {
    if (request.Field("Details")->find("WSDK") != std::string::npos)
      reports.push_back(*request.Field("Report"));
  }
  EXPECT_THAT(reports, testing::UnorderedElementsAreArray(GetParam().reported));
}

using enum EAdNetworkType::E;
INSTANTIATE_TEST_SUITE_P(
    Stores, NetworkStartUp,
    testing::Values(StoreCase{EStoreType::_GOOGLE_PLAY,
                              {"AddNetworkInit(3, )", "AddNetworkInit(4, )", "AddNetworkInit(10, )"},
                              {_CROSS_PROMOTION, _ADMOB, _GAME_OFFERS, _KIDOZ},
                              {"_HUADS= False: not used network for this store",
                               "_APPLOVIN= False: not used network"}},
                    StoreCase{EStoreType::_HUAWEI,
                              {"AddNetworkInit(4, )", "AddNetworkInit(6, )", "AddNetworkInit(10, )"},
                              {_CROSS_PROMOTION, _HUADS, _GAME_OFFERS, _KIDOZ},
                              {"_APPLOVIN= False: not used network"}}),
    [](const auto& info) { return std::string(NameOf(info.param.store).substr(1)); });

/// A quit prompt that keeps its callback through a reset.
struct LingeringPrompt : Object, IViewAppQuitTry {
  void Show(DL_OnButtonResponce onButtonResponce) override { answer = onButtonResponce; }
  DL_OnButtonResponce answer;
};

TEST_F(StartUp, FiveMinutesAwayStartTheGameAfreshAndSilenceTheOldScenesCallbacks) {
  Launch();
  const auto oldGame = Game();
  const auto main = World::Find<WuboMain>();
  LingeringPrompt prompt;
  IViewAppQuitTry::mi_this = &prompt;
  int answers = 0;
  IWuboMain::mi_this->AppQuitTry([&] { ++answers; });
  // Nothing here switches this blocker off again, so the tap after the restart counts only if the
  // reset clears it.
  SDK::UI::Colliders::mi_this->SetFullScreen(true);

  // One second short of the limit of 5 x 60 = 300 s, so the old scene must survive.
  StayAway(299);
  StepSeconds(2);
  ASSERT_TRUE(oldGame);

  StayAway(300);
  StepUntil([&] { return !oldGame && IsPlaying(); }, 2);
  // Answers the question of the scene that is gone. The same counter reaches 1 further down, which
  // shows that the silence here comes from the reset and not from the prompt.
  prompt.answer(EButtonResponse::_YES);
  EXPECT_EQ(answers, 0);
  EXPECT_THAT(World::FindAll<WuboMain>(), ElementsAre(main));
  TapPixel({640, 360});
  EXPECT_EQ(Game()->presses, 1);

  IWuboMain::mi_this->AppQuitTry([&] { ++answers; });
  prompt.answer(EButtonResponse::_YES);
  EXPECT_EQ(answers, 1);
}

TEST_F(StartUp, AResetNeedsAYesAndHappensOnceAtATime) {
  Launch();
  int resets = 0;
  const Object listener;
  WuboPreloader::___Reset.Subscribe(&listener, [&] { ++resets; });
  // Builds a question that answers itself: the reset hands it a callback, and it calls that at
  // once with the chosen response.
  const auto answering = [](EButtonResponse answer) {
    return [answer](DL_OnButtonResponce step) { step(answer); };
  };

  WuboPreloader::NeadReset(answering(EButtonResponse::_LAITER));
  StepSeconds(1);
  EXPECT_EQ(resets, 0);

  WuboPreloader::NeadReset(answering(EButtonResponse::_YES));
  // Ten frames leave the first reset still running, so the next request must be dropped without
  // its question being asked.
  StepFrames(10);
  WuboPreloader::NeadReset([] { ADD_FAILURE() << "asked during a reset"; });
  StepUntil(IsPlaying);
  EXPECT_EQ(resets, 1);

  WuboPreloader::NeadReset();
  StepFrames();
  EXPECT_EQ(resets, 2);
}

TEST_F(StartUp, AResetInTheMiddleOfTheLoadingViewCallsNothingOfTheOldScene) {
  Launch();
  const auto oldGame = Game();
  std::vector<std::string> heard;
  const auto note = [&](std::string name) { return [&heard, name] { heard.push_back(name); }; };
  IWuboMain::mi_this->ShowLoading(
      note("before"), note("after"), [&](const DL_OnDone&) { heard.push_back("redirect"); }, note("closed"));
  // Late enough for "before" to have run and early enough that the other three callbacks are still
  // pending when the reset comes.
  StepSeconds(0.3f);
  WuboPreloader::NeadReset();
  StepUntil([&] { return !oldGame && IsPlaying(); }, 3);
  StepSeconds(6);
  EXPECT_THAT(heard, ElementsAre("before"));
  TapPixel({640, 360});
  EXPECT_EQ(Game()->presses, 1);
}

}  // namespace
