/*
 * Runs one set of tests on both the fruit and the meat counter, from the first product in the bag
 * to the purchase on record. The steps come from each counter's fixture and must be taken in
 * order: fill the bag to its goal, print the ticket, stick it on, and drag the bag to the trolley.
 * Most tests lower the goal to 1 or 2 first, so that as many single products light the button.
 */
#include "game/framework/hints/tutorial_controller.h"
#include "tests/game/halls/food/close_up.h"
#include "tests/game/halls/food/fruits/fruit_counter.h"
#include "tests/game/halls/food/in_trolley.h"
#include "tests/game/halls/food/meat/meat_counter.h"

namespace {

/// What every counter where goods are weighed does alike.
template <class Counter>
class WeighingCounters : public Counter {};

struct CounterName {
  template <class Counter>
  static std::string GetName(int /*index*/) {
    // Whatever is not the fruit counter is called Meat, so a third counter in the list needs a
    // case of its own here.
    return std::is_same_v<Counter, FruitCounter> ? "Fruits" : "Meat";
  }
};

using Counters = testing::Types<FruitCounter, MeatCounter>;
TYPED_TEST_SUITE(WeighingCounters, Counters, CounterName);

TYPED_TEST(WeighingCounters, ASecondProductInOneSlotIsSoldAndRecordedWithTheBag) {
  // The base class depends on the type parameter, so its members are found only through this.
  const auto kind = this->Wanted(0);
  this->Goal(kind, 2);
  // With one slot left, the second product has to join the first: the bag then holds two products
  // but reports one item in its slots.
  this->LeaveOneSlot(kind);
  this->PutInBag(kind);
  this->PutInBag(kind);
  const auto sold = this->level->_bag->AllItems(kRight);
  ASSERT_EQ(sold.size(), 2u);
  ASSERT_EQ(this->level->_bag->GetItems().size(), 1u);
  ASSERT_TRUE(this->IsLit());

  this->Sell();
  this->WaitForBag();
  // The references outlive the sale, which shows that sold goods cannot be picked up again while
  // the next bag is being filled.
  for (const auto& product : sold) EXPECT_FALSE(product->_touchObject->IsTouchable());

  PlayToTheEnd(this->child);
  const auto& record =
      dynamic_cast<const Storage_PurchasesInfo_FoodPacket&>(*Storage_Purchases::Purchases().at(0));
  // The record must count products and not slots, or the one that shared a slot would be lost.
  EXPECT_EQ(record._itemsInfo.size(), 2u);
}

TYPED_TEST(WeighingCounters, TheFingerShowsEachStepOfABagInTurn) {
  const auto& hints = *TutorialController::instance;
  EXPECT_EQ(hints.SettingName(), "Food_ProductDrag");
  const auto kind = this->Wanted(0);
  this->Goal(kind, 1);
  this->PutInBag(kind);
  EXPECT_EQ(hints.SettingName(), "Food_ScalesButton");
  this->Print();
  EXPECT_EQ(hints.SettingName(), "Food_TicketDrag");
  this->StickTicket();
  EXPECT_EQ(hints.SettingName(), "Food_BagDrag");
  this->ToTrolley();
  this->WaitForBag();
  EXPECT_FALSE(hints.IsPlay()) << "the child knows each step now";
}

TYPED_TEST(WeighingCounters, WhileTheTicketIsAwaitedTheCameraShowsTheBagAndTheTicketCloseUp) {
  const auto kind = this->Wanted(0);
  this->Goal(kind, 1);
  this->PutInBag(kind);
  this->Print();
  // Gives the camera time to finish its move; the size of 0.75 against the usual 1 shows three
  // quarters of the normal height.
  this->child.WaitSeconds(1);
  const auto& camera = *CameraController::instance->_cameraMain;
  EXPECT_FLOAT_EQ(camera.orthographicSize, 0.75f);
  const auto& level = *this->level;
  ExpectInViewOnEveryScreen({level._scales->_ticket->GetRect(), level._bag->_cartItem->GetRect()});
  this->StickTicket();
  this->child.WaitSeconds(1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 1);
  EXPECT_THAT(camera.GetNode().Position(), IsAt(0, 0));
}

TYPED_TEST(WeighingCounters, EachBagRidesInTheTrolleyWithItsTicketAndItsGoods) {
  PlayToTheEnd(this->child);
  ASSERT_EQ(Storage_Purchases::PurchasesCount(LEVEL_TYPE::Map_Food), 3);
  for (int bag = 0; bag < 3; ++bag) {
    const auto& record =
        dynamic_cast<const Storage_PurchasesInfo_FoodPacket&>(*Storage_Purchases::Purchases().at(bag));
    const auto shown = SpritesInTrolley(bag);
    EXPECT_EQ(std::ranges::count(shown, record._ticket), 1);
    EXPECT_GE(record._itemsInfo.size(), 2u);
    for (const auto& product : record._itemsInfo) {
      // Goods of one kind share a sprite, so each picture is expected as often as the record holds
      // it: with two alike and one other, the counts are 2, 2 and 1.
      const auto alike = std::ranges::count_if(
          record._itemsInfo, [&](const auto& other) { return other._sprite == product._sprite; });
      EXPECT_EQ(std::ranges::count(shown, product._sprite), alike);
    }
  }
}

TYPED_TEST(WeighingCounters, InTheTrolleyTheGoodsLieInTheirBagAsTheChildPutThem) {
  const auto kind = this->Wanted(0);
  this->Goal(kind, 2);
  this->PutInBag(kind);
  this->PutInBag(kind);
  const auto bag = this->level->_bag;
  this->Sell();
  // Sell returns as soon as the next bag is in place, so the places of the goods are read only
  // some time later.
  this->child.WaitSeconds(2);
  // The handle is what rides in the trolley; the rest of the bag stays on the scales.
  const Node& handle = bag->_cartItem->GetNode();
  std::vector<Storage_PurchasesInfo_Filled::Product> placed;
  for (const Ref<Common_Item>& product : bag->AllItems(kRight)) {
    // A product may be drawn with several pictures, and the record has an entry for each.
    for (const auto& picture : product->GetParam<std::vector<Ref<SpriteRenderer>>>("SpriteRenderer")) {
      const Node& node = picture->GetNode();
      // Place and scale are taken relative to the handle: a picture of scale 0.5 on a handle of
      // scale 0.25 is recorded as 2.
      placed.push_back({picture->sprite, handle.ToLocal(node.Position()), node.Scale() / handle.Scale()});
    }
  }

  PlayToTheEnd(this->child);
  const auto& record =
      dynamic_cast<const Storage_PurchasesInfo_FoodPacket&>(*Storage_Purchases::Purchases().at(0));
  ASSERT_EQ(record._itemsInfo.size(), placed.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_THAT(record._itemsInfo[i]._pos, IsAt(placed[i]._pos.x, placed[i]._pos.y)) << i;
    EXPECT_NEAR(record._itemsInfo[i]._scale.x, placed[i]._scale.x, 1e-3f) << i;
  }
}

TYPED_TEST(WeighingCounters, BackLeavesWithoutAPurchase) {
  // A product already lies in the bag when the child leaves, and still nothing may be recorded.
  this->PutInBag(this->Wanted(0));
  this->child.Tap(this->level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  EXPECT_TRUE(this->level->IsSceneChange());
  WaitForNextLevel(this->child);
  EXPECT_THAT(Storage_Purchases::Purchases(), testing::IsEmpty());
}

}  // namespace
