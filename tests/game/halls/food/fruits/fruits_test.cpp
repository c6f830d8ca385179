#include "game/halls/food/fruits/fruits.h"

#include "game/framework/buttons/button.h"
#include "game/framework/hints/tutorial_controller.h"
#include "tests/game/halls/food/close_up.h"
#include "tests/game/halls/food/in_trolley.h"
#include "tests/support/level_test.h"
#include "tests/support/world.h"

namespace {

class FruitCounter : public LevelTest<FoodFruits_General> {
 protected:
  void SetUp() override {
    Enter(LEVEL_TYPE::Food_Fruits);
    WaitForBag();
  }

  void WaitForBag() {
    child.WaitUntil([this] { return level->IsProductsTouchable(); });
  }

  FRUITS_TYPE Wanted(int task) const { return level->Tasks().at(task)->GetTaskType<FRUITS_TYPE>(); }

  FRUITS_TYPE Unwanted() const {
    for (const FRUITS_TYPE kind : ValuesOf<FRUITS_TYPE>()) {
      if (kind != FRUITS_TYPE::NONE && !level->GetTask({kind})) return kind;
    }
    return FRUITS_TYPE::NONE;
  }

  /// Makes the goal of that kind exactly so many.
  void Goal(FRUITS_TYPE kind, int count) {
    level->_scales->AddGoal(static_cast<int>(kind), static_cast<float>(count), {});
  }

  static std::vector<Ref<FoodFruits_Product>> Products(FRUITS_TYPE kind) {
    auto products = AllInLevel<FoodFruits_Product>();
    std::erase_if(products, [kind](const auto& product) { return product->_fruitType != kind; });
    return products;
  }

  /// One of that kind that lies on the stand.
  Ref<FoodFruits_Product> OnStand(FRUITS_TYPE kind) const {
    for (const auto& product : Products(kind)) {
      if (!level->_bag->GetPoint(product) && CanTouch(product)) return product;
    }
    return nullptr;
  }

  void Drop(Ref<FoodFruits_Product> product, const Target& where) {
    child.Drag(product, where);
    child.WaitUntil([&] { return !product->IsFlying(); });
    child.WaitFrames(2);
  }
  void Bag(FRUITS_TYPE kind) { Drop(OnStand(kind), level->_bag->_ticket->_transform); }

  bool IsLit() const { return level->_scales->_button->IsLit(); }
  float Weight() const { return level->_bag->GetItemsWeight(kRight); }

