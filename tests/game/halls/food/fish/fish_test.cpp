/*
 * Plays the fish level by moving the net with a simulated finger. A test sets the shopping list
 * with Want, then Catch steers the net to one chosen fish and Deliver also waits until that fish
 * is gone. A fish's collider serves as the sign of its state: it goes off when the net takes the
 * fish and comes back on when the fish is let go. The outcome is read from the sounds, the open
 * tasks and the stored purchase.
 */
#include "game/halls/food/fish/fish_counter.h"
#include "tests/game/halls/food/in_trolley.h"
#include "tests/support/level_test.h"

namespace {

using enum FISH_TYPE;

class FishCounter : public LevelTest<FoodFishes_General> {
 protected:
  void SetUp() override {
    Enter(LEVEL_TYPE::Food_Fishes);
    // The net cannot be taken up at once on entering, so every test starts from the moment it can
    // be touched.
    child.WaitUntil([this] { return CanTouch(level->_net); });
  }

  void Want(const std::vector<ItemParams>& tasks) { level->_panelTasks->Fill(tasks); }

  Ref<FoodFishes_Fish> Fish(FISH_TYPE kind) const {
    // The result of the search is dereferenced unchecked, so a fish of that kind must still be
    // swimming.
    return *std::ranges::find_if(level->_fishesController->_fishes,
                                 [kind](const auto& fish) { return fish && fish->_fishType == kind; });
  }

  /// Lets no other fish get in the way. Returns once that one is on its way into the net.
  void Catch(Ref<FoodFishes_Fish> wanted) {
    for (const auto& fish : level->_fishesController->_fishes) {
      // The setting stays after the catch. A later call switches its own fish back on, which is
      // why several catches can follow one another.
      if (fish) fish->_collider->SetEnable(fish == wanted);
    }
    // A net already in hand is kept, so that successive catches form one sweep.
    if (!child.IsPressing()) child.Press(level->_net);
    child.WaitUntil([&] {
      // Aimed afresh at every check, because the fish keeps moving.
      child.MoveTowards(wanted);
      return !wanted->_collider->IsEnable();
    });
  }

  void Deliver(FISH_TYPE kind) {
    const auto fish = Fish(kind);
    Catch(fish);
    child.WaitUntil([&] { return !fish; });
  }

  /// The net's two circles: the one that catches, and the one that startles.
  std::vector<Ref<Common_ItemCollider>> Circles() const {
    auto circles = level->_net->GetNode().GetComponentsInChildren<Common_ItemCollider>();
    // Colliders under the net that report another item are left out.
    std::erase_if(circles, [this](const auto& circle) { return circle->GetItem() != level->_net; });
    return circles;
  }
  bool AreCirclesOn() const {
    const auto circles = Circles();
    EXPECT_EQ(circles.size(), 2u);
    const auto on = std::ranges::count_if(circles, &Common_ItemCollider::IsEnable);
    // The two circles have to switch together; one on and one off fails here, whichever answer the
    // caller expects.
    EXPECT_TRUE(on == 0 || on == 2) << on << " of the circles are on";
    return on == 2;
  }

