/*
 * Hands replies in JSON to Tessil, as the servers would, and checks what becomes of them: settings
 * in the local store, events to listeners, values on the main object and lists of rules. A Taker
 * is registered for each kind of advertisement and keeps the rules it is offered, which RulesOf
 * turns into text to compare. Start has to come before Init, as it fetches the client and tells it
 * which networks run. Several tests also check the warnings or crash reports left behind.
 */
#include "engine/platform/data_folder.h"
#include "engine/platform/settings.h"
#include "service/core/ads/loader_ad_unit.h"
#include "service/core/net/json.h"
#include "tests/service/core/core_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tools/stand_in/listener.h"
#include "tools/stand_in/samples.h"

namespace {

using namespace Wubo;
using namespace Wubo::SDK::Ads;
using namespace Wubo::SDK::Net;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// Takes rules as a scenario does.
class Taker : public Component, public IScenario {
 public:
  explicit Taker(EAdUnitType::E kind) : _kind(kind) {}

  // Takes its list out of the shared map when its own kind or _SELECT is asked for; lists of other
  // kinds stay parked for their takers. `contains` comes first, since `extract` of a missing key
  // gives an empty handle, on which `mapped()` may not be called. With nothing parked, the former
  // rules stay.
  void Parse(EAdUnitType::E type, bool, ParkedRules& parked) override {
    if ((type == _kind || type == EAdUnitType::_SELECT) && parked.contains(_kind))
      rules = parked.extract(_kind).mapped();
  }

  RuleList rules;

 private:
  EAdUnitType::E _kind;
};

class Curation : public CoreFixture {
 protected:
  // Hides the base's Start and adds to it: four networks up, _FACEBOOK failed, and one Taker for
  // each kind.
  void Start(DL_OnDoneOnDone onFirstInit = {}) {
    CoreFixture::Start(onFirstInit);
    client = Tessil::mi_this;
    for (const auto network : {EAdNetworkType::_CROSS_PROMOTION, EAdNetworkType::_ADMOB,
                               EAdNetworkType::_HUADS, EAdNetworkType::_GAME_OFFERS}) {
      client->OnAddNetworkInitStatus(network, EAdNetworkStatus::_INITED_OK);
    }
    client->OnAddNetworkInitStatus(EAdNetworkType::_FACEBOOK, EAdNetworkStatus::_INITED_ERROR);
    for (const auto kind : ValuesOf<EAdUnitType::E>()) {
      scenarios[kind] = main->GetNode().AddComponent<Taker>(kind);
      client->AddScenario(kind, scenarios[kind]);
    }
  }

  void Init(const std::string& json) { client->OnInit(json, EAdUnitType::_SELECT); }

  // One text for each rule: `_ADMOB #7 30s 3/5` is network, rule id, seconds of a show, shows had
  // and limit; a house creative adds its id.
  std::vector<std::string> RulesOf(EAdUnitType::E kind) {
    std::vector<std::string> texts;
    for (const auto& rule : scenarios[kind]->rules) {
      const RuleCrossData* ad = rule->GetRuleCrossData();
      texts.push_back(fmt::format("{} #{} {}s {}/{}{}", NameOf(rule->GetAdNetworkType()), rule->GetRuleId(),
                                  rule->GetShowTime(), rule->_countShowingValue(), rule->_countShowingLimit(),
                                  ad ? " " + ad->m_wuboAdId : ""));
    }
    return texts;
  }

  // Throws for a missing index or a rule of another class, which fails the test. The reference is
  // good until the next Init brings other rules.
  const RuleGameAll& Game(size_t index) {
    return dynamic_cast<RuleGameAll&>(*scenarios[EAdUnitType::_GAME_TOP]->rules.at(index));
  }

