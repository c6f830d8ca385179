#pragma once

#include "game/halls/food/fruits/produce.h"
#include "game/halls/food/weighing_counter.h"

/// The fruit and vegetable counter. For each of three kinds the child fills a bag on the scales until the
/// needle stands in the goal band, prints the price ticket, sticks it on the bag and drags the bag into the
/// trolley.
class FoodFruits_General : public Food_WeighingCounter {
 public:
  Ref<FoodFruits_Bag> Bag() const { return _bag.As<FoodFruits_Bag>(); }

  Ref<FoodFruits_Cart> _cart;
  Ref<FoodFruits_Bag> _prefabBag;
  Ref<FoodFruits_ProductsController> _productsController;

 private:
  void init_supermarket() override;

  const Sounds& CounterSounds() const override;
  Food_ProductsController& Products() const override { return *_productsController; }
  Ref<Food_Bag> PrefabBag() const override { return _prefabBag; }
  int GetPointsCount(int kind) const override {
    return _prefabBag->GetPointsCount(static_cast<FRUITS_TYPE>(kind));
  }
  int GetItemsInsideType() const override { return static_cast<int>(Bag()->GetItemsInsideType()); }
  void SetTutorialPointEnable(int kind) override {
    _productsController->SetTutorialPointEnable(static_cast<FRUITS_TYPE>(kind));
  }
  void ScaleCart(float scale, float speed) override { _cart->SetScale(scale, speed); }
};
