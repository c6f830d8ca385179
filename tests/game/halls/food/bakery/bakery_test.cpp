/*
 * Plays the bakery level, where breads are dragged into the bags that take their kind, and checks
 * counting, refusals, the hint and how the bags look in the trolley. Most tests replace the drawn
 * tasks with their own through Want, so that the counts are known. Breads and bags are then looked
 * up by kind, and a refused bread is recognised by its return to the spot it was taken from.
 */
#include "game/halls/food/bakery/bakery.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/buttons/button.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/food/bakery/task.h"
#include "game/mall/shopping/goods.h"
#include "tests/support/level_test.h"

namespace {

class Bakery : public LevelTest<FoodBreads_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Food_Breads); }

  /// In place of the tasks that the level has drawn.
  void Want(const std::vector<ItemParams>& tasks) { level->_panelTasks->Fill(tasks); }

  int StillWanted(int task) const {
    return level->Tasks().at(task).As<FoodBreads_ScrollItem_Task>()->_num->Count();
  }

  static std::vector<Ref<FoodBreads_Product>> Breads(BREAD_TYPE kind) {
    auto breads = AllInLevel<FoodBreads_Product>();
    std::erase_if(breads, [kind](const auto& bread) { return bread->_breadType != kind; });
    return breads;
  }

  static Ref<FoodBreads_Product> Bread(BREAD_TYPE kind) { return FirstTouchable(Breads(kind)); }

  // Some bag must take this kind, as the search result is used without a check. If several do, the
  // first one is meant.
  Ref<FoodBreads_Bag> BagFor(BREAD_TYPE kind) const {
    return *std::ranges::find_if(level->_bagsController->_bags,
                                 [kind](const auto& bag) { return bag->Takes(kind); });
  }

  void Bag(BREAD_TYPE kind) { child.Drag(Bread(kind), BagFor(kind)); }

  // The spot is noted before the drag. The bread can be touched again once it is back, and it must
  // then be exactly where it was.
  void ExpectToComeHome(BREAD_TYPE kind, const Target& droppedOn) {
    const auto bread = Bread(kind);
    const Vec3 home = bread->Position();
    child.Drag(bread, droppedOn);
    child.WaitUntil([&] { return CanTouch(bread); });
    EXPECT_EQ(bread->Position(), home);
  }
};

using enum BREAD_TYPE;

TEST_F(Bakery, BreadInTheWrongBagFliesHomeAndCountsForNothing) {
  Want({{LOAF, 2}});
  // Dropped beside the bags, the bread goes home without the sound of a mistake. Only the drop on
  // a bag of another kind plays it.
  ExpectToComeHome(LOAF, Vec2{-1.2f, -0.3f});
  EXPECT_EQ(heard.Count(ASound::FBread_ItemWrong), 0);

  ExpectToComeHome(LOAF, BagFor(BUN));
  EXPECT_EQ(heard.Count(ASound::FBread_ItemWrong), 1);
  EXPECT_EQ(StillWanted(0), 2);
  EXPECT_THAT(BagFor(BUN)->AllItems(), testing::IsEmpty());
}

TEST_F(Bakery, TasksOfOneKindCountDownInTurnAndThenTheirBagRefusesMore) {
  // The first bun completes task 0 and leaves task 2 at one. The second completes task 2, so one
  // task is still open, the loaf.
  Want({{BUN, 1}, {LOAF, 1}, {BUN, 1}});
  Bag(BUN);
  EXPECT_TRUE(level->Tasks()[0]->IsTaskComplete());
  EXPECT_EQ(StillWanted(2), 1);
  Bag(BUN);
  EXPECT_EQ(level->GetTasksCount(false), 1);

  // The open loaf task keeps the level going, so a third bun can be tried. Its bag holds two and
  // sends it back.
  ExpectToComeHome(BUN, BagFor(BUN));
  EXPECT_EQ(BagFor(BUN)->AllItems().size(), 2u);
}

TEST_F(Bakery, ABagGrowsOnlyWhileABreadHoversOverIt) {
  const auto size = [this](BREAD_TYPE kind) { return BagFor(kind)->_scale->GetNode().Scale().x; };
  child.Press(Bread(DONUT));
  // The bread passes over the first bag without stopping, and that bag must be back to its normal
  // size by the time the second has grown.
  child.MoveTo(BagFor(BUN));
  child.MoveTo(BagFor(LOAF));
  child.WaitSeconds(0.5f);
  EXPECT_EQ(size(BUN), 1);
  EXPECT_GT(size(LOAF), 1.05f);

  child.Release();
  child.WaitSeconds(0.5f);
  EXPECT_EQ(size(LOAF), 1);
}

