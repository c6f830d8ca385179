/*
 * Checks the dressing level through a simulated child: the rail, the customers' wishes, the
 * curtains and the bag at the end. Waiting gives a cabin that takes garments, OnRail picks a right
 * or a wrong one for the wish there, and a drag to the cabin starts the trying on. During that
 * time the cabin takes no other garment. A garment that is not kept returns to the rail, which
 * WaitUntilHome waits for.
 */
#include "game/halls/clothes_toys/dressing/dressing.h"

#include <set>

#include "engine/render/sprite_renderer.h"
#include "game/framework/buttons/button.h"
#include "game/framework/characters/characters.h"
#include "game/mall/shopping/points.h"
#include "game/mall/shopping/purchases.h"
#include "tests/support/level_test.h"

namespace {

using Dress = Ref<ClothDressing_Dress>;
using Room = Ref<ClothDressing_Room>;
using STATE = ClothDressing_Curtain::STATE;

class Dressing : public LevelTest<ClothDressing_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Cloth_Dressing); }

  const std::vector<Dress>& Rail() const { return level->_hanger->_dresses; }

  /// The first cabin whose customer waits for a garment.
  Room Waiting() {
    Room found;
    child.WaitUntil(
        [&] {
          const auto room = std::ranges::find_if(
              level->_rooms, [](const Room& each) { return each->_pointsController->GetEnable(); });
          // Stored from inside the condition, so that the caller gets the very cabin that ended
          // the wait.
          if (room != level->_rooms.end()) found = *room;
          return static_cast<bool>(found);
        },
        20);
    return found;
  }
  // Needs a customer in the cabin. The wish changes once a right garment is counted, so a test
  // that compares wishes has to keep the old one.
  static ClothDressing_Dress::DRESS_TYPE Wish(const Room& room) {
    return room->_character->_mound->DressType();
  }

  Dress OnRail(bool wished, const Room& room) const {
    for (const auto& dress : Rail()) {
      // With wished false this takes a garment of any other kind than the wish. Either way it must
      // hang on the rail and be touchable, which leaves out garments in use.
      if ((dress->_dressType == Wish(room)) == wished && dress->IsInHanger() && CanTouch(dress)) return dress;
    }
    throw std::logic_error("no such garment on the rail");
  }
  void WaitUntilHome(const Dress& dress) {
    child.WaitUntil([&] { return dress->IsInHanger() && CanTouch(dress); }, 5);
  }
};

TEST_F(Dressing, TheRailHangsTwelveKindsInARowFromTheFirstAfterTheShuffle) {
  ASSERT_EQ(Rail().size(), 12u);
  std::set<ClothDressing_Dress::DRESS_TYPE> kinds;
  // Places are measured from the first garment in the list: number i hangs 0.18 * i to the right
  // and 0.1 * i nearer, so for i = 3 that is 0.54 and 0.3.
  const Vec3 anchor = Rail().front()->GetNode().Position();
  for (int i = 0; const auto& dress : Rail()) {
    kinds.insert(dress->_dressType);
    EXPECT_THAT(dress->GetNode().Position(), IsAt(anchor.x + 0.18f * i, anchor.y));
    EXPECT_NEAR(dress->GetNode().Position().z, anchor.z - 0.1f * i, 1e-4f);
    ++i;
  }
  EXPECT_EQ(kinds.size(), 12u);
  EXPECT_FALSE(kinds.contains(ClothDressing_Dress::DRESS_TYPE::NONE));
}

TEST_F(Dressing, EveryWishIsADifferentGarmentUntilNoneIsLeft) {
  std::set<ClothDressing_Dress*> promised;
  while (const auto dress = level->_hanger->GetDressFree()) {
    // insert reports false for a garment that was handed out before, which would give two
    // customers the same wish.
    EXPECT_TRUE(promised.insert(dress.Get()).second);
  }
  EXPECT_LE(promised.size(), 12u);
  EXPECT_FALSE(level->_hanger->GetDressFree());
}

TEST_F(Dressing, TheChildsOwnAnimalIsOneOfThreeDifferentCustomers) {
  std::set<CHARACTER> customers;
  for (const auto& room : level->_rooms)
    customers.insert(room->_character->CommonCharacter()->_characterType);
  // The set drops duplicates, so three entries mean three different animals.
  EXPECT_EQ(customers.size(), 3u);
  EXPECT_TRUE(customers.contains(Common_Characters::CharacterMain));
}

