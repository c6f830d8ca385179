/*
 * Tests the scrolling list with a horizontal strip nested in its second entry. The fixture builds
 * both from square tiles, and simulated drags and taps then show which of the two moves, which
 * tile receives a tap, and how a pull past an end or a flick comes to rest. Places are in world
 * units from the camera's centre. The list's window is one unit high, so its content rests between
 * 0.5 at the start and 2.8 at the end.
 */
#include "service/views/kit/scroll.h"

#include "engine/platform/input.h"
#include "service/views/kit/updater.h"
#include "service/views/kit/wubo_views.h"
#include "tests/support/parents.h"
#include "tests/support/service.h"
#include "tests/support/world.h"

using namespace Wubo::SDK::UI;

namespace {

constexpr float kSide = 0.3f;

/// A square entry that counts its taps.
class Tile : public Component, public IScrollRowOrItem, public IScrollItemCliker {
 public:
  Node& trans() const override { return GetNode(); }
  float height() const override { return kSide; }
  float width() const override { return kSide; }
  void CreateSprite() override {}
  void SetLanguage() override {}
  void SetStatusCollider(bool status) override { collider->SetEnabled(status); }
  void Click() override { ++taps; }

  Ref<BoxCollider2D> collider;
  int taps = 0;
};

/// A list of ten entries, one unit high, whose second entry holds a strip of ten more.
class Scrolling : public testing::Test {
 protected:
  Scrolling() {
    StartService();
    list = MakeList(ViewNode("."), true, {});
    strip = MakeList(list->items()[1]->trans(), false, list);
    // Only the outer list is registered for updates. The strip was given the list as the one
    // around it and must move through that link.
    Updater::mi_this->SetView({list, &AScroll::UpdaterLocal});
  }

  static Ref<ScrollMain> MakeList(Node& parent, bool isVertical, Ref<AScroll> around) {
    const auto node = Node::Create("list", &parent);
    node->SetLocalZ(-2);
    node->AddComponent<BoxCollider2D>();
    const auto made = node->AddComponent<ScrollMain>();
    made->SetParams(*Node::Create("scrolling", node));
    made->set_isVertical(isVertical);
    made->set_marginAtStart(0.05f);
    made->set_paddingBetweenItems(0.02f);
    made->set_marginAtEnd(0.07f);
    made->Init({}, true, around);
    made->transScrolling().SetLocalZ(-0.1f);
    for (int i = 0; i < 10; ++i) {
      const auto tile = Node::Create("tile")->AddComponent<Tile>();
      tile->collider = tile->GetNode().AddComponent<BoxCollider2D>();
      tile->collider->size = {kSide, kSide};
      tile->SetStatusCollider(false);
      made->AddItem(tile);
    }
    made->ApplyPosition();
    // The window is one unit wide, and 1 high for the list or 0.3 for the strip. Content is 0.05 +
    // 10 x 0.3 + 9 x 0.02 + 0.07 = 3.3 long, which leaves 3.3 - 1 = 2.3 to scroll.
    made->SetParams({}, {1, isVertical ? 1 : kSide});
    return made;
  }

  static Vec2 PixelOf(Vec2 place) {
    const auto& camera = WuboViews::mi_this->camera();
    return camera.WorldToScreen(camera.Position() + place);
  }

  /// Without a rest before it lifts, the finger flicks.
  static void Drag(Vec2 from, Vec2 by, int restFrames = 1) {
    constexpr int kFrames = 6;
    Input::Press(0, PixelOf(from));
    for (int frame = 1; frame <= kFrames; ++frame) {
      StepFrames();
      Input::Move(0, PixelOf(from + by * static_cast<float>(frame) / kFrames));
    }
    // One frame takes in the last move; with restFrames above 0 the finger then stands still
    // before it lifts.
    StepFrames(1 + restFrames);
    Input::Release(0, PixelOf(from + by));
    StepFrames();
  }

  static Vec2 PlaceOf(const Ref<ScrollMain>& scroll) { return scroll->transScrolling().LocalPosition(); }
  static int TapsOn(const Ref<ScrollMain>& scroll, int index) {
    return scroll->items()[index].As<Tile>()->taps;
  }

  Ref<ScrollMain> list;
  Ref<ScrollMain> strip;
};

TEST_F(Scrolling, EntriesLineUpFromTheMargin) {
  // The first centre is margin plus half a side, 0.05 + 0.15 = 0.2. Each further entry adds 0.3 +
  // 0.02, so the third is at 0.2 + 0.64 = 0.84, downwards.
  EXPECT_THAT(list->items()[0]->trans().LocalPosition(), IsAt(0, -0.2));
  EXPECT_THAT(list->items()[2]->trans().LocalPosition(), IsAt(0, -0.84));
  EXPECT_THAT(strip->items()[1]->trans().LocalPosition(), IsAt(0.52, 0));
}

TEST_F(Scrolling, TheFingersDirectionPicksTheListOrTheStrip) {
  Drag({0.3f, 0}, {-0.4f, 0});
  EXPECT_THAT(PlaceOf(strip), IsAt(-0.9, 0));
  EXPECT_THAT(PlaceOf(list), IsAt(0, 0.5));

  // On an exact diagonal the list wins: it moves by 0.12 to 0.62, and the strip keeps the -0.9
  // from the first drag.
  Drag({0, 0}, {-0.12f, 0.12f});
  EXPECT_THAT(PlaceOf(strip), IsAt(-0.9, 0));
  EXPECT_THAT(PlaceOf(list), IsAt(0, 0.62));
}

TEST_F(Scrolling, ATapReachesTheInnermostEntryAndADragDoesNot) {
  TapPixel(PixelOf({0, 0.3f}));
  // The middle of the screen lies on the list's second entry and on the strip's second tile, and
  // the tap counts for the tile alone.
  TapPixel(PixelOf({0, 0}));
  // Even 0.05 units of movement make a drag, so the first entry keeps its single tap.
  Drag({0, 0.3f}, {0, 0.05f});
  EXPECT_EQ(TapsOn(list, 0), 1);
  EXPECT_EQ(TapsOn(list, 1), 0);
  EXPECT_EQ(TapsOn(strip, 1), 1);
}

TEST_F(Scrolling, PulledPastAnEndItSpringsBack) {
  Drag({0, 0.3f}, {0, -0.4f}, 0);
  // The content follows the finger past the end, 0.5 - 0.4 = 0.1, and is back at 0.5 after 0.32
  // seconds.
  EXPECT_THAT(PlaceOf(list), IsAt(0, 0.1));
  StepSeconds(0.32f);
  EXPECT_THAT(PlaceOf(list), IsAt(0, 0.5));

  Drag({0, -0.45f}, {0, 3}, 0);
  StepSeconds(1);
  EXPECT_THAT(PlaceOf(list), IsAt(0, 2.8));
}

TEST_F(Scrolling, AFlickGlidesOnAndStopsAtAnEnd) {
  Drag({0, -0.3f}, {0, 0.3f}, 0);
  StepSeconds(0.85f);
  const float rest = PlaceOf(list).y;
  // The finger itself moves the content to 0.5 + 0.3 = 0.8; anything beyond that is glide.
  EXPECT_GT(rest, 1.1f);
  StepSeconds(0.5f);
  EXPECT_EQ(PlaceOf(list).y, rest);

  Drag({0, 0.3f}, {0, -0.5f}, 0);
  StepSeconds(0.85f);
  EXPECT_THAT(PlaceOf(list), IsAt(0, 0.5));
}

}  // namespace
