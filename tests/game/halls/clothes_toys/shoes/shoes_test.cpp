/*
 * Plays the shoe matching level, where boxes are opened two at a time to find pairs, and checks
 * the opening show, wrong tries, found pairs, the hint and the purchase. The boxes still in play
 * are read from the level's controller, and a found pair drops out of that list. Tests therefore
 * copy a pair before opening it and go on examining the copies. Before tapping boxes they wait for
 * the opening show to end, as boxes do not react until then.
 */
#include "game/halls/clothes_toys/shoes/shoes.h"

#include <set>

#include "engine/render/sprite_renderer.h"
#include "game/framework/buttons/button.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/shopping/goods.h"
#include "game/mall/shopping/goods_looks.h"
#include "game/mall/shopping/panel.h"
#include "tests/support/level_test.h"

namespace {

using Box = Ref<ClothShoes_Box>;

class Shoes : public LevelTest<ClothShoes_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Cloth_Shooes); }

  // This is the controller's live list, not a copy: it goes from eight boxes to six once a pair is
  // found. Copy the boxes that are needed after that.
  const std::vector<Box>& InPlay() const { return level->_boxesController->_boxes; }
  bool AllClosed() const { return level->_boxesController->GetBoxesCount("close") == std::ssize(InPlay()); }

  /// Until the boxes have shown their shoes and closed again.
  void WaitForTheGame() {
    child.WaitUntil([this] { return AllClosed() && CanTouch(InPlay().front()); }, 10);
  }

  // Returns copies in the order of play, which stay usable after the pair has left it. Call it
  // before the pair is found, as afterwards the result is empty.
  std::vector<Box> PairOf(int sid) const {
    std::vector<Box> pair;
    for (const auto& box : InPlay()) {
      if (box->Sid() == sid) pair.push_back(box);
    }
    return pair;
  }
  // Needs a box of another kind still in play, because the search result is used without a check.
  Box OtherThan(int sid) const {
    return *std::ranges::find_if(InPlay(), [sid](const auto& box) { return box->Sid() != sid; });
  }

  std::vector<int> Listed() const {
    std::vector<int> sids;
    for (const auto& task : level->_panelTasks->GetItems<ClothShoes_ScrollItem_Task>())
      sids.push_back(task->Sid());
    return sids;
  }
  // Four kinds are in play and three are listed, so one is left over. With kinds 5, 2, 7 and 0 and
  // a list of 5, 2 and 7, the result is 0.
  int Unlisted() const {
    const auto listed = Listed();
    for (const int sid : level->_boxesController->GetShoesSid()) {
      if (std::ranges::find(listed, sid) == listed.end()) return sid;
    }
    throw std::logic_error("every pair is listed");
  }

  // Returns as soon as the second lid rests open. The shoes of a listed pair may still be in
  // flight then, so tests that need them landed have to wait further.
  void Find(int sid) {
    const auto pair = PairOf(sid);
    child.Tap(pair[0]);
    child.Tap(pair[1]);
    child.WaitUntil([&] { return pair[1]->IsAtRest("open"); });
  }
};

TEST_F(Shoes, EachPairOfNeighbouringBoxesHoldsALeftAndARightShoeOfOneKind) {
  ASSERT_EQ(InPlay().size(), 8u);
  std::set<int> kinds;
  // Steps by two, so boxes 0 and 1 are compared, then 2 and 3, and so on.
  for (std::size_t i = 0; i < InPlay().size(); i += 2) {
    const auto& left = InPlay()[i];
    const auto& right = InPlay()[i + 1];
    EXPECT_EQ(left->Sid(), right->Sid());
    // Both shoes of a pair share one picture, and the mirrored one is the other foot.
    EXPECT_NE(left->_shoes->_spriteRenderer->flipX, right->_shoes->_spriteRenderer->flipX);
    EXPECT_EQ(left->_shoes->_spriteRenderer->sprite, level->_boxesController->_shoesSprite.at(left->Sid()));
    EXPECT_GE(left->Sid(), 0);
    EXPECT_LT(left->Sid(), 8);
    kinds.insert(left->Sid());
  }
  // Four pairs with four different kinds means that no kind fills two pairs.
  EXPECT_EQ(kinds.size(), 4u);

  const auto sids = level->_boxesController->GetShoesSid();
  // The list holds the first three kinds of the controller, in the same order, and the fourth is
  // the pair off the list.
  EXPECT_EQ(Listed(), std::vector<int>(sids.begin(), sids.begin() + 3));
}

TEST_F(Shoes, AllBoxesShowTheirShoesForTwoSecondsBeforeTheGameBegins) {
  EXPECT_FALSE(CanTouch(InPlay().front()));
  // An open lid is flipped upside down, so its vertical scale is negative. The limit of -0.5
  // leaves some play for the animation.
  const auto lidsUp = [this] {
    return std::ranges::all_of(InPlay(),
                               [](const auto& box) { return box->_lid->GetNode().LocalScale().y < -0.5f; });
  };
  child.WaitUntil([this] { return heard.Count(AVoice::v30_Find_a_match) == 1; }, 5);
  EXPECT_TRUE(lidsUp());
  // Just short of the two seconds, counted from the voice, so the lids must still be up.
  child.WaitSeconds(1.9f);
  EXPECT_TRUE(lidsUp());
  EXPECT_FALSE(CanTouch(InPlay().front()));
  WaitForTheGame();
  EXPECT_EQ(level->_boxesController->GetBoxesCount("close"), 8);
}

