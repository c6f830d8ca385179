#pragma once

#include "game/halls/food/dairy/cart.h"
#include "game/halls/food/dairy/product.h"
#include "game/halls/food/dairy/progress.h"
#include "game/mall/shopping/department.h"

/// The dairy: products fall from above, and the child slides the trolley under them until the bar is full.
class FoodMilk_General : public Supermarket_General {
 public:
  Ref<FoodMilk_Character> _character;
  Ref<FoodMilk_Progress> _progress;
  Ref<FoodMilk_ProductsController> _productsController;

 private:
  void init_supermarket() override;
  void onSceneStart() override;

  void OnProgress_ShowComplete();
  void OnProduct_CartComplete(Ref<Common_Item> item);
  void OnCharacter_CollectComplete();
};
