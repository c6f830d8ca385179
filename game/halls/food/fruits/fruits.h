#pragma once

#include <vector>

#include "game/halls/food/fruits/produce.h"
#include "game/halls/food/scales.h"
#include "game/mall/shopping/department.h"

/// The fruit and vegetable counter. For each of three kinds the child fills a bag on the scales until the
/// needle stands in the goal band, prints the price ticket, sticks it on the bag and drags the bag into the
/// trolley.
class FoodFruits_General : public Supermarket_General {
 public:
  Ref<FoodFruits_Cart> _cart;
  Ref<Food_Scales> _scales;
  /// Inactive; a bag is made from it for each task.
  Ref<FoodFruits_Bag> _prefabBag;
  Ref<FoodFruits_ProductsController> _productsController;
  /// The one on the scales.
  Ref<FoodFruits_Bag> _bag;

  /// Whether products may be touched: from a bag's arrival on the scales until its ticket is printed.
  bool IsProductsTouchable() const { return _isProductsTouchable; }

 private:
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowStart() override;

  void SetTasks(int count);
  int GetTaksCount(FRUITS_TYPE fruitType) const;
  void BagCreate();
  void SetProductsTouchable(bool flag);
  /// Swings the needle to what lies rightly in the bag.
  void Weigh(int task);
  void TutorialPrintButton(bool b);
  void BagSelected(Ref<FoodFruits_Bag> bag);
  void CartSelected(Ref<Common_CartContainer> cart);

  void OnBag_ShowComplete();
  void OnProduct_TouchDown(Ref<Common_Item> item);
  void OnProduct_MoveUpdate(Ref<Common_Item> item);
  void OnProduct_TouchUp(Ref<Common_Item> item);
  void OnProduct_PointComplete(Ref<Common_Item> item);
  void OnProduct_BackComplete(Ref<Common_Item> item);
  void OnScales_ButtonClick();
  void OnBag_TouchDown(Ref<Common_Item>);
  void OnBag_MoveUpdate(Ref<Common_Item> item);
  void OnBag_TouchUp(Ref<Common_Item>) { CartSelected(nullptr); }
  void OnBag_ScaleComplete(Ref<Common_Item>);
  void OnBag_CartStart(Ref<Common_Item>);
  void OnBag_CartComplete(Ref<Common_Item>);

  /// In the order they reached the trolley.
  std::vector<Ref<FoodFruits_Bag>> _bags;
  Ref<FoodFruits_Bag> _bagSelected;
  Ref<Common_CartContainer> _cartSelected;
  bool _isProductsTouchable = false;
};
