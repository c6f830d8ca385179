#include "service/offers/hub.h"
#include "service/views/kit/db_texture.h"
#include "tests/service/offers/offers_fixture.h"
#include "tests/support/real_time.h"

using namespace Wubo::SDK::UI;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

// The time the featured page takes to grow to its full size once it has stopped waiting for its
// picture.
constexpr float kGrowSeconds = 0.6f;
const char kCategory[] = "offers/hub/bar/slide/category";
const char kMyGames[] = "offers/hub/bar/slide/myGames";
const char kFeatured[] = "offers/hub/bar/slide/featured";

/// Two games in one row of icons: their wide screenshots are asked for only by the detail and the featured
/// page, so a test can hold those back while all else answers.
constexpr char kTwoGames[] = R"({"G": {"RD": "https://example.org/"},
  "L": [{"cat": 1, "r": 6, "appid": [7, 8]}],
  "Q": [{"A": 3, "R": [
    {"Y": "7_a", "C": "details?id=a.seven", "iV": "seven.mp4", "T": "Seven", "iC1": 1, "iC2": 2, "iC3": 3,
     "iS": {"S": "seven_s.png", "H": "seven_h.png"}},
    {"Y": "8_a", "C": "details?id=a.eight", "T": "Eight", "iS": {"S": "eight_s.png", "H": "eight_h.png"}}]}]})";

// Gives the renderer's own sprite and no copy, so it must be asked for again after frames have
// passed and not kept beyond its node.
const Sprite& SpriteOf(std::string_view path) {
  return ViewNode(path).GetComponent<SpriteRenderer>()->sprite;
}

// Tiles follow the order of the category's games: with kTwoGames, 0 is game 7 and 1 is game 8.
Node& Tile(int index) {
  return *ViewNode("offers/category/list/content/row_0/strip/scrolling").Children().at(index);
}

class Mends : public OffersTest {
 protected:
  // The exception is a path that gets the answer in otherwise, while all others are served as
  // usual.
  void Start(const char* reply, const std::string& exception = "", const StandIn::Reply& otherwise = {}) {
    StartWith(reply, exception, otherwise);
    ShowBar();
  }
  /// The video player hides a video that it cannot play within a frame, so each frame counts.
  static bool IsVideoEverShownWithin(float seconds) {
    bool isShown = false;
    // Four seconds, for example, are looked at in 240 single frames, and one sighting is enough.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      StepOnline(1.0f / 60);
      isShown |= IsShown("video");
    }
    return isShown;
  }
  void Open(const char* button) {
    Tap(button);
    StepSeconds(kSlideSeconds);
  }
};

TEST_F(Mends, WithoutItsGameTheFeaturedButtonStaysHidden) {
  // The category names game 99, but the only rule is for game 7, so there is nothing to feature.
  Start(R"({"L": [{"cat": 1, "r": 1, "appid": [99]}], "Q": [{"A": 3, "R": [{"Y": "7_a"}]}]})");
  TakeWarnings();
  EXPECT_FALSE(IsShown(kFeatured));
  EXPECT_TRUE(IsShown(kCategory));
}

TEST_F(Mends, TheFeaturedPageWaitsForItsPictureOnlyAWhile) {
  Start(kTwoGames, "/images/seven_h.png", {.body = Png(), .fault = StandIn::Fault::Stall});
  ASSERT_TRUE(IsShown(kFeatured));
  Open(kFeatured);
  StepSeconds(1);
  EXPECT_FALSE(IsShown("offers/featured"));
  // The game is held as soon as the page is asked for, although nothing can be seen yet.
  EXPECT_THAT(told, ElementsAre("before"));
  // That makes 3.5 seconds of waiting in all and then the growing, after which the page opens
  // without its picture.
  StepSeconds(2.5f + kGrowSeconds);
  EXPECT_TRUE(IsShown("offers/featured/panel/install"));
  // The wide present from the resources takes the place of the missing screenshot.
  EXPECT_EQ(SpriteOf("offers/featured/panel/screen").PixelSize(),
            dbTexture::mmr_dbTextureResource().front().mr_888_500.PixelSize());
}

TEST_F(Mends, APictureThatComesAfterAHideOpensNothing) {
  Start(kTwoGames, "/images/seven_h.png", {.body = Png(), .fault = StandIn::Fault::Stall});
  Open(kFeatured);
  StepSeconds(0.5f);
  Ads().GameOfferHide(Note("closed"));
  WaitInRealTime([this] { return !servers.Requests("seven_h").empty(); });
  servers.Release();
  // With the half second before the hide this goes past the 3.5 seconds of waiting, so neither the
  // late picture nor the end of the wait may open the page.
  EXPECT_FALSE(IsVideoEverShownWithin(4));
  EXPECT_FALSE(IsShown("offers/featured"));
  EXPECT_THAT(told, ElementsAre("before", "after", "closed"));
}

