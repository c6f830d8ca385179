/*
 * Follows the bar of the offers through its ways in and out: shown, left for a page, hidden and
 * reset. The tests tap its buttons, step past the slide and then compare what is on screen with
 * the words the game's callbacks left in told. There "before" means that the game is held and
 * "after" that it has been given back.
 */
#include "service/offers/hub.h"
#include "tests/service/offers/offers_fixture.h"

using namespace Wubo::SDK::UI;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Bar = OffersTest;

TEST_F(Bar, WithoutAServerItSlidesInOverTheRunningGameAndOpensTheSettingsThroughTheGate) {
  StartService();
  ShowBar();
  EXPECT_TRUE(GameOffer::IViewGoMain::mi_this->isShowingPanel());
  EXPECT_TRUE(IsShown("offers/hub/bar/slide/settings"));
  EXPECT_FALSE(IsShown("offers/hub/bar/slide/featured"));
  EXPECT_FALSE(IsShown("offers/background"));
  EXPECT_THAT(told, IsEmpty());
  // The bar alone does not hold the game: no callback has come, and a touch beside it still gets
  // through.
  EXPECT_TRUE(ReachesGame({640, 300}));

  Tap("offers/hub/bar/slide/settings");
  StepSeconds(kSlideSeconds);
  EXPECT_FALSE(IsShown("offers/hub/bar"));
  // The bar is out and the game held before the gate is answered; the settings open only once it
  // is passed.
  EXPECT_THAT(told, ElementsAre("before"));
  PassGate();
  StepSeconds(1);
  EXPECT_TRUE(IsShown("settings"));

  TapView(ViewNode("settings/right/play"));
  StepSeconds(2);
  EXPECT_THAT(told, ElementsAre("before", "settings", "after"));
  EXPECT_TRUE(IsShown("offers/hub/bar"));
  EXPECT_TRUE(GameOffer::IViewGoMain::mi_this->isShowingPanel());
}

TEST_F(Bar, AFailedGateBringsTheBarBackAndTheGameWithIt) {
  StartService();
  ShowBar();
  Tap("offers/hub/bar/slide/settings");
  StepSeconds(kSlideSeconds);
  CloseGate();
  StepSeconds(kSlideSeconds);
  // The game is given back without "settings", as that page never opened.
  EXPECT_THAT(told, ElementsAre("before", "after"));
  EXPECT_FALSE(IsShown("settings"));
  EXPECT_TRUE(GameOffer::IViewGoMain::mi_this->isShowingPanel());
}

TEST_F(Bar, AFeaturedPageAskedForWithoutItsGameHoldsTheGameThenGivesItAndTheBarBack) {
  StartService();
  ShowBar();
  // Its button is hidden while there is no featured game, so only a call can ask for the page.
  GameOffer::IViewGoMain::mi_this->SetPage(EButton::_GAME_OFFER_SPECIAL_OFFER);
  StepSeconds(2 * kSlideSeconds);
  EXPECT_FALSE(IsShown("offers/featured"));
  EXPECT_THAT(told, ElementsAre("before", "after"));
  EXPECT_TRUE(GameOffer::IViewGoMain::mi_this->isShowingPanel());
  Tap("offers/hub/bar/slide/category");
  StepSeconds(kSlideSeconds);
  EXPECT_TRUE(IsShown("offers/category"));
  // The failed request leaves nothing behind, so the next page holds the game anew.
  EXPECT_THAT(told, ElementsAre("before", "after", "before"));
}

TEST_F(Bar, HidingSlidesItOutBeforeItAnswersAndCallsNoneOfTheGamesCallbacks) {
  StartService();
  ShowBar();
  Ads().GameOfferHide(Note("closed"));
  EXPECT_THAT(told, IsEmpty());
  StepSeconds(kSlideSeconds);
  EXPECT_THAT(told, ElementsAre("closed"));
  EXPECT_FALSE(IsShown("offers/hub"));
}

TEST_F(Bar, LeavingWhileTheGateIsUpClosesItAndGivesTheGameItsTouchBack) {
  StartService();
  ShowBar();
  Tap("offers/hub/bar/slide/settings");
  StepSeconds(kSlideSeconds);
  ASSERT_TRUE(IsGateOpen());
  Ads().GameOfferHide(Note("closed"));
  StepSeconds(1);
  EXPECT_FALSE(IsGateOpen());
  EXPECT_FALSE(IsShown("settings"));
  EXPECT_FALSE(IsShown("offers/hub"));
  // The game is given back before the hide answers.
  EXPECT_THAT(told, ElementsAre("before", "after", "closed"));
  EXPECT_TRUE(ReachesGame({640, 300}));
}

TEST_F(Bar, AResetClosesItAtOnceAndItComesBackWithTheNextShow) {
  StartService();
  ShowBar();
  IWuboViews::mi_this->CloseEarly();
  StepFrames();
  EXPECT_FALSE(IsShown("offers"));
  // Unlike a hide, a reset does not slide and tells the game nothing.
  EXPECT_THAT(told, IsEmpty());
  ShowBar();
  EXPECT_TRUE(GameOffer::IViewGoMain::mi_this->isShowingPanel());
}

}  // namespace
