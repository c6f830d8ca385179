#include <atomic>
#include <chrono>
#include <thread>

#include "engine/render/bitmap.h"
#include "service/facade/preloader.h"
#include "service/offers/category.h"
#include "service/offers/hub.h"
#include "service/offers/my_games.h"
#include "service/views/kit/db_texture.h"
#include "tests/service/offers/offers_fixture.h"
#include "tests/support/fake_programs.h"
#include "tests/support/real_time.h"

using namespace Wubo::SDK::UI;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr float kGrowSeconds = 0.6f;

using Pages = OffersTest;

const char kCategory[] = "offers/hub/bar/slide/category";
const char kMyGames[] = "offers/hub/bar/slide/myGames";
const char kFeatured[] = "offers/hub/bar/slide/featured";

// The index counts the strip's children from 0 and is not the app id that names a tile: Tile(1, 2)
// is the third tile of row_1, whatever game it holds.
Node& Tile(int row, int index) {
  return *ViewNode(fmt::format("offers/category/list/content/row_{}/strip/scrolling", row))
              .Children()
              .at(index);
}

const Sprite& SpriteOf(std::string_view path) {
  return ViewNode(path).GetComponent<SpriteRenderer>()->sprite;
}

TEST_F(Pages, EachOpensScrollsAndClosesByTouchAndOnlyAFullPageHoldsTheGame) {
  StartOnline();
  ShowBar();
  // The bar by itself does not hold the game; the first "before" comes when a page opens.
  EXPECT_THAT(told, IsEmpty());

  Tap(kCategory);
  StepSeconds(kSlideSeconds);
  EXPECT_TRUE(IsShown("offers/category/list"));
  EXPECT_TRUE(IsShown("offers/background"));
  EXPECT_THAT(told, ElementsAre("before"));
  EXPECT_FALSE(ReachesGame({640, 700}));
  const Vec2 listAt = ContentAt("offers/category/list/content");
  Drag({640, 200}, {0, 300});
  EXPECT_GT(ContentAt("offers/category/list/content").y, listAt.y);
  // Lets the pulled list come to rest, because the strip inside it is next found by its place on
  // the screen.
  StepSeconds(1);
  const Vec2 rowAt = ContentAt("offers/category/list/content/row_1/strip/scrolling");
  Drag(PixelOf("offers/category/list/content/row_1/strip") + Vec2{300, 0}, {-400, 0});
  EXPECT_LT(ContentAt("offers/category/list/content/row_1/strip/scrolling").x, rowAt.x);
  StepSeconds(1);
  Tap("offers/category/close");
  StepSeconds(kSlideSeconds);
  EXPECT_FALSE(IsShown("offers/category"));
  EXPECT_THAT(told, ElementsAre("before", "after"));
  // Closing a page leads back to the bar, which the next tap needs.
  EXPECT_TRUE(GameOffer::IViewGoMain::mi_this->isShowingPanel());

  Tap(kMyGames);
  StepSeconds(kSlideSeconds);
  EXPECT_TRUE(IsShown("offers/myGames"));
  const auto& games = ViewNode("offers/myGames/strip/content").Children();
  // Ends the test on a wrong count, since the next lines index into the strip.
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0]->Name(), "101");
  EXPECT_EQ(games[1]->Name(), "104");
  const Vec2 stripAt = ContentAt("offers/myGames/strip/content");
  Drag(PixelOf("offers/myGames/strip"), {0, -250});
  EXPECT_NE(ContentAt("offers/myGames/strip/content").y, stripAt.y);
  StepSeconds(1);
  Tap("offers/myGames/close");
  StepSeconds(kSlideSeconds);
  EXPECT_THAT(told, ElementsAre("before", "after", "before", "after"));

  Tap(kFeatured);
  StepOnline(kSlideSeconds + kGrowSeconds);
  EXPECT_TRUE(IsShown("offers/featured/panel/install"));
  // Unlike the category page, the featured panel brings up no background, yet the game is still
  // told. Its button in the bar loses its colour (saturation 0) while the panel is up and regains
  // it on closing.
  EXPECT_FALSE(IsShown("offers/background"));
  EXPECT_EQ(told.back(), "before");
  EXPECT_EQ(ViewNode(kFeatured).GetComponent<SpriteRenderer>()->material.saturation, 0);
  Tap("offers/featured/panel/close");
  StepSeconds(kGrowSeconds);
  EXPECT_FALSE(IsShown("offers/featured"));
  EXPECT_EQ(told.back(), "after");
  EXPECT_EQ(ViewNode(kFeatured).GetComponent<SpriteRenderer>()->material.saturation, 1);
  EXPECT_TRUE(ReachesGame({640, 300}));
}

