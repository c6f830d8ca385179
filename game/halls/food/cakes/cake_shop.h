#pragma once

#include <map>
#include <vector>

#include "game/halls/food/cakes/cake.h"
#include "game/halls/food/cakes/cook.h"
#include "game/halls/food/cakes/entries.h"
#include "game/mall/shopping/department.h"

/// The cake shop: the child picks a dough, a cream, a top, a box and a bow in turn, and the panda cooks each.
/// The task only suggests a cake: any will do.
class FoodCakes_General : public Supermarket_General {
 public:
  Ref<FoodCakes_Cake> _cake;
  Ref<UIPanel> _panelParts;

 private:
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowStart() override;

  void SetTasks(int count);
  /// Fills the parts panel with the variants of that kind.
  void SetParts(CAKE_PARTS part);
  void ShowPartsPanel();
  void OnPanelParts_ShowStart();
  void OnPanelParts_ShowComplete();
  void OnScrollItem_Click(Ref<UIScroll> scroll, Ref<UIScroll_Item> item);
  void OnCooking_Complete(int pid);
  void OnCake_ActionComplete();
  /// Offers the next kind, or after the last finishes the cake.
  void ShowParts();
  void OnTask_Complete();

  Ref<FoodCakes_Character> _character;

  /// The parts panel's template, which knows how many variants there are.
  Ref<FoodCakes_ScrollItem_Part> _itemPart;
  CAKE_PARTS _curPart = CAKE_PARTS::NONE;
  /// The variants picked so far.
  std::map<CAKE_PARTS, int> _cakeParts;
  std::vector<Storage_PurchasesInfo_FoodCakes> _cakesInfo;
};
