#pragma once

#include "game/halls/food/bakery/bag.h"
#include "game/halls/food/bakery/bread.h"
#include "game/mall/shopping/department.h"

/// The bakery: the panel asks for a few breads of one kind for each bag, and the child drags them from the
/// shelves into a bag that takes them.
class FoodBreads_General : public Supermarket_General {
 public:
  Ref<FoodBreads_ProductsController> _productsController;
  Ref<FoodBreads_BagsController> _bagsController;

 private:
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowStart() override;
  void OnPanelTasks_ShowComplete() override;
  void OnPanelTasks_HideComplete() override;

  void SetTasks();
  void OnTutorialFinger_Show();
  void OnProduct_TouchUp(Ref<Common_Item> item);
  /// A bread of that kind has gone into its bag.
  void CheckTask(BREAD_TYPE breadType);
  void Close();
};