  // Reads the first purchase and needs one to exist: at() throws on an empty list, and the cast
  // throws if the purchase is of another kind.
  static const std::vector<int>& Bought() {
    return dynamic_cast<const Storage_PurchasesInfo_FoodFishes&>(*Storage_Purchases::Purchases().at(0))
        ._itemsInfo;
  }
};

TEST_F(FishCounter, AnUnlistedCrabIsLetGoAndWalksOnAlongTheSand) {
  Want({{FISH_1}});
  const auto crab = Fish(CRAB);
  const float sand = crab->Position().y;
  Catch(crab);
  // Carried up and away from the sand before letting go, so that the check of its height shows the
  // crab came back down.
  child.MoveTo({0, 0.5f});
  child.Release();
  child.WaitUntil([&] { return crab->_collider->IsEnable(); });
  EXPECT_EQ(heard.Count(ASound::FFishes_CatchWrong), 1);
  EXPECT_EQ(heard.Count(ASound::FFishes_FishRelease), 1);
  EXPECT_EQ(level->GetTasksCount(true), 0);

  const float landed = crab->Position().x;
  child.WaitSeconds(1);
  // A changed x together with an unchanged y means the crab walks again instead of lying where it
  // landed.
  EXPECT_NE(crab->Position().x, landed);
  EXPECT_NEAR(crab->Position().y, sand, 1e-3f);
}

TEST_F(FishCounter, AFishDartsAwayFromANetThatComesClose) {
  const auto crab = Fish(CRAB);
  // With the other colliders off, no other fish can be caught while the net closes in on the crab.
  for (const auto& fish : level->_fishesController->_fishes) fish->_collider->SetEnable(fish == crab);
  const auto stride = [&] {
    const Vec2 before = crab->Position();
    child.WaitFrames();
    return Distance(crab->Position(), before);
  };
  // The length of one frame's step while undisturbed, which is the measure for both later checks.
  const float strolling = stride();

  child.Press(level->_net);
  child.MoveTo({level->_net->Position().x, 0.2f});
  // Holding the net 0.26 above the crab's middle brings it close enough to startle without
  // catching.
  child.WaitUntil([&] { return child.MoveTowards(crab->GetRect().Center() + Vec2{0, 0.26f}); });
  child.WaitFrames();
  EXPECT_GT(stride(), 2 * strolling);

  child.MoveTo({0, 0.6f});
  child.WaitFrames();
  // Once the net is far away again, the step must return to its old length.
  EXPECT_NEAR(stride(), strolling, 1e-4f);
}

TEST_F(FishCounter, OneSweepOfTheNetBuysTheFishInTheOrderCaughtAndTheyRideInTheTrolley) {
  Want({{CRAB}, {FISH_2}, {FISH_5}});
  Deliver(FISH_5);
  Deliver(CRAB);
  // Two of three entries are filled, and nothing may be bought before the list is complete.
  EXPECT_THAT(Storage_Purchases::Purchases(), testing::IsEmpty());
  Deliver(FISH_2);
  // The numbers are the kinds in the order of catching: FISH_5, then CRAB as 0, then FISH_2. The
  // list itself asked for CRAB first.
  EXPECT_THAT(Bought(), testing::ElementsAre(5, 0, 2));
  // One sound of taking the net for three fish shows that it stayed in hand throughout.
  EXPECT_EQ(heard.Count(ASound::FFishes_NetTake), 1);

  const auto shown = SpritesInTrolley(0);
  for (const FISH_TYPE kind : {CRAB, FISH_1, FISH_2, FISH_3, FISH_4, FISH_5, FISH_6}) {
    const Sprite body = Sprite::Load("halls/food/fish/fish#body_" + std::string(NameOf(kind)));
    // The comparison yields 1 or 0, so a bought kind has to appear exactly once and the others not
    // at all.
    EXPECT_EQ(std::ranges::count(shown, body), kind == CRAB || kind == FISH_2 || kind == FISH_5)
        << NameOf(kind);
  }
}

TEST_F(FishCounter, ASecondFishForTheLastEntryDoesNotEndTheLevelAgain) {
  Want({{FISH_1}});
  const auto first = Fish(FISH_1);
  const auto twin = Fish(FISH_2);
  // The second fish takes on the first one's kind, so that both match the single entry.
  twin->_fishType = FISH_1;
  // Both are sent on their way before either has arrived.
  for (const auto& fish : {first, twin}) {
    fish->GetNode().SetPosition(level->_net->Position());
    // Catch is called directly because one finger could not start both flights within the same
    // frame. Both then report to the net's own completion handler.
    fish->Catch(level->_net, level->_net->OnNet_CatchComplete);
  }
  child.WaitUntil([&] { return !first && !twin; }, 5);
  EXPECT_EQ(Storage_Purchases::Purchases().size(), 1u);
  EXPECT_EQ(Bought().size(), 1u);
}

TEST_F(FishCounter, ANetLetGoBeforeItsFishHasSettledCatchesNothingUntilItIsTakenUpAgain) {
  Want({{FISH_1}});
  Catch(Fish(CRAB));
  // Let go while the crab is still on its way into the net, since Catch returns as soon as the
  // collider is off.
  child.Release();
  child.WaitUntil([this] { return heard.Count(ASound::FFishes_FishRelease) == 1; });
  EXPECT_FALSE(AreCirclesOn());

  child.WaitUntil([this] { return CanTouch(level->_net); });
  // Being touchable again is not enough to switch the circles on; that takes the press below.
  EXPECT_FALSE(AreCirclesOn());
  child.Press(level->_net);
  EXPECT_TRUE(AreCirclesOn());
}

}  // namespace
