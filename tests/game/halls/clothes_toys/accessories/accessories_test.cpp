/*
 * Checks the accessories level through a simulated child: the shopping list, the turning stands,
 * how an accessory is worn or sent home, and what is bought at the end. Pick chooses an accessory
 * by way of the task of its kind, and Wear drags it to the character. Walk comes before Wear where
 * the character has to be standing; the bow test leaves it out on purpose, to wear something
 * during the walk.
 */
#include "game/halls/clothes_toys/accessories/accessories.h"

#include "engine/animation/bezier_spline.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/buttons/button.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/characters/animator_player.h"
#include "game/mall/shopping/panel.h"
#include "tests/support/level_test.h"

namespace {

using Accessory = Ref<ClothAcessory_Item>;
using DRESS_TYPE = ClothAcessory_Item::DRESS_TYPE;

class Accessories : public LevelTest<ClothAcessory_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Cloth_Accesory); }

  Ref<ClothAcessory_ItemsController> Stand(DRESS_TYPE kind) const {
    // A stand of this kind has to exist, as the search result is dereferenced as it is.
    return *std::ranges::find(level->_itemsControllers, kind, &ClothAcessory_ItemsController::DressType);
  }
  std::vector<Ref<UIPanel_ItemTask>> Tasks() const {
    return level->_panelTasks->GetItems<UIPanel_ItemTask>();
  }
  Ref<UIPanel_ItemTask> Task(DRESS_TYPE kind) const {
    // Tasks returns a new vector, so it is kept in a local; an iterator into a temporary would
    // dangle.
    const auto tasks = Tasks();
    return *std::ranges::find_if(tasks, [kind](const auto& task) { return task->Params()[0] == int(kind); });
  }
  /// One that the task of its kind asks for, or else one that it does not.
  Accessory Pick(DRESS_TYPE kind, bool wanted) {
    const int iid = Task(kind)->Params()[1];
    for (const auto& accessory : Stand(kind)->_items) {
      // One comparison serves both cases: with wanted true it returns the accessory with the
      // task's number, with false the first that has another number.
      if ((accessory->_iid == iid) == wanted) return accessory;
    }
    throw std::logic_error("no such accessory");
  }
  // Waits until the character has walked in and stopped; before that, a bought accessory gets no
  // praise.
  void Walk() {
    child.WaitUntil(
        [&] {
          return level->_character->_objectAnimation->AnimationState() ==
                 ObjectAnimation::ANIMATION_STATE::stop;
        },
        10);
  }
  void Wear(const Accessory& accessory) {
    // The stands turn, so the accessory may have to come round before it can be touched.
    child.WaitUntil([&] { return CanTouch(accessory); }, 5);
    child.Drag(accessory, level->_character->_tutorialPoint);
  }
  // The node on the character for this kind and number. A worn accessory becomes its child, which
  // is how a test can tell that it is on.
  Ref<Node> Anchor(DRESS_TYPE kind, int iid) const {
    const auto target = *std::ranges::find(level->_character->_pointsController, kind,
                                           &ClothAcessory_CharacterPoints::_dressType);
    return target->GetDressTransform(iid);
  }
};

TEST_F(Accessories, TheListAsksForAHatGlassesAndABowThatAreOnTheStands) {
  const auto tasks = Tasks();
  ASSERT_EQ(tasks.size(), 3u);
  const DRESS_TYPE kinds[] = {DRESS_TYPE::hat, DRESS_TYPE::glasses, DRESS_TYPE::bow};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tasks[i]->Params()[0], int(kinds[i]));
    const auto onStand =
        std::ranges::count(Stand(kinds[i])->_items, tasks[i]->Params()[1], &ClothAcessory_Item::_iid);
    EXPECT_EQ(onStand, 1);
    EXPECT_TRUE(Pick(kinds[i], true)->_tutorialPoint->IsActive());
  }
}

TEST_F(Accessories, EveryAnimalHasSixAnchorsOfEachKindWithItsOwnPicturesHidden) {
  for (const auto& target : level->_character->_pointsController) {
    ASSERT_EQ(target->_dressesSR.size(), 6u) << NameOf(target->_dressType);
    for (int i = 0; i < 6; ++i) {
      const auto& anchor = target->_dressesSR[i];
      // Only the anchor's own picture is off; the node stays active for the accessory that will
      // hang there.
      EXPECT_FALSE(anchor->IsEnabled());
      EXPECT_TRUE(anchor->GetNode().IsActive());
      // Names count from 1 and indexes from 0, so index 0 goes with the suffix _1.
      EXPECT_EQ(anchor->GetNode().Name(),
                std::string(NameOf(target->_dressType)) + "_" + std::to_string(i + 1));
    }
    // Six anchors have the indexes 0 to 5, so 6 is out of range and gives the node of the points
    // object itself.
    EXPECT_EQ(target->GetDressTransform(6), &target->GetNode());
  }
}