TEST_F(Bakery, TheCounterHoldsWhatAnyTaskCanAskFor) {
  const auto& bags = level->_bagsController->_bags;
  ASSERT_GE(bags.size(), 1u);
  ASSERT_LE(bags.size(), 3u);
  for (const auto& bag : bags) {
    const auto slots = [&](std::string_view tag) {
      return std::ranges::count_if(bag->_points, [&](const auto& slot) { return slot->_tag == tag; });
    };
    // A task wants up to three, and the trolley shows the first bread of each slot.
    EXPECT_GE(slots(kRight), 3) << bag->GetNode().Name();
    EXPECT_GE(slots(kWrong), 1) << bag->GetNode().Name();
    EXPECT_TRUE(bag->_tutorialPoint) << bag->GetNode().Name();
    ASSERT_FALSE(bag->_breadsType.empty()) << bag->GetNode().Name();
    for (const BREAD_TYPE kind : bag->_breadsType) {
      const auto takers = std::ranges::count_if(bags, [&](const auto& other) { return other->Takes(kind); });
      // Each bag that takes a kind may need three of it, so a kind taken by two bags needs at
      // least six breads on the counter.
      EXPECT_GE(std::ssize(Breads(kind)), 3 * takers) << NameOf(kind);
      Want({{kind, 1}});
      EXPECT_TRUE(level->Tasks().at(0)->_icoSR->sprite) << NameOf(kind);
    }
  }
}

TEST_F(Bakery, TheHintCarriesAWantedBreadToItsBagUntilTheChildHasDoneSo) {
  // Two are wanted, so one is still open after the first is bagged. The hint ending then is due to
  // the child's success and not to a finished task.
  Want({{BREAD_4, 2}});
  const auto finger = TutorialController::instance->_finger;
  const auto pointsAt = [&](Vec2 place) {
    // Captured by value, because the returned check runs after this call, when its parameter is
    // gone.
    return [=] { return Distance(finger->Position(), place) < 0.1f; };
  };
  child.WaitUntil(pointsAt(Bread(BREAD_4)->GetNode().Parent()->Position() + Vec2{0, 0.1f}), 5);
  child.WaitUntil(pointsAt(BagFor(BREAD_4)->_tutorialPoint->Position()), 5);

  Bag(BREAD_4);
  EXPECT_FALSE(TutorialController::instance->IsPlay());
}

TEST_F(Bakery, EveryBagRidesInTheTrolleyAsTheChildFilledIt) {
  Want({{BREAD_3, 3}});
  PlayToTheEnd(child);
  ASSERT_EQ(Storage_Purchases::PurchasesCount(LEVEL_TYPE::Map_Food), 3);

  const auto trolley = Spawn<Common_CartItems>("use: mall/shopping/loaded_trolley");
  trolley->Init();
  Node& look = trolley->Items().at(2)->_curSkin->GetNode();
  auto shown = look.GetComponentsInChildren<SpriteRenderer>();
  const auto bagged = BagFor(BREAD_3)->GetItems<FoodBreads_Product>();
  // The look in the trolley also has pictures that are not bread. Keeping those with the bread's
  // own sprite should leave exactly the three that were bagged.
  std::erase_if(
      shown, [&](const auto& picture) { return picture->sprite != bagged.at(0)->_spriteRenderer->sprite; });
  ASSERT_EQ(shown.size(), 3u);
  // Pictures and breads are matched by position in their lists, so both have to be in the same
  // order.
  for (int i = 0; const auto& bread : bagged) {
    const Node& picture = shown[i++]->GetNode();
    // The bread's place is converted into the bag's own space, because the trolley shows the bag
    // somewhere else.
    const Vec2 inBag = BagFor(BREAD_3)->GetNode().ToLocal(bread->Position());
    EXPECT_THAT(picture.LocalPosition(), IsAt(inBag.x, inBag.y));
    EXPECT_THAT(picture.LocalScale(), IsAt(bread->GetNode().Scale().x, bread->GetNode().Scale().y));
    EXPECT_NEAR(DeltaAngle(picture.LocalAngle(), bread->GetNode().Angle()), 0, 0.1f);
  }
}

TEST_F(Bakery, BackLeavesWithoutAPurchase) {
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  EXPECT_TRUE(level->IsSceneChange());
  WaitForNextLevel(child);
  EXPECT_THAT(Storage_Purchases::Purchases(), testing::IsEmpty());
}

}  // namespace