  Ref<Tessil> client;
  std::map<EAdUnitType::E, Ref<Taker>> scenarios;
};

TEST(Replies, UnknownKeysAndNullsAreIgnoredButWrongTypesAreNot) {
  // Names go by case, so `n` is not `N`, and null leaves the default -1.
  const auto rate = Read<TRate>(R"({"n":1,"N":null,"Q":-2147483648,"other":[{}]})");
  EXPECT_EQ(rate.N, -1);
  EXPECT_EQ(rate.Q, std::numeric_limits<int>::min());

  const std::string deep(100'000, '[');
  // Whole numbers must fit an int: 2147483648 is one too large. The 100,000 brackets have to end
  // in a ReadError, not in an exhausted stack.
  for (const char* reply :
       {"", "[]", "7", "{", "<html>", R"({"E":1})", R"({"G":[]})", R"({"L":{}})", R"({"R":{"I":1}})",
        R"({"C":{"CR":"1"}})", R"({"C":{"CR":1.5}})", R"({"C":{"CR":2147483648}})",
        R"({"C":{"CR":18446744073709551615}})", R"({"L":[{"appid":[1,null]}]})", deep.c_str()}) {
    EXPECT_THROW(Read<TTessil_Init>(reply), ReadError) << std::string_view(reply).substr(0, 50);
  }
}

TEST_F(Curation, AConfigurationReachesTheStoreTheMainObjectAndTheListeners) {
  Config().googlePlaySite = "https://store/";
  Start();
  std::vector<std::string> heard;
  client->OnTessil_FeaturedGame.Subscribe(
      [&](int appId) { heard.push_back(fmt::format("featured {}", appId)); });
  client->OnTessil_OfferCategories.Subscribe(
      [&](const std::vector<TTessil_Init::TGameOfferCategory>& categories) {
        for (const auto& row : categories)
          heard.push_back(fmt::format("row {} known={}", row.cat, row._eResourceFormat().has_value()));
      });
  client->OnTessil_Domains.Subscribe(
      [&](const std::string& image, const std::string& video, const std::string& click) {
        heard.push_back(image + " " + video + " " + click);
      });

  Init(R"({"G":{"P":"https://p/","V":"https://v/","RD":"","SessionPeriod":5},"C":{"CR":2,"K":1,"U":7},
           "R":{"D":3,"S":3},"A":{"Q":44},"L":[{"cat":1,"r":7,"appid":[15,16]},{"cat":2,"r":8}]})");

  EXPECT_TRUE(client->_isInitDone());
  // The featured game is 15, the first id of the first row. Format 8 is unknown, yet its row is
  // still passed on. The third address is googlePlaySite from the configuration.
  EXPECT_THAT(heard, ElementsAre("featured 15", "row 1 known=true", "row 2 known=false",
                                 "https://p/ https://v/ https://store/"));
  EXPECT_EQ(main->me_contentRating, EContentRating::_ADULT);
  EXPECT_TRUE(main->m_isKidsMode && main->m_isCheckAppUpdate);
  EXPECT_FALSE(Stored()._isRewardAvailable());
  EXPECT_EQ(*TRate::_QID, 44);
  StepOnline(10.5f);
  // The reply asks for a period of 5 seconds, but the one report after 10.5 says 10.
  EXPECT_THAT(Sent("/api/session", "TimerSec"), ElementsAre("10"));

  Init(R"({"C":{"CR":3}})");
  EXPECT_EQ(main->me_contentRating, EContentRating::_CHILDREN);
}

TEST_F(Curation, OnlyShortHttpsAddressesOfAServerAreKeptAndTheLogShowsLittleOfOthers) {
  const Listener plain(Listener::Kind::Plain);
  const TemporaryFolder data;
  DataFolder::Set(data.Path());
  Settings::Load();
  Settings::SetString("mk_domenUrlVideo", plain.Address() + "/older/");
  Start();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("the stored mk_domenUrlVideo")));