TEST_F(Pages, APictureThatLandsInTheMiddleOfATapLeavesTheTapItsButton) {
  DataFolder::Set(data.Path());
  ServeSamples(servers);
  // Set after the samples, so that this one picture stalls and the duck's tile is still without it
  // when the strip opens.
  servers.Answer("/images/duck_888x500.png", {.body = Png(), .fault = StandIn::Fault::Stall});
  UseServers(servers);
  // Stepping online would wait for the stalled picture.
  bool isUp = false;
  Wubo::WuboPreloader::IsWubo([&isUp] { isUp = true; }, "");
  // Waits for two things: the service is up, and the duck's picture has been asked for. Without
  // the second, the strip could open before the stalled download had begun.
  WaitInRealTime([&] {
    StepFrames();
    return isUp && !servers.Requests("duck_888x500").empty();
  });
  ShowBar();
  Tap(kMyGames);
  StepSeconds(kSlideSeconds);
  const auto tileArt = [] { return SpriteOf("offers/myGames/strip/content/101").Art(); };
  // The art shown while the picture is missing; the wait below ends when the tile's art differs
  // from it.
  const auto waiting = tileArt();
  // Taken before the layout changes, so that press and release fall on the same pixel, as with a
  // finger that keeps still.
  const Vec2 close = PixelOf("offers/myGames/close");
  Input::Press(0, close);
  StepFrames();
  // The last picture of the strip lays it out anew under the finger.
  servers.Release();
  StepOnlineUntil([&] { return tileArt() != waiting; }, 10);
  Input::Release(0, close);
  StepFrames();
  StepSeconds(0.25f + kSlideSeconds);
  EXPECT_FALSE(IsShown("offers/myGames"));
  EXPECT_THAT(told, ElementsAre("before", "after"));
}

TEST_F(Pages, TheFeaturedTrailerComesFromTheVideoServerAndTakesTheScreenshotsPlace) {
  StartOnline();
  ShowBar();
  Tap(kFeatured);
  StepOnline(kSlideSeconds + kGrowSeconds);
  // The video is decoded beside the game, in real time.
  for (int turn = 0; turn < 300 && !IsShown("offers/featured/panel/video"); ++turn) {
    // Game time and real time advance together: 300 turns give the decoder at least 3 seconds of
    // real time (300 x 10 ms) and 5 of game time. After that the loop gives up and the checks
    // below fail.
    StepOnline(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(IsShown("offers/featured/panel/video"));
  EXPECT_FALSE(IsShown("offers/featured/panel/screen"));
  EXPECT_EQ(servers.Requests("/videos/rocket.mp4").size(), 1u);
}

TEST_F(Pages, TilesLoadOneAfterAnotherAndAreKept) {
  DataFolder::Set(data.Path());
  constexpr char kReply[] = R"({"L": [{"cat": 1, "r": 3, "appid": [1, 2, 3]}],
    "Q": [{"A": 3, "R": [{"Y": "1_a", "C": "details?id=a.one", "iS": {"V": "one.png"}},
                         {"Y": "2_a", "C": "details?id=a.two", "iS": {"V": "two.png"}},
                         {"Y": "3_a", "C": "details?id=a.three", "iS": {"V": "three.png"}}]}]})";
  for (const char* path : {"/api/init", "/stat/init/"}) servers.Answer(path, {kReply});
  // Each picture takes a while, so that downloads side by side would meet.
  const auto inFlight = std::make_shared<std::atomic<int>>(0);
  // Shared ownership, because the handler is held by servers, a fixture member that outlives this
  // test's local variables.
  const auto mostInFlight = std::make_shared<std::atomic<int>>(0);
  servers.AnswerWith("/images/", [inFlight, mostInFlight, png = Png()](const StandIn::Request&) {
    const int now = ++*inFlight;
    // Raises the recorded peak without a lock: a failed exchange reloads most, and the loop ends
    // once the stored peak is at least now. Two overlapping requests would make now 2, store 2 and
    // fail the check for 1 below.
    for (int most = *mostInFlight; now > most && !mostInFlight->compare_exchange_weak(most, now);) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    --*inFlight;
    return StandIn::Reply{.body = png};
  });
  UseServers(servers);
  StartService();
  // The last picture in order. When it is kept, the two before it must be kept as well, which is
  // checked further down.
  StepOnlineUntil([] { return static_cast<bool>(dbTexture::mi_this->LoadLocal("three.png")); });
  EXPECT_THAT(Pictures(), ElementsAre("/images/one.png", "/images/two.png", "/images/three.png"));
  EXPECT_EQ(*mostInFlight, 1);
  for (const char* name : {"one.png", "two.png"}) EXPECT_TRUE(dbTexture::mi_this->LoadLocal(name)) << name;
  // Png() draws 8 x 8 pixels, so this size tells the downloaded picture from other art.
  EXPECT_EQ(SpriteOf("offers/category/list/content/row_0/strip/scrolling/2").PixelSize(), Vec2(8, 8));
}

