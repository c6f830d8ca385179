/*
 * Checks the meat counter, where a whole piece may be too heavy for the bag and has to be cut on
 * the desk. The tests follow a piece from the case to the desk, under the knife and as parts into
 * the bag, and look at what happens when it is taken away or sent home in between. Others cover
 * printing during a flight, the trolley that rolls in for each bag, and whether case, bag and desk
 * have room for every kind. Cutting destroys the whole piece while its parts live on, so
 * references to the parts are taken beforehand.
 */
#include "engine/physics/collider.h"
#include "game/framework/animation/object_jelly.h"
#include "tests/game/halls/food/meat/meat_counter.h"

namespace {

TEST_F(MeatCounter, AStrokeCutsOnlyOnceTheKnifeHasTravelledFarEnoughInsideThePiece) {
  const MEAT_TYPE kind = Wanted(0);
  const auto piece = PieceOnDesk(kind);
  // A copy of the list, because the piece that owns it is destroyed by the cut.
  const auto parts = piece->_items;
  ASSERT_EQ(parts.size(), 3u);

  // In, a little way, out and in again: the travel starts anew.
  TakeKnife(piece, -0.5f);
  Stroke(piece, -0.3f);
  Stroke(piece, -0.55f);
  Stroke(piece, -0.3f);
  // From the second entry the blade has gone no further than 0.2 left of the middle, which is too
  // little by itself. Adding the first visit's way to it would cut too early.
  Stroke(piece, -0.2f);
  EXPECT_TRUE(piece);
  EXPECT_EQ(heard.Count(ASound::FMeat_KnifeCut), 0);
  // The same visit carried on to 0.2 right of the middle is long enough.
  Stroke(piece, 0.2f);
  child.Release();
  WaitForRest();
  EXPECT_FALSE(piece);
  EXPECT_EQ(heard.Count(ASound::FMeat_KnifeCut), 1);
  for (const auto& part : parts) {
    // The parts take places on the desk itself, where they can be picked up at once.
    EXPECT_EQ(part->GetPoint()->PointsController(), level->_desk.As<Common_PointsController>());
    EXPECT_TRUE(CanTouch(part));
  }
  EXPECT_EQ(level->_productsController->GetProducts({kind}).size(), 5u);
}

TEST_F(MeatCounter, APieceTakenFromTheDeskCannotBeCut) {
  const auto piece = PieceOnDesk(Wanted(0));
  const auto& blade = *piece->GetNode().GetComponentInChildren<Common_ItemCollider>();
  EXPECT_TRUE(blade.IsEnable());
  child.Press(piece);
  child.WaitFrames(2);
  // The area that the knife cuts goes off as soon as the piece is lifted, not when it lands
  // elsewhere.
  EXPECT_FALSE(blade.IsEnable());
  child.MoveTo(Vec2{0.4f, 0.6f});
  child.Release();
  WaitForRest();
  EXPECT_FALSE(piece->GetPoint());
  // Still off after the piece was dropped away from the desk, since it has no place there any
  // more.
  EXPECT_FALSE(blade.IsEnable());
}

TEST_F(MeatCounter, AWholePieceThatMakesTheBagTooHeavyHopsOntoTheDeskAndIsWeighedOut) {
  const MEAT_TYPE kind = Wanted(0);
  Goal(kind, 2);
  Drop(AtHome<FoodMeat_ProductSingle>(kind), Bag());
  const auto piece = AtHome<FoodMeat_ProductMulty>(kind);
  Drop(piece, Bag());
  // The piece was dropped on the bag, yet it ends up on the desk.
  EXPECT_EQ(piece->GetPoint()->PointsController(), level->_desk.As<Common_PointsController>());
  // Only the single product is left on the scales, so the piece adds nothing to the weight.
  EXPECT_FLOAT_EQ(Weight(), 1);

  // A part is never sent back, however heavy.
  Cut(piece);
  Drop(level->_desk->GetItems().front(), Bag());
  // The single product and one part make the goal of 2.
  EXPECT_TRUE(IsLit());
  Drop(level->_desk->GetItems().front(), Bag());
  // The second part takes the weight to 3, over the goal, and still it stays in the bag where a
  // whole piece would have hopped out.
  EXPECT_FLOAT_EQ(Weight(), 3);
  EXPECT_FALSE(IsLit());
}

TEST_F(MeatCounter, APieceThatTheDeskSendsHomeIsNoLongerCut) {
  const MEAT_TYPE kind = Wanted(0);
  Goal(kind, 1);
  const auto piece = PieceOnDesk(kind);
  PutInBag(kind);
  Print();
  StickTicket();
  child.WaitSeconds(1);
  // Makes sure that the desk has given the piece up by now; otherwise the stroke below would test
  // an ordinary cut.
  ASSERT_FALSE(piece->GetPoint());
  // The knife follows the piece to wherever it lies now, so the stroke does cross it and still
  // must not cut.
  Cut(piece);
  EXPECT_TRUE(piece);
  EXPECT_EQ(heard.Count(ASound::FMeat_KnifeCut), 0);
}

TEST_F(MeatCounter, TheDeskKeepsKindsApartAndWholePiecesOffSingleOnes) {
  const MEAT_TYPE a = Wanted(0);
  const MEAT_TYPE b = Wanted(1);
  const auto& desk = *level->_desk;
  PieceOnDesk(a);
  // The second number in these requests is the part: 0 stands for a whole piece, 1 for a part or a
  // single product.
  EXPECT_TRUE(desk.GetPointFree({b, 0})) << "a second whole piece of another kind";
  Cut(desk.GetItems<FoodMeat_ProductMulty>().front());
  EXPECT_FALSE(desk.GetPointFree({a, 1})) << "all three places taken";
  Drop(desk.GetItems().front(), Bag());
  // Two parts of the first kind remain, so the freed place is open to that kind alone.
  EXPECT_TRUE(desk.GetPointFree({a, 1}));
  EXPECT_FALSE(desk.GetPointFree({b, 1}));
  EXPECT_FALSE(desk.GetPointFree({b, 0}));
  // Even the same kind is refused as a whole piece while parts lie on the desk.
  EXPECT_FALSE(desk.GetPointFree({a, 0}));

  const auto single = AtHome<FoodMeat_ProductSingle>(b);
  const Vec3 home = single->Position();
  Drop(single, Desk());
  // Dropped on the desk among parts of another kind, the product flies back to exactly where it
  // was.
  EXPECT_EQ(single->Position(), home);
}

TEST_F(MeatCounter, WhatLandsAfterThePrintStaysPutUntilTheNextBagHasShown) {
  const MEAT_TYPE kind = Wanted(0);
  Goal(kind, 1);
  // Leaves three parts on the desk. One fills the goal of 1, and the other two are there to be
  // cleared away by the print.
  Cut(PieceOnDesk(kind));
  const auto parts = level->_desk->GetItems();
  Drop(parts.at(0), Bag());
  ASSERT_TRUE(IsLit());
  const auto intoBag = AtHome<FoodMeat_ProductSingle>(kind);
  const Vec3 bag = level->_bag->Position();
  child.Press(intoBag);
  // Released a little to the side of the bag, so that the button can be pressed while the product
  // is still flying.
  child.MoveTo(Vec2{bag.x - 0.26f, bag.y - 0.05f});
  child.Release();
  child.Tap(level->_scales->_button);
  ASSERT_TRUE(intoBag->IsFlying());
  WaitForRest();
  EXPECT_TRUE(level->_bag->GetPoint(intoBag));
  // One product landed in the bag and two parts left the desk; all three must be at rest and
  // locked.
  for (const Ref<Common_Item>& product : {intoBag.As<Common_Item>(), parts.at(1), parts.at(2)}) {
    EXPECT_FALSE(product->IsFlying());
    EXPECT_FALSE(product->_touchObject->IsTouchable());
  }
  EXPECT_THAT(level->_desk->GetItems(), testing::IsEmpty());

  WaitForTicket();
  StickTicket();
  ToTrolley();
  // The old bag being in the trolley does not unlock the parts; the next bag showing does.
  EXPECT_FALSE(parts.at(1)->_touchObject->IsTouchable());
  WaitForBag();
  EXPECT_TRUE(parts.at(1)->_touchObject->IsTouchable());
  // This one went away inside the old bag and so stays locked.
  EXPECT_FALSE(intoBag->_touchObject->IsTouchable());
}

TEST_F(MeatCounter, TheTrolleyRollsInForEachTicketedBagAndTheThirdEndsTheLevel) {
  // The trolley starts out of sight, so its first arrival is part of what is played.
  EXPECT_EQ(level->_cart->_objectAnimation->CompleteKey(), "hide");
  PlayToTheEnd(child);
  EXPECT_EQ(Storage_Purchases::PurchasesCount(LEVEL_TYPE::Map_Food), 3);
  EXPECT_EQ(heard.Count(ASound::FMeat_BagPutcart), 3);
}

TEST_F(MeatCounter, TheCaseTheBagAndTheDeskHoldWhatEveryKindNeeds) {
  const auto& bag = *level->_prefabBag;
  const auto& desk = *level->_desk;
  const auto entry = Spawn<FoodMeat_ScrollItem_Task>("use: halls/food/meat/task");
  const auto slots = [](const Common_PointsController& controller, MEAT_TYPE kind, int partId) {
    return std::ranges::count_if(controller._points, [&](const auto& point) {
      // Counts the points tagged for regular use that accept this kind and part, on the bag and
      // the desk alike.
      return point->_tag == kRight && point.template As<FoodMeat_Point>()->Takes({kind, partId});
    });
  };
  for (const MEAT_TYPE kind : ValuesOf<MEAT_TYPE>()) {
    if (kind == MEAT_TYPE::NONE) continue;
    const auto products = level->_productsController->GetProducts({kind});
    EXPECT_GE(products.size(), 1u) << NameOf(kind);
    for (const auto& product : products) {
      const int partId = product->GetParam<int>("partId");
      EXPECT_GE(slots(bag, kind, partId), 1) << NameOf(kind);
      EXPECT_GE(slots(desk, kind, partId), 1) << NameOf(kind);
      const auto piece = product.As<FoodMeat_ProductMulty>();
      if (!piece) continue;
      EXPECT_GE(piece->_items.size(), 2u);
      // All parts of one piece must fit on the desk together, or a cut would leave some without a
      // place.
      EXPECT_GE(slots(desk, kind, 1), std::ssize(piece->_items));
      for (const auto& part : piece->_items) {
        // Part 0 is the whole piece, so a part with that number would be taken for one.
        EXPECT_NE(part->GetParam<int>("partId"), 0);
        EXPECT_TRUE(part->_touchObject && part->_anim);
      }
      const auto cut = piece->GetNode().GetComponentInChildren<Common_ItemCollider>()->_collider->Bounds();
      // The knife must be able to travel the full cutting distance inside the piece, with 0.1 to
      // spare for where it enters.
      EXPECT_GE(cut.width, FoodMeat_ProductMulty::kCutDistance + 0.1f);
      const Vec3 place = desk.GetPointFree({kind, 0})->Position();
      // The spot where a whole piece lies has to be within the area of the desk's own collider.
      EXPECT_TRUE(desk._collider->_collider->Contains(Vec2{place.x, place.y}));
    }
    entry->SetParams({kind});
    EXPECT_EQ(entry->TaskInfo()._meatType, kind);
    EXPECT_TRUE(entry->TaskInfo()._ticket) << NameOf(kind);
  }
  // The level ends with the third bag, so the trolley needs a place for each of the three.
  EXPECT_GE(level->_cart->_container->_points.size(), 3u);
}

}  // namespace