  const std::string huge = "https://example.org/" + std::string(650'000, 'a');
  Init(fmt::format(R"({{"G":{{"P":"{}/","V":"file:///tmp/","RD":"{}"}}}})", plain.Address(), huge));
  const auto warnings = TakeWarnings();
  Init(fmt::format(R"({{"G":{{"P":"{0}","V":"{0}","RD":"{0}"}}}})", huge));
  const auto hugeWarnings = TakeWarnings();
  // A picture is really asked for, so the 0 connections below show that the refused address is not
  // used.
  const auto picture = LoaderAdUnit::_domenUrlImage() + "duck.png";
  NetRequest::mi_this.As<INetRequestLoadResource>()->LoadTexture(picture, [](Sprite) {});
  StepOnline(0.2f);

  EXPECT_EQ(Stored()._domenUrlImage(), Config().imageServer);
  EXPECT_EQ(Stored()._domenUrlVideo(), Config().videoServer);
  EXPECT_EQ(LoaderAdUnit::_domenUrlImage(), Config().imageServer);
  EXPECT_EQ(plain.Connections(), 0);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("mk_domenUrlClick"), HasSubstr("mk_domenUrlImage"),
                                    HasSubstr("mk_domenUrlVideo")));
  EXPECT_THAT(hugeWarnings, SizeIs(3));
  // The 650,000 letters must not reach the log, nor, as the file's size shows, the settings.
  for (const auto& warning : hugeWarnings) EXPECT_LT(warning.size(), 400u) << warning.substr(0, 400);
  EXPECT_LT(std::filesystem::file_size(data.Path() / "settings.yaml"), 2000u);

  Init(R"({"G":{"P":"https://p/","V":"https://v/","RD":"https://r/"}})");
  EXPECT_EQ(Stored()._domenUrlImage() + Stored()._domenUrlVideo() + Stored()._domenUrlClick(),
            "https://p/https://v/https://r/");
  DataFolder::Set({});
}

TEST_F(Curation, AReplyWithAnErrorChangesNoSettingButStillYieldsRules) {
  Start();
  Init(R"({"E":"no account","G":{"SessionPeriod":60},"C":{"K":1},"Q":[{"A":0,"R":[{"U":1,"A":3,"L":-1}]}]})");
  EXPECT_TRUE(client->_isInitDone());
  // With `E` in the reply the period stays at 13 and `K` is ignored, while `Q` is still used.
  EXPECT_EQ(Stored()._sessionPeriod(), 13);
  EXPECT_FALSE(main->m_isKidsMode);
  EXPECT_THAT(RulesOf(EAdUnitType::_BANNER), SizeIs(1));
}

TEST_F(Curation, OnlyUsedKindsAndStartedNetworksYieldRules) {
  Start();
  // Rule 1 becomes one rule for each creative, each with a count of 0/1 in place of the 4 and 9
  // given. Rule 2 may show 0 times and rule 3's network has failed, so they yield nothing, and
  // neither do 4, 5 and 6. A missing `S` or `V` reads as 0.
  Init(
      R"({"Q":[{"A":2,"R":[{"A":3,"L":1}]}, {"A":4,"R":[{"A":3,"L":1}]}, {"A":77,"R":[{"A":3,"L":1}]}, {"A":0,"R":[
    {"U":1,"A":0,"L":9,"V":4,"S":20,"B":[{"Y":"x"},{"Y":"y"}]},
    {"U":2,"A":3,"L":0}, {"U":3,"A":4,"L":1}, {"U":4,"A":1,"L":1}, {"U":5,"A":9,"L":1}, {"U":6,"A":11,"L":1},
    {"U":7,"A":3,"L":5,"V":3,"S":30}, {"U":8,"A":6,"L":-1}, {"U":9,"A":6,"L":-2,"V":-3}]}]})");

  ASSERT_THAT(RulesOf(EAdUnitType::_BANNER),
              ElementsAre("_CROSS_PROMOTION #1 20s 0/1 x", "_CROSS_PROMOTION #1 20s 0/1 y",
                          "_ADMOB #7 30s 3/5", "_HUADS #8 0s 0/-1", "_HUADS #9 0s -3/-2"));
  for (const auto kind : {EAdUnitType::_REWARD, EAdUnitType::_GAME_LIST, EAdUnitType::_ERROR})
    EXPECT_THAT(RulesOf(kind), IsEmpty());

  std::vector<int> shows;
  for (const auto& rule : scenarios[EAdUnitType::_BANNER]->rules) {
    // Each rule shows until it refuses; 99 stops the one without a limit. 3/5 leaves 5 - 3 = 2
    // shows, and -3/-2 leaves none.
    for (shows.push_back(0); rule->IsHaveSomethingToShow() && shows.back() < 99; ++shows.back())
      rule->AddOneShow();
  }
  EXPECT_THAT(shows, ElementsAre(1, 1, 2, 99, 0));
}

