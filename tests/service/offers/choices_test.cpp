/*
 * Checks which games the offers pick from a server's configuration, how their categories are
 * captioned and where the bar's buttons stand. Most tests build a configuration with Games, start
 * the service with it, and read the result from the view tree: Strip gives the installed games and
 * Suggested those proposed.
 */
#include "engine/platform/screen.h"
#include "service/offers/hub.h"
#include "service/offers/my_games.h"
#include "tests/service/offers/offers_fixture.h"

using namespace Wubo::SDK::UI;
using GameOffer::AViewGo;
using testing::AnyOfArray;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

using Choices = OffersTest;

/// A configuration of games 1 to `count`, of which those listed are installed.
std::string Games(const std::string& categories, int count, std::vector<int> installed) {
  std::string rules;
  for (int id = 1; id <= count; ++id) {
    // Only this flag sets installed games apart. It is printed as true or false, just as JSON
    // needs it.
    const bool isInstalled = std::ranges::find(installed, id) != installed.end();
    rules += fmt::format(R"({}{{"Y": "{}_ad", "C": "details?id=a.g{}", "T": "Game {}", "iI": {},
                            "iS": {{"H": "h{}.png", "S": "s{}.png"}}}})",
                         id == 1 ? "" : ",", id, id, id, isInstalled, id, id);
  }
  return fmt::format(R"({{"L": {}, "Q": [{{"A": 3, "R": [{}]}}]}})", categories, rules);
}

std::vector<int> Suggested() {
  std::vector<int> ids;
  for (int slot = 0; slot < 3; ++slot) {
    const auto& rule = ViewNode(fmt::format("offers/myGames/likes/slot{}", slot))
                           .GetComponent<GameOffer::MyGames::LikeGameItem>()
                           ->rule();
    // A slot without a game has no rule and is left out, so the list can be shorter than three.
    if (rule) ids.push_back(rule->m_appId);
  }
  return ids;
}

std::vector<std::string> Strip() {
  std::vector<std::string> names;
  for (const auto& tile : ViewNode("offers/myGames/strip/content").Children()) names.push_back(tile->Name());
  return names;
}

TEST_F(Choices, InstalledGamesKeepTheServersOrderAndAreNotSuggested) {
  StartWith(
      Games(R"([{"cat": 1, "r": 1, "appid": [1, 2]}, {"cat": 2, "r": 1, "appid": [3, 4, 5]}])", 5, {2, 4})
          .c_str());
  EXPECT_THAT(Strip(), ElementsAre("2", "4"));
  // Game 4 is installed, which leaves 3 and 5 of the second category; the third slot stays hidden.
  EXPECT_THAT(Suggested(), ElementsAre(3, 5));
  EXPECT_FALSE(IsShown("offers/myGames/likes/slot2"));
}

TEST_F(Choices, TheFirstCategoryIsSkippedAndAGameListedTwiceCountsOnce) {
  StartWith(Games(R"([{"cat": 1, "r": 1, "appid": [1, 2]}, {"cat": 2, "r": 1, "appid": [3, 4, 5, 4]},
                     {"cat": 3, "r": 6, "appid": [3]}])",
                  5, {3})
                .c_str());
  // Games 1 and 2 stand only in the skipped category and 3 is installed. The second 4 adds
  // nothing, or it would fill the third slot.
  EXPECT_THAT(Suggested(), ElementsAre(4, 5));
}

TEST_F(Choices, OfManyCandidatesThreeOfTheFirstThirteenAreShown) {
  std::string ids;
  for (int id = 1; id <= 20; ++id) ids += fmt::format("{}{}", id == 1 ? "" : ", ", id);
  StartWith(
      Games(fmt::format(R"([{{"cat": 1, "r": 1, "appid": [1]}}, {{"cat": 2, "r": 1, "appid": [{}]}}])", ids),
            20, {})
          .c_str());
  const auto suggested = Suggested();
  EXPECT_THAT(suggested, SizeIs(3));
  // The ids run from 1 to 20 in the order of the list, so an id is also a place. Which three are
  // picked is left open.
  EXPECT_THAT(suggested, Each(testing::Le(13)));
}

