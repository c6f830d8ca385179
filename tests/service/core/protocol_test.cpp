#include <fstream>
#include <sstream>

#include "engine/platform/screen.h"
#include "tests/service/core/core_fixture.h"
#include "tests/support/real_time.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"
#include "tools/stand_in/listener.h"
#include "tools/stand_in/samples.h"

namespace {

using namespace Wubo;
using namespace Wubo::SDK::Net;
using Fault = StandIn::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr auto kBanner = EAdUnitType::_BANNER;
constexpr auto kHouse = EAdNetworkType::_CROSS_PROMOTION;
// The body is there on purpose: text sent along with an error status must not be passed on as a
// reply.
const StandIn::Reply kServerError{"sorry", 500};
const std::string kQuery = std::string("?id=4&token=") + StandIn::kAccessToken;

// A file that is missing or empty gives an empty string, not an error.
std::string ReadWhole(const std::string& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// Joins the fields in the order the request holds them, so comparing the text checks their order
// as well as their values.
std::string FormOf(const StandIn::Request& request) {
  std::string text;
  for (const auto& [name, value] : request.form) text += fmt::format("{}={};", name, value);
  return text;
}

class Protocol : public CoreFixture {
 protected:
  // The callback holds a pointer to the fixture and must not outlive it. Replies pile up, but only
  // the latest extra is kept.
  DL_OnReceive Keep() {
    return [this](const std::string& text, const ReplyExtra& extra) {
      replies.push_back(text);
      lastExtra = extra;
    };
  }

  /// Every reply to a scenario's own "/init", the one without a list of types.
  std::vector<std::string> RepliesToInit() {
    // Dropping older replies makes the length of the result meaningful: one element means one
    // callback, even if the mirror was asked as well.
    replies.clear();
    Requests().TessilInit(Keep(), kBanner, "", true, "");
    StepOnline(0.2f);
    return replies;
  }

  // Only the rule id varies, which lets the queue tests recognise each event by its RuleId field.
  void Show(int ruleId) { Requests().SendEventShowing(kHouse, kBanner, 3, ruleId, "ad"); }

  std::vector<std::string> replies;
  ReplyExtra lastExtra;
};

TEST_F(Protocol, TheHandshakeIsAnEmptyPostWithoutTheToken) {
  // Works without Start: all the handshake is given is a callback and a component on a node of its
  // own.
  NetRequest::HandsHakes(Keep(), Node::Create("start-up")->AddComponent<Component>());
  StepOnline(0.1f);

  const StandIn::Request request = servers.Requests().at(0);
  EXPECT_EQ(request.method + " " + request.target, "POST /hello/api/hs");
  EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.Header("Content-Length"), "0");
  EXPECT_EQ(request.Header("Accept-Encoding"), std::nullopt);
  ASSERT_THAT(replies, SizeIs(1));
  EXPECT_EQ(THandsHakes::Parse(replies[0]), "stand-in");
}

TEST_F(Protocol, EachCommandHasItsAddressAndItsFieldsInOrder) {
  const ScopedEnvironment locale("LC_ALL", "uk_UA.UTF-8");
  Screen::Open(1024, 768);
  Start();
  // Gives the time stamps a known value: 2.5 seconds appear as T=2500000, so T counts
  // microseconds.
  StepSeconds(2.5f);

  const std::string device =
      "Test=0;SDKVerC=7.0.2.5;BundleVer=77;H=768;W=1024;ScreenOrientation=3;Lang=UA;OSV=OS 9;"
      "Make=Desktop;Model=Linux;";
  const std::string stamp = "T=2500000;SDKVerC=7.0.2.5;";
  const std::string banner = "AdNetworkId=0;AdPriceLevel=3;WuboAdId=ad;BundleVer=77;AdTypeId=0;" + stamp;
  // Only what follows the common fields is listed; Bundle, GAID, GaidType and OSint are put in
  // front when comparing. In the crash report the ampersand stays in Details but becomes a dollar
  // sign in Report.
  const struct {
    std::string path;
    std::string form;
  } expected[] = {
      {"/config/api/init", device + "AdTypeId=-2;ResetQueue=1;AdTypeList=0,1;Hash=hash;"},
      {"/config/api/gs", device + "AdTypeId=1;ResetQueue=0;YOB=0;Gender=O;"},
      {"/sessions/api/session", "OSV=OS 9;BundleVer=77;TimerSec=26;SDKVerC=7.0.2.5;"},
      {"/tracker/api/install", "SDKVerC=7.0.2.5;UtmRaw=a=b&c;"},
      {"/tracker/api/ETAdLoaded", banner},
      {"/tracker/api/ETLoadFailed", banner + "ErrorType=111;"},
      {"/tracker/api/ETShow", banner + "RuleId=5;"},
      {"/tracker/api/ETShowError", banner + "Error=ой\r\n--;"},
      {"/tracker/api/ETClick", "AdNetworkId=9;AdPriceLevel=0;BundleVer=77;AdTypeId=3;" + stamp + "RuleId=0;"},
      {"/tracker/api/ETReward",
       "AdNetworkId=3;AdPriceLevel=3;BundleVer=77;AdTypeId=2;" + stamp + "RuleId=6;RewardIgnore=1;Tag=gems;"},
      {"/tracker/api/ETRateApp", "BundleVer=77;" + stamp + "RuleId=-1;AdPriceLevel=2;"},
      {"/crashes/report",
       "SDKVerC=7.0.2.5;OSV=OS 9;Make=Desktop;Model=Linux;BundleVer=77;"
       "Details=U_SDK: A&B: Run: !!!;Report=this $ that;T=2500000;"},
  };
  Requests().TessilInit({}, EAdUnitType::_SELECT, "0,1", true, "hash");
  main->me_contentRating = EContentRating::_TEEN;
  Requests().TessilScenarioGet({}, EAdUnitType::_INTERSTITIAL, false);
  Requests().SendSessionTime(26);
  // The separators inside the value must be escaped on the way, or the server would see an extra
  // field c.
  Requests().OnInstallRefferer("a=b&c");
  Requests().SendEventLoaded(kHouse, kBanner, 3, "ad");
  Requests().SendEventLoadFailed(kHouse, kBanner, 3, "ad", 111);
  Show(5);
  Requests().SendEventShowingError(kHouse, 3, "ad", kBanner, "ой\r\n--");
  Requests().SendEventClick(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_TOP, 0, 0, "");
  Requests().SendEventRewarded({}, EAdNetworkType::_ADMOB, 3, 6, "", true, "gems");
  Requests().SendRateAppResult({}, ERateAppResult::_PARENT_FAILED, 5);
  Requests().CrashWarn("A&B", "Run", "", "this & that");
  StepOnline(0.5f);

  const auto requests = servers.Requests();
  // The paths are all different, so equal counts plus a match for each path mean that every
  // command was sent exactly once. The order of arrival is not checked.
  EXPECT_EQ(requests.size(), std::size(expected));
  for (const auto& [path, form] : expected) {
    const auto request = std::ranges::find(requests, path, &StandIn::Request::path);
    // Stops the test here, since the lines below dereference the iterator.
    ASSERT_NE(request, requests.end()) << path;
    EXPECT_EQ(request->method + " " + request->target, "POST " + path + kQuery);
    EXPECT_EQ(request->Header("Accept-Encoding").value_or(""), path.starts_with("/config") ? "gzip" : "")
        << path;
    EXPECT_EQ(FormOf(*request), "Bundle=com.example.mall;GAID=client-1;GaidType=2;OSint=0;" + form) << path;
  }
}

TEST_F(Protocol, AnInitThatBringsNoTextIsAskedOfTheMirrorOnce) {
  Config().me_storeType = EStoreType::_AMAZON;
  Start();
  servers.Answer("/api/init", {"from the server"});
  servers.Answer("/mirror", {"from the mirror"});
  EXPECT_THAT(RepliesToInit(), ElementsAre("from the server"));
  EXPECT_THAT(servers.Requests("/mirror"), IsEmpty());

  // Each of these counts as no text, whether the status, the transfer or the unpacking is at
  // fault. The last body is 3 << 20 = 3145728 spaces, which is refused for its size although
  // nothing else is wrong with it.
  const std::pair<const char*, StandIn::Reply> faults[] = {
      {"error", kServerError},
      {"empty", {""}},
      {"cut off", {.body = "{}", .fault = Fault::CutOff}},
      {"not gzip", {.body = "{}", .fault = Fault::NotPacked}},
      {"gzip bomb", {std::string(3 << 20, ' ')}},
  };
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    servers.Answer("/api/init", fault);
    servers.Answer("/mirror", {"from the mirror"});
    EXPECT_THAT(RepliesToInit(), ElementsAre("from the mirror"));
    // Now both sources fail. The caller must still be called once, with an empty text and an extra
    // that holds nothing but the ad type.
    servers.Answer("/mirror", fault);
    EXPECT_THAT(RepliesToInit(), ElementsAre(""));
    EXPECT_EQ(lastExtra, ReplyExtra(kBanner));
  }

