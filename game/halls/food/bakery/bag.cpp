/*
 * Places the bakery's bags, switches them together and turns their contents into purchases. The
 * index in _bags ties these together: it picks a bag's place in the row and becomes its packet id.
 */
#include "game/halls/food/bakery/bag.h"

#include "engine/content/registry.h"
#include "game/halls/food/bakery/bread.h"

REGISTER_COMPONENT(FoodBreads_BagScale, Component, _objectAnimation);
REGISTER_COMPONENT(FoodBreads_Bag, Common_PointsController, _breadsType, _scale, _tutorialPoint);
REGISTER_COMPONENT(FoodBreads_BagsController, Component, _bags);

namespace {

// Offsets are centred on 0. A count outside one to three gives an empty list, on which the at() in
// Init throws as soon as there is a bag to place.
std::vector<Vec3> GetLocalsPos(std::size_t count) {
  switch (count) {
    case 1:
      return {{0, 0.1f, 0}};
    case 2:
      return {{-0.3f, 0.1f, 0}, {0.3f, 0.1f, 0}};
    case 3:
      return {{-0.55f, 0.1f, 0}, {0, 0.1f, 0}, {0.55f, 0.1f, 0}};
    default:
      return {};
  }
}

}  // namespace

Storage_PurchasesInfo_FoodBread FoodBreads_Bag::GetCartItemInfo(int packetId) const {
  Storage_PurchasesInfo_FoodBread purchase(packetId);
  for (const auto& bread : GetItems<FoodBreads_Product>())
    purchase.AddProduct(*bread->_spriteRenderer, GetNode());
  return purchase;
}

void FoodBreads_BagsController::Init() {
  const auto places = GetLocalsPos(_bags.size());
  for (int i = 0; const auto& bag : _bags) {
    bag->GetNode().SetActive(true);
    bag->Init();
    bag->GetNode().SetLocalPosition(places.at(i++));
  }
}

void FoodBreads_BagsController::SetEnable(bool flag) {
  for (const auto& bag : _bags) bag->SetEnable(flag);
}

void FoodBreads_BagsController::SetTutorialPointEnable(BREAD_TYPE breadType) {
  for (const auto& bag : _bags) bag->_tutorialPoint->SetActive(bag->Takes(breadType));
}

void FoodBreads_BagsController::SaveCartItemInfo() const {
  for (int packetId = 0; const auto& bag : _bags) {
    if (bag->GetNode().IsActive()) Storage_Purchases::PurchaseAdd(bag->GetCartItemInfo(packetId));
    // Counts inactive bags too, so the id stays equal to the index: if bag 0 is inactive, bag 1 is
    // still saved as 1.
    ++packetId;
  }
}
