/*
 * Scrolls a short list of entries with simulated fingers and reads the result from the entries'
 * positions. The window is one unit high, so four entries of 0.25 just fill it, and the first one
 * rests at 0.5 - 0.125 = 0.375. Fill builds the entries and hands them to the list, and Drag
 * splits a gesture into a press, two moves and a release, with a frame after each.
 */
#include "game/framework/ui_scroll.h"

#include "engine/content/registry.h"
#include "game/framework/touch/touch_controller.h"
#include "tests/game/framework/animation/stage.h"

/// Counts how often its press was cancelled.
class ScrollEntry : public UIScroll_Item {
 public:
  int cancellations = 0;

 private:
  void onItems_TouchUpManual() override { ++cancellations; }
};

REGISTER_COMPONENT(ScrollEntry, UIScroll_Item);

namespace {

/// A window from -0.5 to 0.5 on both axes, with entries a quarter of a unit high.
class ScrollList : public ::testing::Test {
 protected:
  ScrollList() {
    SpawnCameras();
    Spawn<TouchController>("{TouchController: {_isUseMultitouch: true}, TouchController_ObjectSort: {}}")
        ->Init();
    list->Init();
    list->SetTouchable(true);
  }

  void Fill(int count) {
    entries.clear();
    for (int i = 0; i < count; ++i) {
      entries.push_back(Spawn<ScrollEntry>("{use: framework/area, with: {size: 0.25}, ScrollEntry: {}}"));
    }
    list->SetItems({entries.begin(), entries.end()});
  }

  static void Finger(void (*act)(int, Vec2), Vec2 at, int finger = 0) {
    act(finger, Camera::Main()->WorldToScreen(at));
    StepFrames();
  }

  static void Drag(Vec2 from, Vec2 to) {
    Finger(Input::Press, from);
    Finger(Input::Move, Lerp(from, to, 0.5f));
    Finger(Input::Move, to);
    Finger(Input::Release, to);
  }

  Ref<UIScroll> list = Spawn<UIScroll>("{use: framework/scroll, with: {size: 1, gap: 0, margin: 0}}");
  std::vector<Ref<ScrollEntry>> entries;
};

TEST_F(ScrollList, FollowsTheFingerUpAndDownAsFarAsItsEnds) {
  Fill(6);
  EXPECT_THAT(entries[0]->Position(), IsAt(0, 0.375));
  Drag({0, 0}, {0.3f, 0.2f});
  EXPECT_THAT(entries[0]->Position(), IsAt(0, 0.575));
  // Six entries are 1.5 high, so the list can travel 0.5. This drag of 1.3 stops there, with the
  // last entry at 0.375 - 1.25 + 0.5 = -0.375.
  Drag({0, -0.4f}, {0, 0.9f});
  EXPECT_THAT(entries[5]->Position(), IsAt(0, -0.375));
  Drag({0, 0.4f}, {0, -0.9f});
  EXPECT_THAT(entries[0]->Position(), IsAt(0, 0.375));
}

TEST_F(ScrollList, StandsStillWhenShortLockedUntouchableOrTouchedOutside) {
  const auto moves = [this](Vec2 from = {}) {
    const Vec3 before = entries[0]->Position();
    Drag(from, from + Vec2{0, 0.1f});
    return entries[0]->Position() != before;
  };
  Fill(4);
  EXPECT_FALSE(list->CanScroll());
  EXPECT_FALSE(moves());

  const auto old = entries[0];
  Fill(8);
  EXPECT_TRUE(moves());
  // Setting new items has destroyed the previous entries.
  EXPECT_FALSE(old);
  EXPECT_FALSE(moves({0.6f, 0}));
  list->SetLock(true);
  EXPECT_FALSE(moves());
  list->SetLock(false);
  list->SetTouchable(false);
  EXPECT_FALSE(moves());
}

TEST_F(ScrollList, OnlyARealDragCancelsPressesAndOnlyOnce) {
  Fill(6);
  // The list is already at its top and can't follow, so this long drag cancels nothing. The two
  // short ones after it do not add up either.
  Drag({0, 0}, {0, -0.3f});
  Drag({0, 0}, {0, 0.02f});
  Drag({0, 0}, {0, 0.02f});
  EXPECT_EQ(entries[3]->cancellations, 0);
  Drag({0, 0}, {0, 0.1f});
  EXPECT_EQ(entries[3]->cancellations, 1);
}

TEST_F(ScrollList, FollowsOnlyTheFingerThatCameDownOnIt) {
  Fill(6);
  Finger(Input::Press, {1, 0}, 1);
  Finger(Input::Press, {0, 0}, 2);
  Finger(Input::Press, {0.1f, 0}, 3);
  Finger(Input::Move, {1, 0.4f}, 1);
  Finger(Input::Move, {0, 0.1f}, 2);
  Finger(Input::Move, {0.1f, 0.3f}, 3);
  // Finger 1 came down outside the window and finger 3 after the list already had a finger, so
  // just the 0.1 of finger 2 counts.
  EXPECT_THAT(entries[0]->Position(), IsAt(0, 0.475));
}

TEST_F(ScrollList, EntriesGlideIntoAGapAndAShortListReturnsToTheTop) {
  Fill(6);
  list->Shift({0, 0.1f});
  list->RemoveItems({entries[1]});
  // Right after the removal the entry still stands in its old place, 0.375 - 0.5 + 0.1. It then
  // glides up by one height to 0.225.
  EXPECT_THAT(entries[2]->Position(), IsAt(0, -0.025));
  StepSeconds(0.25f);
  EXPECT_THAT(entries[0]->Position(), IsAt(0, 0.475));
  EXPECT_THAT(entries[2]->Position(), IsAt(0, 0.225));

  list->RemoveItems({entries[0], entries[2]});
  // Three entries of 0.25 are shorter than the window, so the earlier shift of 0.1 is taken back.
  StepSeconds(1);
  EXPECT_FALSE(list->CanScroll());
  EXPECT_THAT(entries[3]->Position(), IsAt(0, 0.375));
  list->RemoveItems({entries[3], entries[4], entries[5]});
  StepFrames();
  EXPECT_FALSE(entries[5]);
}

TEST_F(ScrollList, PlacesOnlyAsManyEntriesAsItHasCellsAndRelaysTheirClicks) {
  // Two cells for three entries, set before the list is filled; the third entry stays without a
  // parent.
  list->_container->_gridSize = {1, 2};
  Fill(3);
  EXPECT_THAT(entries[1]->Position(), IsAt(0, 0.125));
  EXPECT_FALSE(entries[2]->GetNode().Parent());

  int clicked = -1;
  list->OnScrollItem_Click.Subscribe(
      [&](Ref<UIScroll>, Ref<UIScroll_Item> entry) { clicked = entry->GetIid(); });
  entries[1]->OnItem_Click(entries[1]);
  EXPECT_EQ(clicked, 1);
}

}  // namespace
