#pragma once

#include "game/halls/food/fruits/produce.h"
#include "game/halls/food/weighing_counter.h"

/// The fruit and vegetable counter. For each of three kinds the child fills a bag on the scales until the
/// needle stands in the goal band, prints the price ticket, sticks it on the bag and drags the bag into the
/// trolley.
class FoodFruits_General : public Food_WeighingCounterOf<FRUITS_TYPE, FoodFruits_Bag,
                                                         FoodFruits_ProductsController, FoodFruits_Cart> {
 private:
  void init_supermarket() override;
  const Sounds& CounterSounds() const override;
};