TEST_F(Pages, KeptPicturesAreShownAtOnceAndNotFetchedAgain) {
  DataFolder::Set(data.Path());
  for (const char* game : {"duck", "rocket", "bee", "cupcake", "train", "whale"}) {
    // Written before the service starts, under the names by which the pictures would otherwise be
    // fetched.
    DataFolder::Write(fmt::format("{}_888x500.png", game), Png());
  }
  StartOnline();
  // Gives a needless request time to reach the server before the requests are searched. Other
  // pictures may still be fetched; only these names must be absent.
  StepOnline(1);
  for (const auto& path : Pictures()) EXPECT_THAT(path, Not(testing::HasSubstr("_888x500")));
  EXPECT_EQ(SpriteOf("offers/category/list/content/row_0/strip/scrolling/102").PixelSize(), Vec2(8, 8));
}

TEST_F(Pages, WaysOutPassTheGateFirstAndReportTheirClicks) {
  const TemporaryFolder shared;
  // Gives the duck a desktop entry whose Exec names the fake program, so that playing it shows up
  // as a run of duckpond.
  shared.Write("applications/org.example.duck.desktop",
               "[Desktop Entry]\nType=Application\nExec=duckpond %U\n");
  const ScopedEnvironment dataDirs{"XDG_DATA_DIRS", shared.Path()};
  const FakePrograms programs;
  programs.Add("duckpond");
  Wubo::BuildConfig::Current().googlePlaySite = "https://play.example";
  StartOnline();
  ShowBar();

  Tap(kCategory);
  StepSeconds(kSlideSeconds);
  TapView(Tile(0, 0));
  EXPECT_TRUE(IsShown("offers/category/detail"));
  EXPECT_EQ(ViewNode("offers/category/detail/install").GetComponentInChildren<TextRenderer>()->text,
            "Install");
  // The gate is closed the first time and passed the second. The single address in opened shows
  // that the closed gate led nowhere.
  Tap("offers/category/detail/install");
  EXPECT_TRUE(IsGateOpen());
  CloseGate();
  Tap("offers/category/detail/install");
  PassGate();
  EXPECT_THAT(opened, ElementsAre("https://play.example/store/apps/details?id=org.example.rocket"));
  EXPECT_TRUE(IsShown("offers/category/detail"));
  // Closes the detail and leaves the list, which is then pulled up to bring row_1 within reach.
  Tap("offers/category/close");
  Drag({640, 100}, {0, 500});
  StepSeconds(2);
  TapView(Tile(1, 2));
  EXPECT_EQ(ViewNode("offers/category/detail/install").GetComponentInChildren<TextRenderer>()->text, "Play");
  Tap("offers/category/detail/install");
  PassGate();
  // The run has no arguments: the entry's %U stands for addresses, and none is handed over.
  EXPECT_EQ(programs.TakeRun("duckpond"), "[]");
  // The first tap leaves the detail, the second the category page.
  Tap("offers/category/close");
  Tap("offers/category/close");
  StepSeconds(kSlideSeconds);

  Tap(kMyGames);
  StepSeconds(kSlideSeconds);
  Tap("offers/myGames/likes/slot0");
  PassGate();
  // The expected address is read from the slot's own rule, so the test does not depend on which
  // game is offered there.
  EXPECT_EQ(opened.back(), "https://example.org/" + ViewNode("offers/myGames/likes/slot0")
                                                        .GetComponent<GameOffer::MyGames::LikeGameItem>()
                                                        ->rule()
                                                        ->m_urlClick);
  TapView(*ViewNode("offers/myGames/strip/content").Children().at(0));
  EXPECT_TRUE(IsGateOpen());
  PassGate();
  EXPECT_EQ(programs.TakeRun("duckpond"), "[]");
  Tap("offers/myGames/close");
  StepSeconds(kSlideSeconds);

  Tap(kFeatured);
  StepOnline(kSlideSeconds + kGrowSeconds);
  Tap("offers/featured/panel/install");
  CloseGate();
  Tap("offers/featured/panel/install");
  PassGate();
  EXPECT_EQ(opened.back(), "https://example.org/details?id=org.example.rocket&from=mall");
  EXPECT_TRUE(IsShown("offers/featured/panel"));

  // Reports arrive while frames go on, hence the wait. Five gates are passed in this test but four
  // clicks are expected, and the closed gates add none.
  StepOnlineUntil([this] { return Clicks().size() == 4; }, 30);
  EXPECT_THAT(Clicks(),
              ElementsAre("1 org.example.rocket", "1 org.example.duck", "0 org.example.duck", "3 102_offer"));
}

}  // namespace