TEST_F(Shoes, AfterAWrongTryNoBoxOpensUntilEveryLidHasClosed) {
  WaitForTheGame();
  const Box first = InPlay().front();
  const Box second = OtherThan(first->Sid());
  const Box third = PairOf(first->Sid())[1];
  child.Tap(first);
  // The box just opened cannot be tapped again, while its mate still can. After the second box no
  // third one may open.
  EXPECT_FALSE(CanTouch(first));
  EXPECT_TRUE(CanTouch(third));
  child.Tap(second);
  EXPECT_FALSE(CanTouch(third));

  child.WaitUntil([&] { return heard.Count(ASound::CShoes_Wrong) == 1; });
  // Checked frame by frame, so that even a short moment in which a box could be tapped too early
  // fails the test.
  while (!AllClosed()) {
    EXPECT_FALSE(CanTouch(third));
    child.WaitFrames();
  }
  // One more frame is allowed between the last lid closing and the boxes accepting taps again.
  child.WaitFrames();
  EXPECT_TRUE(CanTouch(third));
  EXPECT_EQ(InPlay().size(), 8u);
  EXPECT_EQ(heard.Count(ASound::CShoes_Right), 0);
}

TEST_F(Shoes, APairOffTheListStaysOpenWhereItIsAndLeavesPlay) {
  WaitForTheGame();
  const int sid = Unlisted();
  const auto pair = PairOf(sid);
  Find(sid);
  child.WaitSeconds(1);
  EXPECT_EQ(heard.Count(ASound::CShoes_Right), 1);
  EXPECT_EQ(InPlay().size(), 6u);
  for (const auto& box : pair) {
    EXPECT_TRUE(box->IsAtRest("open"));
    EXPECT_TRUE(box->_shoes->GetNode().IsActiveInHierarchy());
    // The shoe still hangs beside the lid in its own box, so it was not moved to the list.
    EXPECT_EQ(box->_shoes->GetNode().Parent(), box->_lid->GetNode().Parent());
  }
  EXPECT_EQ(level->_boxesController->GetTaskCount(false), 3);
  EXPECT_TRUE(CanTouch(InPlay().front()));
}

TEST_F(Shoes, AListedPairFliesToItsEntryAndTheLevelEndsOnlyWhenTheLastShoeHasLanded) {
  WaitForTheGame();
  const auto listed = Listed();
  // The unlisted pair goes first, so that the last listed pair is also the last one in play.
  Find(Unlisted());
  Find(listed[0]);
  const auto flying = PairOf(listed[1]);
  Find(listed[1]);

  const auto task = level->_boxesController->GetTask(listed[1]);
  // The entry is not ticked when the pair is found, only when its shoes arrive.
  ASSERT_TRUE(flying[0]->_shoes->IsFlying());
  EXPECT_FALSE(task->IsTaskComplete());
  child.WaitUntil([&] { return task->IsTaskComplete(); }, 5);
  for (const auto& box : flying) {
    EXPECT_FALSE(box->_shoes->GetNode().IsActive());
    // The mirrored shoe lands on the entry's second icon and the other on the first. Each ends up
    // as an inactive child of its icon.
    const auto icon = box->_shoes->_spriteRenderer->flipX ? task->_icoSR2 : task->_icoSR;
    EXPECT_EQ(box->_shoes->GetNode().Parent(), &icon->GetNode());
  }

  const auto last = PairOf(listed[2]);
  Find(listed[2]);
  // No box is left in play while the last shoes are still flying, so an empty list alone must not
  // end the level.
  EXPECT_TRUE(InPlay().empty());
  EXPECT_EQ(heard.Count(AVoice::v5_Well_done), 0);
  child.WaitUntil([&] { return !last[0]->_shoes->IsFlying() && !last[1]->_shoes->IsFlying(); }, 5);
  child.WaitFrames();
  EXPECT_EQ(heard.Count(AVoice::v5_Well_done), 1);
  EXPECT_EQ(level->_boxesController->GetTaskCount(true), 3);
}

TEST_F(Shoes, WithOneBoxOpenTheFingerPointsAtItsMate) {
  WaitForTheGame();
  const Box open = InPlay().front();
  // The front box is the first of its pair, so its mate is at index 1.
  const Box mate = PairOf(open->Sid())[1];
  child.Tap(open);
  child.WaitUntil([&] { return mate->_tutorialPoint->IsActive(); }, 15);
  for (const auto& box : InPlay()) EXPECT_EQ(box->_tutorialPoint->IsActive(), box == mate);
  const auto finger = TutorialController::instance->_finger;
  child.WaitUntil([&] { return Distance(finger->Position(), mate->_tutorialPoint->Position()) < 0.1f; }, 5);
}

TEST_F(Shoes, TheDepartmentSellsOneBagOfClothesThatRidesInTheTrolley) {
  PlayToTheEnd(child);
  ASSERT_EQ(Storage_Purchases::Purchases().size(), 1u);
  const auto& bag = *Storage_Purchases::Purchases().front();
  EXPECT_NE(dynamic_cast<const Storage_PurchasesInfo_ClothPack*>(&bag), nullptr);
  EXPECT_EQ(bag._levelType, LEVEL_TYPE::Cloth_Shooes);

  const auto trolley = Spawn<Common_CartItems>("use: mall/shopping/loaded_trolley");
  trolley->Init();
  // Several pairs were found, yet the trolley carries one item, dressed as the bag of clothes.
  ASSERT_EQ(trolley->Items().size(), 1u);
  EXPECT_NE(trolley->Items().front()->_curSkin.As<Common_CartItem_ClothPack_Skin>(), nullptr);
}

TEST_F(Shoes, BackLeavesAtOnceWithoutAPurchase) {
  WaitForTheGame();
  // A pair is found first, to show that progress alone buys nothing.
  Find(Unlisted());
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  EXPECT_TRUE(level->IsSceneChange());
  WaitForNextLevel(child);
  EXPECT_THAT(Storage_Purchases::Purchases(), testing::IsEmpty());
}

}  // namespace