  const auto mirrored = servers.Requests("/mirror");
  // Five faults with two rounds each make ten requests. The healthy round before them added none,
  // and a repeated attempt at the mirror would raise the count.
  ASSERT_EQ(mirrored.size(), 2 * std::size(faults));
  // The 3 follows from the Amazon store set above; the redirect test, which leaves the store
  // alone, sees a 0 in its place.
  EXPECT_EQ(mirrored[0].method + " " + mirrored[0].target, "GET /mirror/stat/init/3/4");
  EXPECT_EQ(mirrored[0].Header("Accept-Encoding"), "gzip");

  replies.clear();
  servers.Answer("/api/gs", {""});
  // This command has no mirror: the empty reply goes straight to the caller and the mirror's count
  // stays the same.
  Requests().TessilScenarioGet(Keep(), kBanner, true);
  StepOnline(0.2f);
  EXPECT_THAT(replies, ElementsAre(""));
  EXPECT_THAT(servers.Requests("/mirror"), SizeIs(mirrored.size()));
}

TEST_F(Protocol, ServersThatStallAreGivenThreeSecondsEachWhileFramesGoOn) {
  using Clock = std::chrono::steady_clock;
  Start();
  servers.Answer("/", {.fault = Fault::Stall});
  const auto start = Clock::now();
  NetRequest::HandsHakes(Keep(), main);
  // Unlike the handshake, the init has a second address to try, so it waits out two limits, one
  // after the other.
  Requests().TessilInit(Keep(), EAdUnitType::_SELECT, "0", true, "");
  std::vector<double> seconds;
  WaitInRealTime([&] {
    StepFrames();
    // Growing the list fills only the new entries with the current time, so each reply keeps the
    // moment at which it was first seen.
    seconds.resize(replies.size(), std::chrono::duration<double>(Clock::now() - start).count());
    return replies.size() == 2;
  });

  EXPECT_THAT(replies, ElementsAre("", ""));
  // The windows run from 2.9 to 4.9 and from 5.9 to 7.9 seconds: hardly any room below three and
  // six seconds, more above for a slow machine.
  EXPECT_THAT(seconds, ElementsAre(testing::DoubleNear(3.9, 1), testing::DoubleNear(6.9, 1)));
  // Had a request blocked the main thread, far fewer frames would have passed in this time.
  EXPECT_GT(Time::Frame(), 200);
}