TEST_F(Mends, ADetailThatHasClosedStartsNoVideoWhenItsPictureComesLate) {
  Start(kTwoGames, "/images/seven_h.png", {.body = Png(), .fault = StandIn::Fault::Stall});
  Open(kCategory);
  TapView(Tile(0));
  EXPECT_TRUE(IsShown("offers/category/detail"));
  Tap("offers/category/close");
  WaitInRealTime([this] { return !servers.Requests("seven_h").empty(); });
  servers.Release();
  EXPECT_FALSE(IsVideoEverShownWithin(2));
  // The close button leaves only the detail and goes back to the list; the page itself stays open.
  EXPECT_TRUE(IsShown("offers/category/list"));
}

TEST_F(Mends, ClosingThePageClosesItsDetailAndItsVideo) {
  Start(kTwoGames);
  Open(kCategory);
  TapView(Tile(0));
  // Lets the detail get its picture and go on to the video, so that the hide meets both.
  StepOnline(0.5f);
  Ads().GameOfferHide({});
  StepOnline(1);
  EXPECT_FALSE(IsShown("offers/category"));
  EXPECT_FALSE(IsShown("video"));
  ShowBar();
  Open(kCategory);
  // The page starts over with its list and does not remember the detail it was closed with.
  EXPECT_TRUE(IsShown("offers/category/list"));
  EXPECT_FALSE(IsShown("offers/category/detail"));
}

TEST_F(Mends, AGameWithoutPictureOrVideoShowsThePresentAndNotTheGameBefore) {
  Start(kTwoGames, "/images/eight_h.png", {.status = 404});
  Open(kCategory);
  TapView(Tile(0));
  StepOnline(1);
  // 8 by 8 is the size of the served picture, which tells it from the present.
  EXPECT_EQ(SpriteOf("offers/category/detail/screen").PixelSize(), Vec2(8, 8));
  Tap("offers/category/close");
  TapView(Tile(1));
  StepOnline(1);
  EXPECT_TRUE(IsShown("offers/category/detail/screen"));
  // Both games use the same detail, so the picture of game 7 has to be replaced even though game 8
  // brings none.
  EXPECT_EQ(SpriteOf("offers/category/detail/screen").PixelSize(),
            dbTexture::mmr_dbTextureResource().front().mr_888_500.PixelSize());
  TakeWarnings();
}

TEST_F(Mends, AnInstalledGamesPictureThatComesAfterALaterListIsStillDrawn) {
  Start(kTwoGames, "/images/seven_h.png", {.body = Png(), .fault = StandIn::Fault::Stall});
  const auto& scenario = *Wubo::SDK::Ads::ScenarioGameOffer::mc_this;
  // Each list of rules that comes appends its installed games to the strip.
  GameOffer::IViewGoMyGames::mi_this->SetMyGames({scenario.GetRule(7)});
  GameOffer::IViewGoMyGames::mi_this->SetMyGames({scenario.GetRule(8)});
  // Stepping online would wait for the stalled picture.
  WaitInRealTime([] {
    // Nothing else moves the frames during this wait, so the condition steps one at each look.
    StepFrames();
    return SpriteOf("offers/myGames/strip/content/8").PixelSize() == Vec2(8, 8);
  });
  EXPECT_NE(SpriteOf("offers/myGames/strip/content/7").PixelSize(), Vec2(8, 8));
  // Picture 7 may not have been asked for yet, and a release lets go only the requests that are stalling.
  WaitInRealTime([this] { return !servers.Requests("seven_h").empty(); });
  servers.Release();
  // Waits until the picture is in the cache; the frame after that lets the strip draw it.
  StepOnlineUntil([] { return static_cast<bool>(dbTexture::mi_this->LoadLocal("seven_h.png")); }, 10);
  StepFrames();
  EXPECT_EQ(SpriteOf("offers/myGames/strip/content/7").PixelSize(), Vec2(8, 8));
}

/// What a page draws, by path below it.
std::vector<std::string> Drawn(std::string_view page) {
  const Node& root = ViewNode(page);
  std::vector<std::string> drawn;
  const auto add = [&](const Component& what) {
    // Only what can be seen counts, and the page's own path and the slash after it are cut off:
    // "offers/category/close/cross" becomes "close/cross". A node that draws both a sprite and a
    // text is listed twice.
    if (what.GetNode().IsActiveInHierarchy())
      drawn.push_back(what.GetNode().Path().substr(root.Path().size() + 1));
  };
  for (const auto& sprite : root.GetComponentsInChildren<SpriteRenderer>()) {
    if (sprite->sprite) add(*sprite);
  }
  for (const auto& text : root.GetComponentsInChildren<TextRenderer>()) {
    if (!text->text.empty()) add(*text);
  }
  return drawn;
}