TEST_F(Curation, AGameOnOfferGetsItsAppIdAndPackageFromTheServersTexts) {
  Start();
  const struct {
    const char* adId;
    const char* click;
    int appId;
    const char* package;
  } cases[] = {
      {"123_x_y", "details?id=a.b&x=y", 123, "a.b"},
      {"123", "d?id=a=b", 123, "a"},
      {"12x_3", "id=a.b", 0, ""},
      {"99999999999_", "d?flag&id=a", 0, ""},
      {"", "?", 0, ""},
  };
  // The app id is the number before the first underscore: `12x` is no number and 99999999999 does
  // not fit an int, so both give 0. The package is the value of `id` after the question mark, cut
  // at `&` or at a second `=`; without a question mark there is none.
  for (const auto& [adId, click, appId, package] : cases) {
    Init(fmt::format(R"({{"Q":[{{"A":3,"R":[{{"Y":"{}","C":"{}"}}]}}]}})", adId, click));
    EXPECT_EQ(Game(0).m_appId, appId) << adId;
    EXPECT_EQ(Game(0).m_package, package) << click;
  }
  EXPECT_THAT(CrashReports(), ElementsAre(StartsWith("U_SDK: RuleGameAll: ")));
}

TEST_F(Curation, AGameOnOfferInAnAppleStoreNamesNoPackageAndThatIsNoFault) {
  Config().me_storeType = EStoreType::_APPLE;
  Start();
  Init(R"({"Q":[{"A":3,"R":[{"Y":"123_x","C":"details?id=a.b"}]}]})");
  EXPECT_EQ(Game(0).m_appId, 123);
  EXPECT_EQ(Game(0).m_package, "");
  EXPECT_THAT(CrashReports(), IsEmpty());
}

TEST_F(Curation, TheStandInsSamplesFillEveryShippedKind) {
  ServeSamples(servers);
  Start();
  Requests().TessilInit([this](const std::string& json, const ReplyExtra&) { Init(json); },
                        EAdUnitType::_SELECT, "0,1,3", true, "");
  StepOnlineUntil([&] { return client->_isInitDone(); }, 1);

  EXPECT_THAT(RulesOf(EAdUnitType::_INTERSTITIAL), SizeIs(3));
  const RuleCrossData& ad = *scenarios[EAdUnitType::_BANNER]->rules.at(0)->GetRuleCrossData();
  EXPECT_EQ(ad.m_title + " " + ad.m_urlIcon + " " + ad.m_urlClick,
            "Duck Pond duck.png details?id=org.example.duck");
  const RuleGameAll& game = Game(0);
  EXPECT_EQ(game.m_urlScreenVertical + " " + game.m_urlScreenHorizontal + " " + game.m_urlScreenSquare,
            "duck_288x512.png duck_888x500.png duck_240x256.png");
  EXPECT_THAT((std::array{game.m_category1, game.m_category2, game.m_category3}), ElementsAre(4, 1, 10));
  EXPECT_TRUE(game._isInstalled());
}

TEST_F(Curation, RulesWaitForTheFirstInitHookAndAnOlderParkedListWins) {
  std::vector<DL_OnDone> continuations;
  // Keeps the continuation in place of calling it, so the test decides when the rules go out.
  Start([&](DL_OnDone next) { continuations.push_back(next); });
  Init(R"({"Q":[{"A":0,"R":[{"U":1,"A":3,"L":1}]}]})");
  EXPECT_THAT(RulesOf(EAdUnitType::_BANNER), IsEmpty());
  continuations.at(0)();
  EXPECT_THAT(RulesOf(EAdUnitType::_BANNER), SizeIs(1));

  // This reply to a request for banners holds only interstitials. The banners' taker leaves them
  // parked, and when interstitials are asked for, parked rule 2 is handed out and the newer rule 3
  // is not.
  client->OnScenarioGet(R"({"Q":[{"A":1,"R":[{"U":2,"A":3,"L":1}]}]})", EAdUnitType::_BANNER, false);
  client->OnScenarioGet(R"({"Q":[{"A":1,"R":[{"U":3,"A":3,"L":1}]}]})", EAdUnitType::_INTERSTITIAL, false);
  EXPECT_THAT(RulesOf(EAdUnitType::_INTERSTITIAL), ElementsAre("_ADMOB #2 0s 0/1"));
  EXPECT_THAT(continuations, SizeIs(1));
}

