/*
 * Records how a product sat in its bag, and counts or removes purchases by level. Counting and
 * removing share one predicate, so a removal takes exactly the records that a count reports.
 */
#include "game/mall/shopping/purchases.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/levels/game_main_class.h"
#include "game/mall/shopping/tasks.h"

namespace {

std::vector<LEVEL_TYPE> GetLevelsType(LEVEL_TYPE levelType) {
  using enum LEVEL_TYPE;
  // A hall with a checkout is replaced by its departments: `Map_Cloth` matches a record from
  // `Cloth_Dressing`, but not one made under `Map_Cloth` itself.
  const bool hasCheckout = levelType == Map_Food || levelType == Map_Cloth || levelType == Map_Toys;
  return hasCheckout ? Storage_TaskInfo::GetSecondary(levelType) : std::vector{levelType};
}

auto BoughtIn(LEVEL_TYPE levelType) {
  return [levels = GetLevelsType(levelType)](const auto& record) {
    return std::ranges::count(levels, record->_levelType) > 0;
  };
}

}  // namespace

Storage_PurchasesInfo::Storage_PurchasesInfo() : _levelType(GameMainClass::instance->_levelCur) {}

void Storage_PurchasesInfo_Filled::AddProduct(const SpriteRenderer& productSR, const Node& bagTransform) {
  const Node& product = productSR.GetNode();
  // Dividing by the bag's scale makes the size relative: a product at scale 1 in a bag at scale 2
  // is stored as 0.5.
  _itemsInfo.push_back({productSR.sprite, bagTransform.ToLocal(product.Position()),
                        product.Scale() / bagTransform.Scale(), product.Angle()});
}

int Storage_Purchases::PurchasesCount(LEVEL_TYPE levelType) {
  return static_cast<int>(std::ranges::count_if(*_purchases, BoughtIn(levelType)));
}

void Storage_Purchases::PurchaseRemove(LEVEL_TYPE levelType) {
  std::erase_if(*_purchases, BoughtIn(levelType));
}