TEST_F(Accessories, TheStandsTurnTheirSlotsEvenlyRoundTheCurveLargerInFront) {
  const auto stand = Stand(DRESS_TYPE::glasses);
  const float before = stand->_shiftPoints;
  child.WaitSeconds(1);
  // The shift grows by 0.025 a second, so a full round takes 1 / 0.025 = 40 seconds.
  EXPECT_NEAR(stand->_shiftPoints - before, 0.025f, 0.002f);

  // A shift close to 1 makes slots wrap round the end of the curve. With four slots, for example,
  // the second would be at 0.95 + 0.25 = 1.2, which fmod brings back to 0.2.
  stand->_shiftPoints = 0.95f;
  child.WaitFrames();
  // The shift has moved on during the wait, so it is read again; 0.95 would no longer match the
  // slots exactly.
  const float shift = stand->_shiftPoints;
  const auto slots = stand->_points;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const float t = std::fmod(shift + static_cast<float>(i) / static_cast<float>(slots.size()), 1.0f);
    const Vec3 p = stand->_bezierCurve->GetPointAt(t);
    EXPECT_THAT(slots[i]->GetNode().Position(), IsAt(p.x, p.y)) << i;
    // Takes z from -2 to 0 onto k from 0 to 1, and so the scale from 0.62 down to 0.42: at z = -1,
    // k is 0.5 and the scale 0.52. Depths beyond either end are clamped.
    const float k = std::clamp((p.z + 2) / 2, 0.0f, 1.0f);
    EXPECT_NEAR(slots[i]->GetNode().LocalScale().x, 0.62f + k * (0.42f - 0.62f), 1e-4f);
  }
}

TEST_F(Accessories, AnUnlistedAccessoryTriesTheCustomerAndGoesHomeWithoutMakingAPurchase) {
  Walk();
  const Accessory wrong = Pick(DRESS_TYPE::hat, false);
  Wear(wrong);
  EXPECT_EQ(heard.Count(ASound::CAcessory_ItemGive), 1);
  child.WaitUntil([&] { return heard.Count(ASound::Common_ItemWrong) == 1; }, 5);
  child.WaitUntil([&] { return CanTouch(wrong); }, 5);
  // Home means hanging on its own point of the stand again, not just being touchable.
  EXPECT_EQ(wrong->GetNode().Parent(), wrong->GetPoint()->_transform);
  EXPECT_EQ(level->_character->PackInfo(), nullptr);
  EXPECT_FALSE(Task(DRESS_TYPE::hat)->IsTaskComplete());
}

TEST_F(Accessories, AWornHatStaysOnItsAnchorAndASecondHatIsSentStraightHome) {
  Walk();
  const Accessory hat = Pick(DRESS_TYPE::hat, true);
  Wear(hat);
  child.WaitUntil([&] { return Task(DRESS_TYPE::hat)->IsTaskComplete(); }, 5);
  EXPECT_EQ(hat->GetNode().Parent(), Anchor(DRESS_TYPE::hat, hat->_iid));
  EXPECT_NE(level->_character->PackInfo(), nullptr);
  EXPECT_EQ(level->_character->AnimatorPlayer()->ClipName(), "wearing_hat");
  // Either of the two praises may be spoken, so it is the sum that has to be 1.
  EXPECT_EQ(heard.Count(AVoice::v31_I_like) + heard.Count(AVoice::v32_What_a_fashion_choice), 1);

  const Accessory other = Pick(DRESS_TYPE::hat, false);
  // The place for a hat is taken, so this one goes back without the wrong sound that a refused
  // accessory makes.
  Wear(other);
  child.WaitUntil([&] { return CanTouch(other); }, 5);
  EXPECT_EQ(heard.Count(ASound::Common_ItemWrong), 0);
  EXPECT_FALSE(hat->_touchObject->IsTouchable());
}

TEST_F(Accessories, AnAccessoryPutOnDuringTheWalkInIsBoughtButNotPraised) {
  const Accessory bow = Pick(DRESS_TYPE::bow, true);
  child.WaitUntil([&] { return CanTouch(bow); }, 5);
  // Checked before and after the drag: had the walk already ended, the missing praise would prove
  // nothing about it.
  ASSERT_NE(level->_character->_objectAnimation->AnimationState(), ObjectAnimation::ANIMATION_STATE::stop);
  child.Press(bow);
  // Three times the usual drag speed, to reach the character while it is still walking.
  child.MoveTo(level->_character->_tutorialPoint, 3 * Child::kDragSpeed);
  ASSERT_NE(level->_character->_objectAnimation->AnimationState(), ObjectAnimation::ANIMATION_STATE::stop);
  child.Release();
  EXPECT_NE(level->_character->PackInfo(), nullptr);
  EXPECT_EQ(heard.Count(AVoice::v31_I_like) + heard.Count(AVoice::v32_What_a_fashion_choice), 0);
}

TEST_F(Accessories, WearingAllThreeBuysOneBagOfClothesAndGoesBackToTheHall) {
  PlayToTheEnd(child);
  ASSERT_EQ(Storage_Purchases::Purchases().size(), 1u);
  const auto& bag = *Storage_Purchases::Purchases().front();
  // The cast gives null for any other kind of purchase.
  EXPECT_NE(dynamic_cast<const Storage_PurchasesInfo_ClothPack*>(&bag), nullptr);
  EXPECT_EQ(bag._levelType, LEVEL_TYPE::Cloth_Accesory);
}

TEST_F(Accessories, BackBeforeAnythingIsWornLeavesAtOnce) {
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  EXPECT_TRUE(level->IsSceneChange());
  EXPECT_FALSE(Common_Complete::instanse->IsPlaying());
}

TEST_F(Accessories, BackAfterAnAccessoryCelebratesButBuysNothing) {
  Walk();
  Wear(Pick(DRESS_TYPE::glasses, true));
  child.WaitUntil([&] { return Task(DRESS_TYPE::glasses)->IsTaskComplete(); }, 5);
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  // One accessory is enough for the celebration, but two of the three tasks are still open and
  // nothing is bought.
  EXPECT_TRUE(Common_Complete::instanse->IsPlaying());
  WaitForNextLevel(child);
  EXPECT_THAT(Storage_Purchases::Purchases(), testing::IsEmpty());
}

}  // namespace