TEST_F(Curation, AnUnreadableReplyIsReportedAndTheStoredRulesServe) {
  Config().me_storeType = EStoreType::_HUAWEI;
  Start();
  Init("{}");
  client->OnScenarioGet("", EAdUnitType::_BANNER, /*isDefaultScenario=*/true);
  EXPECT_THAT(RulesOf(EAdUnitType::_BANNER), ElementsAre("_HUADS #0 38s 0/5"));
  EXPECT_THAT(CrashReports(), IsEmpty());

  Init("");
  EXPECT_TRUE(client->_isInitDone());
  EXPECT_THAT(RulesOf(EAdUnitType::_INTERSTITIAL), ElementsAre("_HUADS #0 3s 0/5"));
  EXPECT_THAT(RulesOf(EAdUnitType::_REWARD), IsEmpty());
  client->OnInit("ґарбage", EAdUnitType::_BANNER);
  // A reply that is not JSON takes the done state back.
  EXPECT_FALSE(client->_isInitDone());
  // The count is of letters, 7, not of the UTF-8 bytes, which are more.
  EXPECT_THAT(CrashReports(), ElementsAre(testing::EndsWith("_json.count = 0"),
                                          "U_SDK: TTessil_Scenario: ParseScenario : _BANNER: ??? | "
                                          "402: The reply is not a JSON object :: _json.count = 7"));
}

TEST_F(Curation, RewardRepliesSetTheLimitsUnlessIgnoredOrUnreadable) {
  Start();
  const int now = ThreadTimer::GetUnixTimeStampSeconds();
  // The order matters: the first row sets false, so that the ignored and unreadable ones can be
  // seen to change nothing. `N` equal to now is already due, now + 1 is not, and a `D` of -1 lifts
  // both the count and the time.
  const std::pair<std::string, bool> availableAfter[] = {
      {R"({"D":3,"S":3})", false},
      {R"({"I":true,"D":-1})", false},
      {"", false},
      {R"({"D":-1,"S":"many"})", false},
      {fmt::format(R"({{"D":3,"S":2,"N":{}}})", now), true},
      {fmt::format(R"({{"D":3,"S":2,"N":{}}})", now + 1), false},
      {R"({"D":3,"S":2,"N":-2147483648})", true},
      {fmt::format(R"({{"D":-1,"S":9,"N":{}}})", now + 120), true},
  };
  for (const auto& [reply, available] : availableAfter) {
    client->OnRewardData(reply, {});
    EXPECT_EQ(Stored()._isRewardAvailable(), available) << reply;
  }
  // Despite its name this gives the seconds left, here the 120 of the last row.
  EXPECT_EQ(Stored()._isRewardTimeOk(), 120);
  EXPECT_THAT(CrashReports(), ElementsAre("U_SDK: Tessil: OnRewardData: ??? | 403: _json.Length = 0",
                                          StartsWith("U_SDK: TTessil_Reward: Parse: ??? | 401: ")));
}

TEST_F(Curation, StartingValuesAreWrittenOnTheFirstRunOnly) {
  Start();
  EXPECT_EQ(Settings::GetString("mk_scenarioRules_Reward"),
            R"({"A":2,"R":[{"U":0,"A":3,"L":5,"V":0,"S":30,"P":2}]})");
  EXPECT_EQ(Settings::GetInt("mk_rewardCountShowing24"), 55);
  Stored().SetSessionPeriod(11);

  // Makes a second run: the node goes, with frames stepped to let it, and the services are built
  // again over the settings left behind.
  main->GetNode().Destroy();
  StepFrames();
  CoreFixture::Start({}, /*clientId=*/"");
  // Still 11, not the starting value 13; the client id below comes from the store, as this start
  // brings none.
  EXPECT_EQ(Settings::GetInt("mk_sessionPeriod"), 11);
  EXPECT_EQ(DevInfo::mi_this->CLIENT_ID(), "client-1");
  EXPECT_THAT(CrashReports(), IsEmpty());
}

TEST_F(Curation, HavingNoClientIdAtAllIsReportedWithoutOne) {
  CoreFixture::Start({}, /*clientId=*/"");
  EXPECT_THAT(CrashReports(), ElementsAre("U_SDK: DevInfo: OnCreate: ??? | 401: _clientId.Length = 0"));
  // CrashReports above has run the queue, so the request is there to look at; `(none)` means that
  // the field was not sent at all.
  EXPECT_THAT(Sent("/report", "GAID"), ElementsAre("(none)"));
}

}  // namespace