TEST_F(Protocol, AnUntrustedServerIsToldNothing) {
  Config().caFile.clear();
  Start();
  EXPECT_THAT(RepliesToInit(), ElementsAre(""));
  EXPECT_THAT(servers.Requests(), IsEmpty());
}

TEST_F(Protocol, NothingFollowsARedirectIntoTheClearOrTheTokenToAnotherHost) {
  const Listener plain(Listener::Kind::Plain);
  StandIn other;
  const TemporaryFolder folder;
  // Both authorities are trusted, so a redirect to the other host cannot fail merely because of
  // its certificate.
  Config().caFile =
      folder.Write("both.pem", ReadWhole(servers.CaFile()) + ReadWhole(other.CaFile())).string();
  const auto redirectTo = [&](const std::string& server) {
    servers.AnswerWith("/", [server](const StandIn::Request& request) {
      // Status 307 keeps the method and the body, so a client that followed it would repeat the
      // whole form at the new address.
      return StandIn::Reply{.status = 307, .location = server + request.target};
    });
  };
  Start();
  for (const std::string& server : {plain.Address(), other.Address()}) {
    redirectTo(server);
    NetRequest::HandsHakes(Keep(), main);
    // The init is refused at its own address in both rounds. Its mirror request may follow the
    // redirect to the other host, which gives the single "{}" among the replies. The handshake
    // stays empty even there, although it carries no token.
    Requests().TessilInit(Keep(), EAdUnitType::_SELECT, "0,1", true, "hash");
    Requests().SendSessionTime(26);
    Requests().OnInstallRefferer("a=b");
    Show(5);
    Requests().CrashWarn("A", "Run", "", "that");
    NetRequest::mi_this.As<INetRequestLoadResource>()->LoadVideo(servers.Address() + "/videos/v.mp4",
                                                                 [](const auto&) {});
    StepOnline(1);
  }

  // What carries no token may go to another host: the mirror's copy, and the video.
  EXPECT_THAT(replies, ElementsAre("", "", "", "{}"));
  EXPECT_EQ(plain.Connections(), 0);
  std::vector<std::string> elsewhere;
  for (const auto& request : other.Requests()) elsewhere.push_back(request.target);
  EXPECT_THAT(elsewhere, testing::UnorderedElementsAre("/mirror/stat/init/0/4", "/videos/v.mp4"));
}