TEST_F(Dressing, AWrongGarmentIsTriedOnAndComesBackWhileTheSameWishIsAskedAgain) {
  const Room room = Waiting();
  const auto wish = Wish(room);
  const Dress wrong = OnRail(false, room);
  const Vec3 home = wrong->GetNode().Position();
  child.Drag(wrong, room->_tutorialPoint);
  // The cabin stops taking garments at the drop itself, before the curtain has closed.
  EXPECT_FALSE(room->_pointsController->GetEnable());
  child.WaitUntil([&] { return room->_curtain->State() == STATE::close; }, 3);
  child.WaitUntil([&] { return heard.Count(ASound::CDressing_CharacterDressing) == 1; }, 3);

  WaitUntilHome(wrong);
  EXPECT_THAT(wrong->GetNode().Position(), IsAt(home.x, home.y));
  EXPECT_EQ(room->_character->CollectCount(), 0);
  // The garment is home by now, and the cabin opens again with the curtain back in the middle and
  // the wish unchanged.
  child.WaitUntil([&] { return room->_pointsController->GetEnable(); }, 3);
  EXPECT_EQ(room->_curtain->State(), STATE::middle);
  EXPECT_EQ(Wish(room), wish);
}

TEST_F(Dressing, ARightGarmentStaysWithTheCustomerWhoThenWishesForAnother) {
  const Room room = Waiting();
  const auto wish = Wish(room);
  const Dress right = OnRail(true, room);
  child.Drag(right, room->_tutorialPoint);
  child.WaitUntil([&] { return room->_character->CollectCount() == 1; }, 3);
  // The new wish is there as soon as the garment is counted, while the cabin may take a little
  // longer to open again.
  EXPECT_NE(Wish(room), wish);
  child.WaitUntil([&] { return room->_pointsController->GetEnable(); }, 5);
  EXPECT_FALSE(right->GetNode().IsActive());
  EXPECT_FALSE(right->IsInHanger());
}

TEST_F(Dressing, AWrongGarmentIsRefusedAfterAQuarterSecondAndARightOneTriedOnForTwo) {
  const Room room = Waiting();
  const Dress wrong = OnRail(false, room);
  child.Drag(wrong, room->_tutorialPoint);
  child.WaitUntil([&] { return heard.Count(ASound::CDressing_CharacterDressing) == 1; }, 3);
  // Together the two waits bracket the quarter second: the garment is still hidden 0.2 seconds
  // after the sound and out again at 0.3.
  child.WaitSeconds(0.2f);
  EXPECT_FALSE(wrong->GetNode().IsActive());
  child.WaitSeconds(0.1f);
  EXPECT_TRUE(wrong->GetNode().IsActive());
  EXPECT_EQ(room->_curtain->State(), STATE::middle);

  WaitUntilHome(wrong);
  child.WaitUntil([&] { return room->_pointsController->GetEnable(); }, 3);
  child.Drag(OnRail(true, room), room->_tutorialPoint);
  // The wrong garment has already made this sound once, so the second trying on brings the count
  // to 2.
  child.WaitUntil([&] { return heard.Count(ASound::CDressing_CharacterDressing) == 2; }, 3);
  // Still closed after 1.9 seconds and open after 2.1, which brackets the two seconds.
  child.WaitSeconds(1.9f);
  EXPECT_EQ(room->_curtain->State(), STATE::close);
  child.WaitSeconds(0.2f);
  EXPECT_EQ(room->_curtain->State(), STATE::middle);
}

