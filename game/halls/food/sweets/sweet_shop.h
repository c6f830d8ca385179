#pragma once

#include <vector>

#include "game/halls/food/sweets/bins.h"
#include "game/halls/food/sweets/jar.h"
#include "game/halls/food/sweets/scoop.h"
#include "game/mall/shopping/department.h"
#include "game/mall/shopping/goods.h"
#include "game/mall/shopping/trolley.h"

/// A kind's icon.
struct FoodCandyes_ScrollItem_TaskInfo {
  CANDYES_TYPE _candyesType = CANDYES_TYPE::NONE;
  Sprite _sprite;
};

/// A task of the sweet shop. Its parameter is a kind of sweets.
class FoodCandyes_ScrollItem_Task : public UIPanel_ItemTask {
 private:
  void setParams() override;
  int getTaskType() const override { return static_cast<int>(_candyesType); }

  std::vector<FoodCandyes_ScrollItem_TaskInfo> _tasksInfo;
  CANDYES_TYPE _candyesType = CANDYES_TYPE::NONE;
};

/// The child's trolley, which waits for the jars.
class FoodCandyes_Cart : public Component {
 public:
  void Init();

  Ref<Common_CartContainer> _container;

 private:
  void onWired() override { DefaultToDescendants(_container, _skinsController); }

  Ref<Common_CartSkinsController> _skinsController;
};

/// The sweet shop: the panel lists three kinds, and the child scoops each into a jar of its own. In the end
/// the jars line up and fly into the trolley.
class FoodCandyes_General : public Supermarket_General {
 public:
  Ref<FoodCandyes_Scoop> _scope;
  /// The one that was shown last.
  Ref<FoodCandyes_Jar> _jar;

 private:
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowStart() override;
  void OnPanelTasks_HideComplete() override { SetLevelComplete(); }

  void SetTasks(int count);
  void OnScoop_ShowComplete();
  void OnProduct_TouchDown(Ref<Common_Item> item);
  /// Sends the scoop to that bin, where only a kind that is still wanted fills it.
  void SetScoopDraw(Ref<Common_Item> item);
  /// Swaps the jar on show for the one of that kind.
  void ShowJar(CANDYES_TYPE candyesType);
  Ref<FoodCandyes_Jar> CreateJar();
  void OnJar_TouchDown();
  void OnJar_FullComplete(Ref<Common_Item> jar);
  void OnJar_HideComplete();
  void OnScope_BackComplete();
  /// Acts once both the scoop and the panel have left.
  void SetLevelComplete();
  void LineUpJars();
  void OnJar_CartComplete(Ref<Common_Item> jar);

  /// An inactive jar, standing where the others will.
  Ref<FoodCandyes_Jar> _prefabJar;
  Ref<FoodCandyes_ProductsController> _productsController;
  Ref<FoodCandyes_Cart> _cart;

  /// In the order of making, until they are in the trolley.
  std::vector<Ref<FoodCandyes_Jar>> _jars;
};