TEST_F(Protocol, AsShippedEveryRequestFailsWithoutTheNetwork) {
  // Discards the settings made by the fixture, leaving the configuration as it is built.
  World::Reset(1);
  Start();
  NetRequest::HandsHakes(Keep(), main);
  Requests().TessilInit(Keep(), EAdUnitType::_SELECT, "0", true, "");
  // Two frames are enough, because these failures do not wait for any time limit.
  StepFrames(2);
  EXPECT_THAT(replies, ElementsAre("", ""));

  const BuildConfig& shipped = Config();
  EXPECT_EQ(shipped._URL_SESSION + shipped._URL_EVENT + shipped._URL_CRASH_REPORT + shipped._URL_EVENTS +
                shipped.imageServer + shipped.videoServer + shipped.accessToken,
            "");
  EXPECT_FALSE(shipped.m_isNotification);
}

TEST_F(Protocol, TheQueuesHeadIsResentUntilItGetsThroughAndHoldsTheRestBack) {
  Start();
  // A long period keeps regular session reports, which hold the queue back, out of the 39 seconds
  // stepped here.
  SDK::Ads::ThreadTimer::mi_this->SetSessionPeriod(1000);
  servers.Answer("/ETShow", kServerError);
  Show(1);
  Show(2);
  // The first attempt fails at once, and the next must not come before 8.8 seconds but has to be
  // there by 9.0. Meanwhile the second event stays behind the first.
  StepOnline(8.8f);
  EXPECT_THAT(Sent("/ETShow", "RuleId"), ElementsAre("1"));
  StepOnline(0.2f);
  EXPECT_THAT(Sent("/ETShow", "RuleId"), ElementsAre("1", "1"));

  servers.Answer("/ETShow", {});
  StepOnline(30);
  // The third attempt at event 1 is accepted, and only then does event 2 leave, so neither is lost
  // or overtaken.
  EXPECT_THAT(Sent("/ETShow", "RuleId"), ElementsAre("1", "1", "1", "2"));
}