TEST_F(Dressing, AGarmentHeldOverAWaitingCabinDrawsItsCurtainWiderUntilItLeaves) {
  const Room room = Waiting();
  const Dress dress = OnRail(true, room);
  // Curtain sounds from before the press would spoil the counts of 1 below.
  heard.Clear();
  child.Press(dress);
  child.MoveTo(room->_tutorialPoint);
  child.WaitFrames();
  EXPECT_EQ(room->_curtain->State(), STATE::select);
  EXPECT_EQ(heard.Count(ASound::CDressing_CurtainOpen), 1);
  // The garment leaves the cabin but stays in the hand, so the curtain has to go back before any
  // release.
  child.MoveTo(Vec2{0, -0.7f});
  child.WaitFrames();
  EXPECT_EQ(room->_curtain->State(), STATE::middle);
  EXPECT_EQ(heard.Count(ASound::CDressing_CurtainClose), 1);

  // Let go away from the cabin, the garment makes the give sound but goes back to the rail and is
  // not counted.
  child.Release();
  EXPECT_EQ(heard.Count(ASound::CDressing_ItemGive), 1);
  WaitUntilHome(dress);
  EXPECT_EQ(room->_character->CollectCount(), 0);
}

TEST_F(Dressing, ACabinTakesOneGarmentAtATime) {
  const Room room = Waiting();
  child.Drag(OnRail(false, room), room->_tutorialPoint);
  const Dress second = OnRail(true, room);
  const Vec3 home = second->GetNode().Position();
  // The wrong garment still occupies the cabin, so even the wished one is sent home and nothing is
  // collected.
  child.Drag(second, room->_tutorialPoint);
  WaitUntilHome(second);
  EXPECT_THAT(second->GetNode().Position(), IsAt(home.x, home.y));
  EXPECT_EQ(room->_character->CollectCount(), 0);
}

TEST_F(Dressing, TheFingerPointsFromAWishedGarmentOnTheRailToTheCabinThatWantsIt) {
  Waiting();
  // Serves cabins and garments alike, since both have a _tutorialPoint; without an active one it
  // returns the end of the list.
  const auto marked = [](const auto& list) {
    return std::ranges::find_if(list, [](const auto& each) { return each->_tutorialPoint->IsActive(); });
  };
  child.WaitUntil([&] { return marked(level->_rooms) != level->_rooms.end(); }, 15);
  const Room room = *marked(level->_rooms);
  // Not waited for: once a cabin is marked, a garment has to be marked too.
  const Dress dress = *marked(Rail());
  EXPECT_TRUE(room->_pointsController->GetEnable());
  EXPECT_EQ(room->_curtain->State(), STATE::middle);
  EXPECT_EQ(dress->_dressType, Wish(room));
  EXPECT_TRUE(dress->IsInHanger());
  EXPECT_EQ(std::ranges::count_if(Rail(), [](const Dress& each) { return each->_tutorialPoint->IsActive(); }),
            1);
}

TEST_F(Dressing, ThePraiseComesAsTheLastCustomerLeavesAndTheBagOnceItIsOut) {
  // The script's moves are made by hand here, so that play stops when the praise is heard and the
  // state at that moment can be checked.
  WhileInLevel(child, [&] {
    while (heard.Count(AVoice::v5_Well_done) == 0) {
      ScriptedChild::For(LEVEL_TYPE::Cloth_Dressing).move(child);
      child.WaitFrames();
    }
  });
  EXPECT_THAT(Storage_Purchases::Purchases(), testing::IsEmpty());
  // One customer must still be in its cabin at the praise; by the time the purchase is there, that
  // same cabin has to be empty.
  const auto leaving = std::ranges::find_if(
      level->_rooms, [](const Room& room) { return static_cast<bool>(room->_character); });
  ASSERT_NE(leaving, level->_rooms.end());
  child.WaitUntil([&] { return !Storage_Purchases::Purchases().empty(); }, 10);
  EXPECT_FALSE((*leaving)->_character);
  ASSERT_EQ(Storage_Purchases::Purchases().size(), 1u);
  const auto& bag = *Storage_Purchases::Purchases().front();
  EXPECT_NE(dynamic_cast<const Storage_PurchasesInfo_ClothPack*>(&bag), nullptr);
  EXPECT_EQ(bag._levelType, LEVEL_TYPE::Cloth_Dressing);
}

TEST_F(Dressing, BackLeavesAtOnceWithoutAPurchase) {
  const Room room = Waiting();
  // A right garment has just gone in, so Back has to leave in the middle of a trying on, without
  // waiting for it and without buying.
  child.Drag(OnRail(true, room), room->_tutorialPoint);
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  EXPECT_TRUE(level->IsSceneChange());
  WaitForNextLevel(child);
  EXPECT_THAT(Storage_Purchases::Purchases(), testing::IsEmpty());
}

}  // namespace
