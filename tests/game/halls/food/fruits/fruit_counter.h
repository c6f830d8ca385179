/*
 * Supplies the fruit counter's part of the weighing tests: how produce reaches the bag and which
 * kind a slot takes. Products are found on the stand by kind, dragged to a target and given time
 * to land before a test looks at the result.
 */
#pragma once

#include "game/halls/food/fruits/fruits.h"
#include "tests/game/halls/food/weighing_counter.h"

/// The fruit counter, with a bag on the scales.
class FruitCounter : public WeighingCounterTest<FoodFruits_General, FRUITS_TYPE> {
 protected:
  void SetUp() override { EnterCounter(LEVEL_TYPE::Food_Fruits); }

  void PutInBag(FRUITS_TYPE kind) override { Drop(OnStand(kind), Bag()); }
  FRUITS_TYPE* SingleSlotKind(Common_Point& slot) const override {
    // Slots that are not fruit slots yield null, which tells the caller that they have no kind to
    // set.
    auto* const fruitSlot = dynamic_cast<FoodFruits_BagPoint*>(&slot);
    return fruitSlot ? &fruitSlot->_fruitType : nullptr;
  }

  // Returns NONE when every kind is on the list.
  FRUITS_TYPE Unwanted() const {
    for (const FRUITS_TYPE kind : ValuesOf<FRUITS_TYPE>()) {
      if (kind != FRUITS_TYPE::NONE && !level->GetTask({kind})) return kind;
    }
    return FRUITS_TYPE::NONE;
  }

  static std::vector<Ref<FoodFruits_Product>> Products(FRUITS_TYPE kind) {
    auto products = AllInLevel<FoodFruits_Product>();
    std::erase_if(products, [kind](const auto& product) { return product->_fruitType != kind; });
    return products;
  }

  /// One of that kind that lies on the stand.
  Ref<FoodFruits_Product> OnStand(FRUITS_TYPE kind) const {
    for (const auto& product : Products(kind)) {
      // Skips what lies in the bag or cannot be touched at the moment; null means that none is
      // left.
      if (!level->_bag->GetPoint(product) && CanTouch(product)) return product;
    }
    return nullptr;
  }

  void Drop(Ref<FoodFruits_Product> product, const Target& where) {
    child.Drag(product, where);
    // The flight has to end before the weight or the bag's contents mean anything.
    child.WaitUntil([&] { return !product->IsFlying(); });
    child.WaitFrames(2);
  }
};