TEST_F(Protocol, AFullQueueDropsNewEventsAndCrashReports) {
  Start();
  // One event more than fits: 233 are sent, while number 234 and the crash report after it are
  // dropped. What was queued earlier is not pushed out to make room.
  for (int ruleId = 1; ruleId <= 234; ++ruleId) Show(ruleId);
  Requests().CrashError("A", "B", "401", "");
  StepOnline(5);
  ASSERT_THAT(servers.Requests(), SizeIs(233));
  EXPECT_EQ(servers.Requests().back().Field("RuleId"), "233");
}

TEST_F(Protocol, TheQueueWaitsForASessionReportAndOnlyItsSuccessRestartsIt) {
  Start();
  servers.Answer("/api/session", kServerError);
  Requests().SendSessionTime(1);
  Show(1);
  StepOnline(1);
  // The failed report leaves the queue stopped, and the event added next does not wake it either.
  // The later successful report releases all three in order.
  EXPECT_THAT(servers.Requests("/ETShow"), IsEmpty());
  Show(2);
  StepOnline(1);

  servers.Answer("/api/session", {});
  Requests().SendSessionTime(2);
  Show(3);
  StepOnline(1);
  EXPECT_THAT(Sent("/ETShow", "RuleId"), ElementsAre("1", "2", "3"));
}

TEST_F(Protocol, OnlyAnInstallReportThatGetsThroughEndsTheFirstStart) {
  Start();
  for (const int status : {500, 200}) {
    // Checked at the top of each round, so the second pass proves that the 500 left the flag set.
    // Only the 200 clears it, as seen after the loop.
    EXPECT_TRUE(Stored()._firstStart());
    servers.Answer("/install", {.status = status});
    Requests().OnInstallRefferer("");
    StepOnline(0.1f);
  }
  EXPECT_FALSE(Stored()._firstStart());
  EXPECT_THAT(Sent("/install", "UtmRaw"), ElementsAre("(none)", "(none)"));
}

TEST_F(Protocol, ACrashReportNeverCarriesTheToken) {
  Start();
  // The token is planted in both the class argument and the address, since each ends up in a
  // different part of the report. The rest of the query must stay readable.
  Requests().CrashError(kQuery, "Load", "404", "/api/gs" + kQuery);
  EXPECT_THAT(CrashReports(), ElementsAre("U_SDK: ?id=4&token=***: Load: ??? | 404: /api/gs?id=4$token=***"));
}

TEST_F(Protocol, EventsLeaveInBatchesAndOnlyTheAcceptedOnesAreDropped) {
  Start();
  Requests().AddEvents("a", "b", "", 2);
  // Quotes, a backslash, a line break and a byte that is not valid UTF-8 test the JSON: the first
  // three are escaped, and the stray byte becomes the replacement character.
  Requests().AddEvents("say \"ґ\"\\", "\n", "\xff", 0.5f);
  int answers = 0;
  // Both calls are answered with true, yet "second" does not take effect: the batch checked below
  // carries Uid=0.
  for (const char* uid : {"", "second"})
    Requests().SetEventsUID(uid, [&](bool active) { answers += active; });
  EXPECT_EQ(answers, 2);
  StepOnline(5.4f);
  EXPECT_THAT(servers.Requests("/events"), IsEmpty());

  // The server error, the garbage and a count of 3 for two events drop nothing, so both events are
  // sent again. The first count of 1 removes the older event, the next removes the other, and the
  // last round finds nothing to send. That makes five batches for six rounds.
  for (const StandIn::Reply& reply :
       {kServerError, {"garbage"}, {R"({"Result":3})"}, {R"({"Result":1})"}, {R"({"Result":1})"}, {}}) {
    servers.Answer("/events", reply);
    StepOnline(5.5f);
  }

  const std::string first = R"({"U0":"a","U1":"b","U2":"","U3":"2","T":1767268800000})";
  const std::string second = R"({"U0":"say \"ґ\"\\","U1":"\n","U2":"�","U3":"0.5","T":1767268800000})";
  const std::string both = "[" + first + "," + second + "]";
  EXPECT_THAT(Sent("/events", "D"), ElementsAre(both, both, both, both, "[" + second + "]"));
  const StandIn::Request batch = servers.Requests("/events").at(0);
  EXPECT_THAT(batch.target, testing::MatchesRegex("/collector0[12]/api/events"));
  EXPECT_EQ(FormOf(batch),
            "Bundle=com.example.mall;GAID=client-1;GaidType=2;OSint=0;BundleVer=77;Uid=0;D=" + both + ";");
  EXPECT_THAT(CrashReports(),
              ElementsAre(testing::StartsWith("U_SDK: TEvents: Parse: ??? | 401: "),
                          testing::StartsWith("U_SDK: NetBase: OnReceiveSendEvents: ??? | 402: ")));
}

