/*
 * Checks the weighing of fruit from the first product to the bag in the trolley. Most tests set a
 * goal for one kind, drop products into the bag and read the needle's weight and the print button.
 * After the print the order is fixed: the ticket appears, it is stuck on the bag, the bag goes to
 * the trolley and the next bag comes in. What can be touched depends on the stage reached, and two
 * tests look at products and bags let go at awkward moments.
 */
#include "game/framework/hints/tutorial_controller.h"
#include "tests/game/halls/food/fruits/fruit_counter.h"

namespace {

TEST_F(FruitCounter, OnlyTheExactCountLightsThePrintButton) {
  const FRUITS_TYPE kind = Wanted(0);
  // Each fruit weighs 1, so with a goal of 2 the button must be dark at 1, lit at 2 and dark again
  // at 3.
  Goal(kind, 2);
  PutInBag(kind);
  EXPECT_FALSE(IsLit());
  PutInBag(kind);
  EXPECT_TRUE(IsLit());
  EXPECT_EQ(TutorialController::instance->SettingName(), "Food_ScalesButton");
  PutInBag(kind);
  EXPECT_FALSE(IsLit());
  // The hint for the button has to vanish with the light, since pressing is no longer the right
  // move.
  EXPECT_FALSE(TutorialController::instance->IsPlay());

  const auto inBag = level->_bag->AllItems(kRight).front().As<FoodFruits_Product>();
  // Taking one out of three brings the weight back to 2, so the light must also return on the way
  // down.
  Drop(inBag, Vec2{-0.4f, 0.4f});
  child.WaitUntil([&] { return CanTouch(inBag); });
  EXPECT_FLOAT_EQ(Weight(), 2);
  EXPECT_TRUE(IsLit());
}

TEST_F(FruitCounter, AnotherKindOrAnUnwantedOneShakesItsHeadAndGoesHome) {
  const FRUITS_TYPE kind = Wanted(0);
  PutInBag(kind);
  // The first of these is on the list but differs from what is in the bag; the second is not on
  // the list at all.
  for (const FRUITS_TYPE other : {Wanted(1), Unwanted()}) {
    const auto product = OnStand(other);
    const Vec3 home = product->Position();
    const int wrongs = heard.Count(ASound::Common_ItemWrong);
    Drop(product, Bag());
    // A refused product can be touched again once it is home, so its position is compared after
    // that.
    child.WaitUntil([&] { return CanTouch(product); });
    EXPECT_EQ(product->Position(), home) << NameOf(other);
    EXPECT_EQ(heard.Count(ASound::Common_ItemWrong), wrongs + 1) << NameOf(other);
  }
  EXPECT_EQ(level->Bag()->GetItemsInsideType(), kind);
  EXPECT_FLOAT_EQ(Weight(), 1);

  // Emptied, the bag takes any wanted kind again.
  const auto first = level->_bag->AllItems(kRight).front().As<FoodFruits_Product>();
  // The bag's kind is decided by what lies in it, so removing its one product leaves it open to
  // another kind.
  Drop(first, Vec2{-0.4f, 0.4f});
  PutInBag(Wanted(1));
  EXPECT_EQ(level->Bag()->GetItemsInsideType(), Wanted(1));
}

TEST_F(FruitCounter, WhatLandsAfterThePrintStaysPutUntilTheNextBagHasShown) {
  // Lets go of the product far enough from where it will fly that the button is pressed during the flight.
  const auto letGoAndPrint = [&](Ref<FoodFruits_Product> product, const Target& where) {
    child.Press(product);
    child.MoveTo(where);
    child.Release();
    child.Tap(level->_scales->_button);
    // Guards the test itself: if the product had already landed when the button was pressed, the
    // case would not be covered.
    EXPECT_TRUE(product->IsFlying());
    WaitForTicket();
    EXPECT_FALSE(product->IsFlying());
    EXPECT_FALSE(product->_touchObject->IsTouchable());
  };

  const FRUITS_TYPE kind = Wanted(0);
  Goal(kind, 2);
  PutInBag(kind);
  PutInBag(kind);
  const auto intoBag = OnStand(kind);
  const Vec3 bag = level->_bag->Position();
  // Let go beside the bag's middle, which is near enough to be accepted yet leaves a stretch to
  // fly.
  letGoAndPrint(intoBag, Vec2{bag.x - 0.26f, bag.y - 0.05f});
  // The third fruit is still taken in, although the goal of 2 was already reached and the ticket
  // printed.
  EXPECT_TRUE(level->_bag->GetPoint(intoBag));
  StickTicket();
  ToTrolley();
  WaitForBag();
  // It left with the old bag, so the arrival of a new one must not make it touchable.
  EXPECT_FALSE(intoBag->_touchObject->IsTouchable());

  Goal(Wanted(1), 1);
  PutInBag(Wanted(1));
  const auto goingHome = OnStand(Wanted(2));
  // Half a unit below its place on the stand there is no bag, so the product flies home.
  letGoAndPrint(goingHome, Vec2{goingHome->Position().x, goingHome->Position().y - 0.5f});
  StickTicket();
  ToTrolley();
  // Lying at home is not enough: the product remains locked after the old bag is in the trolley
  // and is released once the new bag has shown.
  EXPECT_FALSE(goingHome->_touchObject->IsTouchable());
  WaitForBag();
  EXPECT_TRUE(goingHome->_touchObject->IsTouchable());
}

TEST_F(FruitCounter, ABagDroppedBesideTheTrolleyIsWeighedAgainWithoutAnotherPrint) {
  const FRUITS_TYPE kind = Wanted(0);
  Goal(kind, 1);
  PutInBag(kind);
  Print();
  StickTicket();
  const auto handle = level->_bag->_cartItem;
  child.Press(handle);
  child.MoveTo(Vec2{-0.4f, 0.5f});
  // Waits for the needle to swing back from the goal at 0 to nearly its empty position, so that
  // the return to the scales shows as a new weighing.
  child.WaitUntil([&] { return level->_scales->_arrow->GetNode().LocalAngle() > 59; });
  child.Release();
  child.WaitUntil([&] { return CanTouch(handle); });
  EXPECT_EQ(heard.Count(ASound::FFruits_Scales_Weighing), 1);
  // The needle heads for the goal again, yet the button stays dark because this bag already has
  // its ticket.
  EXPECT_FLOAT_EQ(level->_scales->_arrow->AngleTo(), 0);
  EXPECT_FALSE(IsLit());
}

TEST_F(FruitCounter, TheStandAndTheBagHoldEnoughOfEveryKind) {
  std::vector<FRUITS_TYPE> drawn;
  for (int task = 0; task < 3; ++task) drawn.push_back(Wanted(task));
  std::ranges::sort(drawn);
  // Equal kinds stand side by side after sorting, so unique reaches the end only if there are
  // none.
  EXPECT_EQ(std::ranges::unique(drawn).begin(), drawn.end()) << "three different kinds";

  const auto& bag = *level->_prefabBag;
  const auto entry = Spawn<FoodFruits_ScrollItem_Task>("use: halls/food/fruits/task");
  for (const FRUITS_TYPE kind : ValuesOf<FRUITS_TYPE>()) {
    if (kind == FRUITS_TYPE::NONE) continue;
    EXPECT_GE(level->_productsController->GetProducts({kind}).size(), 1u) << NameOf(kind);
    // Read from the prefab, so this covers the bag before any goal has changed its slots.
    EXPECT_GE(bag.GetPointsCount(kind), 1) << NameOf(kind);
    entry->SetParams({kind});
    EXPECT_EQ(entry->TaskInfo()._fruitType, kind);
    EXPECT_TRUE(entry->TaskInfo()._ticket) << NameOf(kind);
  }
  EXPECT_GE(level->_cart->_container->_points.size(), 3u);
  // The band is narrower than one product's turn at the largest goal, so only the exact count prints.
  const auto& needle = *level->_scales->_arrow;
  // The needle's angle falls as the weight grows, so x is the upper end of the range and y the
  // lower.
  const float half = (needle._angleGoalRange.x - needle._angleGoalRange.y) / 2;
  const float middle = (needle._angleGoalRange.x + needle._angleGoalRange.y) / 2;
  int largest = 0;
  for (const FRUITS_TYPE kind : ValuesOf<FRUITS_TYPE>())
    largest = std::max(largest, bag.GetPointsCount(kind));
  // One product turns the needle by the way from empty to the middle, divided by the goal. If that
  // way were 60 and the largest goal 6, a product would turn it by 10, and half the band would
  // have to stay under 10 for 5 and 7 to miss it.
  EXPECT_LT(half, (needle._angleTotalRange.x - middle) / static_cast<float>(largest));
}

}  // namespace