TEST_F(Choices, ExactlyThreeAreShownInTheirOrder) {
  StartWith(
      Games(R"([{"cat": 1, "r": 1, "appid": [1]}, {"cat": 2, "r": 1, "appid": [4, 2, 3]}])", 4, {}).c_str());
  // With no more candidates than slots the server's order stays, here with 4 ahead of 2.
  EXPECT_THAT(Suggested(), ElementsAre(4, 2, 3));
}

TEST_F(Choices, TheFirstRuleOfAGameIsTheOneThatCounts) {
  StartWith(R"({"Q": [{"A": 3, "R": [{"Y": "5_first"}, {"Y": "5_second"}]}]})");
  EXPECT_EQ(Wubo::SDK::Ads::ScenarioGameOffer::mc_this->GetRule(5)->m_wuboAdId, "5_first");
  EXPECT_EQ(Wubo::SDK::Ads::ScenarioGameOffer::mc_this->GetRule(6), nullptr);
}

TEST_F(Choices, CaptionsNameTheCategoriesWithACapitalAndASpaceOnEachSide) {
  EXPECT_EQ(AViewGo::GetTextlizeFirstUpper(""), "");
  EXPECT_EQ(AViewGo::GetTextlizeFirstUpper("new games"), "New games");
  // The captions of the other languages begin with letters of their own scripts.
  EXPECT_EQ(AViewGo::GetTextlizeFirstUpper("новинки"), "Новинки");
  EXPECT_EQ(AViewGo::GetTextlizeFirstUpper("їжа"), "Їжа");
  // The byte 0xFF begins no UTF-8 letter, so the text is returned unchanged.
  EXPECT_EQ(AViewGo::GetTextlizeFirstUpper("\xff broken"), "\xff broken");
  Screen::Open(720, 1280);
  StartWith(R"({"Q": [{"A": 3, "R": [{"Y": "5_a", "D": "A game.", "iC1": 7, "iC2": 4, "iC3": 99}]}]})");
  const auto rule = Wubo::SDK::Ads::ScenarioGameOffer::mc_this->GetRule(5);
  const auto texts = Spawn("children: {a: {Text: {}}, b: {Text: {}}, c: {Text: {}}}");
  TextRenderer& a = *texts->Find("a")->GetComponent<TextRenderer>();
  TextRenderer& b = *texts->Find("b")->GetComponent<TextRenderer>();
  TextRenderer& c = *texts->Find("c")->GetComponent<TextRenderer>();
  // The same three texts are filled again and again, so spaces that piled up or an order that
  // changed would show. Category 99 has no caption and appears as its key.
  for (int draw = 0; draw < 20; ++draw) {
    AViewGo::SetTextCategory(rule, a, b, c);
    EXPECT_EQ(a.text + "|" + b.text + "|" + c.text, " Puzzles | Animals | CategoryGamescat_99 ");
  }
  // Without a rule the old captions are wiped, not left standing.
  AViewGo::SetTextCategory(nullptr, a, b, c);
  EXPECT_EQ(a.text + b.text + c.text, "");
}

TEST_F(Choices, TheBarsButtonsStandAlongTheBottomOfATallScreen) {
  Screen::Open(1080, 1920);
  StartService();
  ShowBar();
  // The camera's place is taken off, so that the numbers count from the middle of the screen.
  const Vec3 middle = WuboViews::mi_this->camera().Position();
  std::vector<float> xs;
  for (const char* button : {"settings", "category", "myGames"}) {
    xs.push_back(ViewNode(fmt::format("offers/hub/bar/slide/{}", button)).Position().x - middle.x);
  }
  // With half the height as 1, half the width is 1080 / 1920 = 0.5625. The first button stands
  // 0.09 in from the left edge, and the others follow at steps of 0.18.
  EXPECT_NEAR(xs[0], -0.4725f, 1e-3f);
  EXPECT_NEAR(xs[1], -0.2925f, 1e-3f);
  EXPECT_NEAR(xs[2], -0.1125f, 1e-3f);
  EXPECT_NEAR(ViewNode("offers/hub/bar/slide").Position().y - middle.y, -1, 1e-3f);
}

}  // namespace