  void Print() {
    child.Tap(level->_scales->_button);
    child.WaitUntil([this] { return CanTouch(level->_scales->_ticket); });
  }
  void StickTicket() {
    child.Drag(level->_scales->_ticket, level->_bag->_ticket->_transform);
    child.WaitUntil([this] { return CanTouch(level->_bag->_cartItem); });
  }
  void ToTrolley() {
    const auto bag = level->_bag;
    child.Drag(bag->_cartItem, level->_cart->_container);
    child.WaitUntil([&] { return level->_bag != bag; });
  }
};

TEST_F(FruitCounter, OnlyTheExactCountLightsThePrintButton) {
  const FRUITS_TYPE kind = Wanted(0);
  Goal(kind, 2);
  Bag(kind);
  EXPECT_FALSE(IsLit());
  Bag(kind);
  EXPECT_TRUE(IsLit());
  EXPECT_EQ(TutorialController::instance->SettingName(), "Food_ScalesButton");
  Bag(kind);
  EXPECT_FALSE(IsLit());
  EXPECT_FALSE(TutorialController::instance->IsPlay());

  const auto inBag = level->_bag->AllItems(kRight).front().As<FoodFruits_Product>();
  Drop(inBag, Vec2{-0.4f, 0.4f});
  child.WaitUntil([&] { return CanTouch(inBag); });
  EXPECT_FLOAT_EQ(Weight(), 2);
  EXPECT_TRUE(IsLit());
}

TEST_F(FruitCounter, AnotherKindOrAnUnwantedOneShakesItsHeadAndGoesHome) {
  const FRUITS_TYPE kind = Wanted(0);
  Bag(kind);
  for (const FRUITS_TYPE other : {Wanted(1), Unwanted()}) {
    const auto product = OnStand(other);
    const Vec3 home = product->Position();
    const int wrongs = heard.Count(ASound::Common_ItemWrong);
    Drop(product, level->_bag->_ticket->_transform);
    child.WaitUntil([&] { return CanTouch(product); });
    EXPECT_EQ(product->Position(), home) << NameOf(other);
    EXPECT_EQ(heard.Count(ASound::Common_ItemWrong), wrongs + 1) << NameOf(other);
  }
  EXPECT_EQ(level->Bag()->GetItemsInsideType(), kind);
  EXPECT_FLOAT_EQ(Weight(), 1);

  // Emptied, the bag takes any wanted kind again.
  const auto first = level->_bag->AllItems(kRight).front().As<FoodFruits_Product>();
  Drop(first, Vec2{-0.4f, 0.4f});
  Bag(Wanted(1));
  EXPECT_EQ(level->Bag()->GetItemsInsideType(), Wanted(1));
}

TEST_F(FruitCounter, WhatLandsAfterThePrintStaysPutUntilTheNextBagHasShown) {
  // Lets go of the product far enough from where it will fly that the button is pressed during the flight.
  const auto letGoAndPrint = [&](Ref<FoodFruits_Product> product, const Target& where) {
    child.Press(product);
    child.MoveTo(where);
    child.Release();
    child.Tap(level->_scales->_button);
    EXPECT_TRUE(product->IsFlying());
    child.WaitUntil([&] { return CanTouch(level->_scales->_ticket); });
    EXPECT_FALSE(product->IsFlying());
    EXPECT_FALSE(product->_touchObject->IsTouchable());
  };

  const FRUITS_TYPE kind = Wanted(0);
  Goal(kind, 2);
  Bag(kind);
  Bag(kind);
  const auto intoBag = OnStand(kind);
  const Vec3 bag = level->_bag->Position();
  letGoAndPrint(intoBag, Vec2{bag.x - 0.26f, bag.y - 0.05f});
  EXPECT_TRUE(level->_bag->GetPoint(intoBag));
  StickTicket();
  ToTrolley();
  WaitForBag();
  EXPECT_FALSE(intoBag->_touchObject->IsTouchable());

  Goal(Wanted(1), 1);
  Bag(Wanted(1));
  const auto goingHome = OnStand(Wanted(2));
  letGoAndPrint(goingHome, Vec2{goingHome->Position().x, goingHome->Position().y - 0.5f});
  StickTicket();
  ToTrolley();
  EXPECT_FALSE(goingHome->_touchObject->IsTouchable());
  WaitForBag();
  EXPECT_TRUE(goingHome->_touchObject->IsTouchable());
}

TEST_F(FruitCounter, ASecondProductInOneSlotIsSoldAndRecordedWithTheBag) {
  const FRUITS_TYPE kind = Wanted(0);
  Goal(kind, 2);
  // Leave the bag a single slot for the kind, so that the second product shares it.
  bool isFirst = true;
  for (const auto& slot : level->_bag->_points) {
    const auto fruitSlot = slot.As<FoodFruits_BagPoint>();
    if (fruitSlot->_tag != kRight || fruitSlot->_fruitType != kind) continue;
    if (!isFirst) fruitSlot->_fruitType = FRUITS_TYPE::NONE;
    isFirst = false;
  }
  Bag(kind);
  Bag(kind);
  const auto sold = level->_bag->AllItems(kRight);
  ASSERT_EQ(sold.size(), 2u);
  ASSERT_EQ(level->_bag->GetItems().size(), 1u);
  ASSERT_TRUE(IsLit());

  Print();
  StickTicket();
  ToTrolley();
  WaitForBag();
  for (const auto& product : sold) EXPECT_FALSE(product->_touchObject->IsTouchable());

  PlayToTheEnd(child);
  const auto& record =
      dynamic_cast<const Storage_PurchasesInfo_FoodPacket&>(*Storage_Purchases::Purchases().at(0));
  EXPECT_EQ(record._itemsInfo.size(), 2u);
}

TEST_F(FruitCounter, WhileTheTicketIsAwaitedTheCameraShowsTheBagAndTheTicketCloseUp) {
  const FRUITS_TYPE kind = Wanted(0);
  Goal(kind, 1);
  Bag(kind);
  Print();
  child.WaitSeconds(1);
  const auto& camera = *CameraController::instance->_cameraMain;
  EXPECT_FLOAT_EQ(camera.orthographicSize, 0.75f);
  ExpectInViewOnEveryScreen({level->_scales->_ticket->GetRect(), level->_bag->_cartItem->GetRect()});
  StickTicket();
  child.WaitSeconds(1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 1);
  EXPECT_THAT(camera.GetNode().Position(), IsAt(0, 0));
}

TEST_F(FruitCounter, ABagDroppedBesideTheTrolleyIsWeighedAgainWithoutAnotherPrint) {
  const FRUITS_TYPE kind = Wanted(0);
  Goal(kind, 1);
  Bag(kind);
  Print();
  StickTicket();
  const auto handle = level->_bag->_cartItem;
  child.Press(handle);
  child.MoveTo(Vec2{-0.4f, 0.5f});
  child.WaitUntil([&] { return level->_scales->_arrow->GetNode().LocalAngle() > 59; });
  child.Release();
  child.WaitUntil([&] { return CanTouch(handle); });
  EXPECT_EQ(heard.Count(ASound::FFruits_Scales_Weighing), 1);
  EXPECT_FLOAT_EQ(level->_scales->_arrow->AngleTo(), 0);
  EXPECT_FALSE(IsLit());
}

TEST_F(FruitCounter, TheStandAndTheBagHoldEnoughOfEveryKind) {
  std::vector<FRUITS_TYPE> drawn;
  for (int task = 0; task < 3; ++task) drawn.push_back(Wanted(task));
  std::ranges::sort(drawn);
  EXPECT_EQ(std::ranges::unique(drawn).begin(), drawn.end()) << "three different kinds";

  const auto& bag = *level->_prefabBag;
  const auto entry = Spawn<FoodFruits_ScrollItem_Task>("use: halls/food/fruits/task");
  for (const FRUITS_TYPE kind : ValuesOf<FRUITS_TYPE>()) {
    if (kind == FRUITS_TYPE::NONE) continue;
    EXPECT_GE(level->_productsController->GetProducts({kind}).size(), 1u) << NameOf(kind);
    EXPECT_GE(bag.GetPointsCount(kind), 1) << NameOf(kind);
    entry->SetParams({kind});
    EXPECT_EQ(entry->TaskInfo()._fruitType, kind);
    EXPECT_TRUE(entry->TaskInfo()._ticket) << NameOf(kind);
  }
  EXPECT_GE(level->_cart->_container->_points.size(), 3u);
  // The band is narrower than one product's turn at the largest goal, so only the exact count prints.
  const auto& needle = *level->_scales->_arrow;
  const float half = (needle._angleGoalRange.x - needle._angleGoalRange.y) / 2;
  const float middle = (needle._angleGoalRange.x + needle._angleGoalRange.y) / 2;
  int largest = 0;
  for (const FRUITS_TYPE kind : ValuesOf<FRUITS_TYPE>())
    largest = std::max(largest, bag.GetPointsCount(kind));
  EXPECT_LT(half, (needle._angleTotalRange.x - middle) / static_cast<float>(largest));
}

TEST_F(FruitCounter, EachBagRidesInTheTrolleyWithItsTicketAndItsProduce) {
  PlayToTheEnd(child);
  ASSERT_EQ(Storage_Purchases::PurchasesCount(LEVEL_TYPE::Map_Food), 3);
  for (int bag = 0; bag < 3; ++bag) {
    const auto& record =
        dynamic_cast<const Storage_PurchasesInfo_FoodPacket&>(*Storage_Purchases::Purchases().at(bag));
    const auto shown = SpritesInTrolley(bag);
    EXPECT_EQ(std::ranges::count(shown, record._ticket), 1);
    const Sprite produce = record._itemsInfo.at(0)._sprite;
    EXPECT_GE(record._itemsInfo.size(), 2u);
    EXPECT_EQ(std::ranges::count(shown, produce), std::ssize(record._itemsInfo));
  }
}

TEST_F(FruitCounter, BackLeavesWithoutAPurchase) {
  Bag(Wanted(0));
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  EXPECT_TRUE(level->IsSceneChange());
  WaitForNextLevel(child);
  EXPECT_THAT(Storage_Purchases::Purchases(), testing::IsEmpty());
}

}  // namespace