TEST_F(Mends, AnEmptyCatalogueLeavesPagesWithNothingButTheirClose) {
  Start(R"({"L": [], "Q": []})");
  EXPECT_FALSE(IsShown(kFeatured));
  // Beside the close and the pattern behind, the my-games page keeps only the title of the suggestions.
  const std::vector<std::string> category = {"close", "close/cross", "pattern"};
  std::vector<std::string> myGames = category;
  myGames.emplace_back("likes/title");
  for (const auto& [button, page, close, drawn] :
       {std::tuple{kCategory, "offers/category", "offers/category/close", category},
        std::tuple{kMyGames, "offers/myGames", "offers/myGames/close", myGames}}) {
    Open(button);
    // Sprites are gathered before texts, so the order says nothing about the page.
    EXPECT_THAT(Drawn(page), UnorderedElementsAreArray(drawn)) << page;
    Tap(close);
    StepSeconds(kSlideSeconds);
    EXPECT_FALSE(IsShown(page));
  }
  // Each empty page still holds the game and gives it back, once for either button.
  EXPECT_THAT(told, ElementsAre("before", "after", "before", "after"));
}

/// With no category list, and with one whose only category is the featured game's, which is passed over.
class NoNewGame : public Mends, public testing::WithParamInterface<const char*> {};

TEST_P(NoNewGame, LeavesEverySuggestionHiddenUnderItsTitle) {
  Start(GetParam());
  Open(kMyGames);
  EXPECT_TRUE(IsShown("offers/myGames/likes/title"));
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_FALSE(IsShown(fmt::format("offers/myGames/likes/slot{}", slot)));
}

INSTANTIATE_TEST_SUITE_P(Mends, NoNewGame, testing::Values(R"({"L": [], "Q": []})", kTwoGames));

TEST_F(Mends, MissingPicturesLeaveThePresentsInPlace) {
  StartOnline();
  servers.Answer("/images/", {.status = 404});
  TakeWarnings();
  ShowBar();
  Open(kMyGames);
  EXPECT_EQ(ViewNode("offers/myGames/likes/title").GetComponent<TextRenderer>()->text,
            "---You might also like---");
  Tap("offers/myGames/close");
  StepSeconds(kSlideSeconds);
  Open(kFeatured);
  // A refused picture ends the wait at once, so only the growing is left; a stalled one would take
  // 3.5 seconds more.
  StepOnline(kGrowSeconds);
  EXPECT_TRUE(IsShown("offers/featured/panel/install"));
}

TEST_F(Mends, AServersAddressThatIsNoWebPageIsNotOpened) {
  // The address uses the file scheme where a web page is expected. The game also has no wide
  // screenshot, so the test steps through the whole wait before it taps install.
  Start(R"({"G": {"RD": "file:///home/"}, "L": [{"cat": 1, "r": 6, "appid": [7]}],
            "Q": [{"A": 3, "R": [{"Y": "7_a", "C": "details?id=a.seven", "iS": {"S": "s.png"}}]}]})");
  Open(kFeatured);
  StepOnline(3.5f + kGrowSeconds);
  Tap("offers/featured/panel/install");
  PassGate();
  // Passing the gate is not enough: the address is checked after it, and the refusal leaves a
  // warning.
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Refused to open")));
}

/// Each way of being open when the layer is reset.
class ResetOn : public Mends, public testing::WithParamInterface<int> {};

TEST_P(ResetOn, AnyPageClosesAtOnceAndOpensAgainAfterwards) {
  StartOnline();
  ShowBar();
  // The test's parameter picks one entry: the bar alone, a page, something opened from a page, or
  // the settings' gate.
  const std::vector<std::function<void()>> opening = {
      [] {},
      [this] { Open(kCategory); },
      [this] {
        Open(kCategory);
        TapView(Tile(0));
      },
      [this] { Open(kMyGames); },
      [this] {
        Open(kMyGames);
        Tap("offers/myGames/likes/slot0");
      },
      [this] { Open(kFeatured); },
      [this] {
        // Half the time catches the page while it is still growing.
        Open(kFeatured);
        StepOnline(kGrowSeconds / 2);
      },
      [this] { Open("offers/hub/bar/slide/settings"); },
  };
  opening.at(GetParam())();
  IWuboViews::mi_this->CloseEarly();
  // Gives a slide, a picture or a video that survived the reset the time to show itself.
  StepOnline(1);
  for (const char* page : {"offers", "gate", "settings", "video"}) EXPECT_FALSE(IsShown(page)) << page;
  // Most ways of opening have already told "before", so the list is emptied to leave only what the
  // new opening tells.
  told.clear();
  ShowBar();
  Open(kCategory);
  EXPECT_TRUE(IsShown("offers/category/list"));
  EXPECT_THAT(told, ElementsAre("before"));
}

// The end of the range is left out, so 0 to 7 cover the eight entries. Another way of opening
// needs a higher end, or it is never run.
INSTANTIATE_TEST_SUITE_P(Pages, ResetOn, testing::Range(0, 8));

}  // namespace