TEST_F(Protocol, OneBatchIsInFlightAtATimeAndAFullListRefusesEvents) {
  Start();
  servers.Answer("/events", {.body = R"({"Result":255})", .fault = Fault::Stall});
  // Fills the list to its limit of 255, so the next event is refused and reported.
  for (int i = 0; i < 255; ++i) Requests().AddEvents("kept", "", "", 0);
  Requests().AddEvents("refused", "", "", 0);
  EXPECT_THAT(CrashReports(), ElementsAre("U_SDK: NetRequest: AdddEvent: ??? | ml_events.Count > 255: "));

  Requests().SetEventsUID("uid", {});
  // Longer than two sending intervals, yet no second batch may leave while the first is
  // unanswered.
  StepSeconds(12);
  WaitInRealTime([&] { return !servers.Requests("/events").empty(); });
  servers.Release();
  // The reply accepted all 255 events, so another interval must pass without a further batch.
  StepOnline(6);
  EXPECT_THAT(Sent("/events", "D"), ElementsAre(testing::Not(testing::HasSubstr("refused"))));
}

TEST_F(Protocol, DownloadsGiveThePictureOrTheBytesOrNothing) {
  Start();
  ServeSamples(servers);
  servers.Answer("/videos/clip", {"bytes"});
  const auto loader = NetRequest::mi_this.As<INetRequestLoadResource>();
  std::map<std::string, Sprite> pictures;
  std::map<std::string, std::optional<std::string>> videos;
  // Each path is requested both as a picture and as a video, giving six callbacks. They run after
  // the iteration ends and therefore capture the path by value.
  for (const std::string path : {"/images/duck_246x120.png", "/images/none.png", "/videos/clip"}) {
    loader->LoadTexture(servers.Address() + path, [&, path](Sprite picture) { pictures[path] = picture; });
    loader->LoadVideo(servers.Address() + path,
                      [&, path](std::optional<std::string> bytes) { videos[path] = bytes; });
  }
  WaitInRealTime([&] {
    StepFrames();
    return pictures.size() + videos.size() == 6;
  });

  EXPECT_THAT(pictures["/images/duck_246x120.png"].PixelSize(), IsAt(246, 120));
  EXPECT_FALSE(pictures["/images/none.png"]);
  // The download itself works, as the video shows, but its bytes are not an image, so the sprite
  // is empty.
  EXPECT_FALSE(pictures["/videos/clip"]);
  EXPECT_EQ(videos["/videos/clip"], "bytes");
  EXPECT_EQ(videos["/images/none.png"], std::nullopt);
  // The target is compared whole, which shows that no id or token is appended to downloads.
  EXPECT_EQ(servers.Requests("/videos/").at(0).target, "/videos/clip");
}

}  // namespace
