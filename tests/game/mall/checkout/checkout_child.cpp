/*
 * Plays the checkout on the way out of the toy hall: lays the bags on the belt one after another,
 * then hands over money until the price is down to 0.
 */
#include "game/mall/checkout/checkout.h"
#include "tests/driver/scripted_child.h"

namespace {

void BuyToys() {
  // Goods that the child has already bought in the hall are paid for as they are; the three bags
  // are only for a start without them.
  if (Storage_Purchases::PurchasesCount(LEVEL_TYPE::Map_Toys) > 0) return;
  for (const LEVEL_TYPE department :
       {LEVEL_TYPE::Toys_Find, LEVEL_TYPE::Toys_Shelves, LEVEL_TYPE::Toys_Factory}) {
    Storage_PurchasesInfo_ToysPack bag;
    bag._levelType = department;
    Storage_Purchases::PurchaseAdd(bag);
  }
}

void UnloadOrPay(Child& child) {
  const auto checkout = InLevel<Cash_General>();
  if (const auto bag = FirstTouchable(checkout->_cart->Bags())) {
    child.Drag(bag, InLevel<Cash_Line>());
    // One at a time, as a child would who likes to watch them ride.
    return child.WaitUntil([&] { return bag->Position().x < 0.2f && !bag->IsFlying(); });
  }
  for (const auto& money : checkout->_panelMoney->GetItems()) {
    // Money above what is left to pay would be refused, so with 2 to pay a 3 is passed over.
    if (money->Params()[0] <= checkout->_cash->Price() && CanTouch(money)) {
      return child.Drag(money, checkout->_character->_pointsController);
    }
  }
}

// The price alone is not enough: the hall that the child came from must also be marked as paid.
bool IsPaid() {
  return InLevel<Cash_Cash>()->Price() == 0 && Storage_Purchases::PacketCheck(*Cash_General::_prevLevelType);
}

const ScriptedChild kCheckout({.level = LEVEL_TYPE::Cash,
                               .move = UnloadOrPay,
                               .from = LEVEL_TYPE::Map_Toys,
                               .prepare = BuyToys,
                               .succeeded = IsPaid});

}  // namespace
