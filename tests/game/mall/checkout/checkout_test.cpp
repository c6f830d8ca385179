/*
 * Takes bags through the checkout, from the belt to the last coin, and checks the scanning, the
 * payment and what is stored about the hall. Arrive has to come first in a test, after any tasks
 * are created, because it stores the purchases and then enters the level. Payment opens only when
 * the bags are through, which the tests recognise by the sound of the money panel.
 */
#include "game/mall/checkout/checkout.h"

#include "game/mall/shopping/tasks.h"
#include "tests/support/level_test.h"

namespace {

class Checkout : public LevelTest<Cash_General> {
 protected:
  void Arrive(int bags) {
    StartGame(child);
    Storage_PurchasesInfo_ClothPack bag;
    bag._levelType = LEVEL_TYPE::Cloth_Shooes;
    for (int i = 0; i < bags; ++i) Storage_Purchases::PurchaseAdd(bag);
    Enter(LEVEL_TYPE::Cash, LEVEL_TYPE::Map_Cloth);
    // Without bags the level is left at once, so there is no greeting to wait for.
    if (bags > 0)
      child.WaitUntil([&] { return heard.Count(AVoice::v65_Hello_please_put_your_goods_at_the_checkout); });
  }

  Ref<Common_CartItem> NextBag() const { return FirstTouchable(level->_cart->Bags()); }
  bool IsPaymentOpen() const { return heard.Count(ASound::Cash_PanelmoneyShow) > 0; }
  int Price() const { return level->_cash->Price(); }

  // Hands over each entry of that value on the panel, waiting until it can be touched; without a
  // matching entry nothing happens.
  void Offer(MONEY_TYPE money) {
    for (const auto& entry : level->_panelMoney->GetItems()) {
      if (entry->Params() != ItemParams(money)) continue;
      child.WaitUntil([&] { return CanTouch(entry); });
      child.Drag(entry, level->_character->_pointsController);
    }
  }
};

TEST_F(Checkout, EveryBagIsScannedOnceEvenWhenBagsShareASlot) {
  constexpr int kMoreThanSlots = 18;
  Arrive(kMoreThanSlots);
  for (int taps = 0; taps < kMoreThanSlots; ++taps) {
    const auto bag = NextBag();
    ASSERT_TRUE(bag) << "after " << taps << " bags";
    child.Tap(bag);
  }
  EXPECT_FALSE(NextBag());
  // Eighteen bags take long to ride past the scanner, hence the generous limit.
  child.WaitUntil([&] { return IsPaymentOpen(); }, 120);
  EXPECT_EQ(heard.Count(ASound::Cash_ItemScan), kMoreThanSlots);
  // A bag costs from 2 to 19, so eighteen come to between 36 and 342.
  EXPECT_THAT(Price(), testing::AllOf(testing::Ge(2 * kMoreThanSlots), testing::Le(19 * kMoreThanSlots)));
}

TEST_F(Checkout, PaymentWaitsForABagThatIsStillInTheChildsHand) {
  Arrive(2);
  const auto first = NextBag();
  child.Tap(first);
  // The second bag is pressed and not let go, so the first rides on to its stopping place and
  // waits there.
  child.Press(NextBag());
  child.WaitSeconds(10);
  EXPECT_NEAR(first->Position().x, first->GetPoint()->Position().x - 1.675f, 1e-3f);
  EXPECT_FALSE(IsPaymentOpen());
  child.Release();
  child.WaitUntil([&] { return IsPaymentOpen(); });
}

TEST_F(Checkout, TooMuchMoneyFliesBackAndTheLastCoinEndsTheVisit) {
  Arrive(1);
  child.Tap(NextBag());
  child.WaitUntil([&] { return IsPaymentOpen(); });
  while (Price() > 1) Offer(MONEY_TYPE::M_1);
  child.WaitSeconds(1);
  // Counted once the coins have landed, so that a refused one that stayed behind would show as one
  // more.
  const auto given = AllInLevel<Cash_Money>().size();

  Offer(MONEY_TYPE::M_3);
  child.WaitSeconds(1);
  EXPECT_EQ(Price(), 1);
  EXPECT_EQ(AllInLevel<Cash_Money>().size(), given);

  Offer(MONEY_TYPE::M_1);
  // The level stays for at least two seconds after the last coin.
  EXPECT_GE(StepUntil([&] { return !level; }), 2 * Time::kFramesPerSecond);
  EXPECT_EQ(heard.Count(AVoice::v67_Thanks_for_the_purchase_come_again), 1);
}

TEST_F(Checkout, TheHallIsPaidAndItsBoughtDepartmentsTickedFromTheStart) {
  Storage_Tasks::Create(5);
  Arrive(1);
  Storage_Task& task = *Storage_Tasks::GetTask(LEVEL_TYPE::Map_Cloth);
  EXPECT_TRUE(task.GetInfo(LEVEL_TYPE::Cloth_Shooes)->IsComplete());
  EXPECT_FALSE(task.GetInfo(LEVEL_TYPE::Cloth_Dressing)->IsComplete());
  // This holds on arrival, before any coin is given, so leaving the checkout early loses nothing
  // that was ticked.
  EXPECT_TRUE(Storage_Purchases::PacketCheck(LEVEL_TYPE::Map_Cloth));
  EXPECT_TRUE(Storage_Purchases::Purchases().empty());
}

TEST_F(Checkout, WithNothingToPayForItLetsTheChildGo) {
  Arrive(0);
  EXPECT_TRUE(level->IsSceneChange());
}

}  // namespace
