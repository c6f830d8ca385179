#pragma once

#include <vector>

#include "game/halls/food/meat/desk.h"
#include "game/halls/food/scales.h"
#include "game/mall/shopping/department.h"
#include "game/mall/shopping/trolley.h"

class ObjectAnimation;

/// The trolley, which rolls in for each ticketed bag and out again with it.
class FoodMeat_Cart : public Component {
 public:
  void Init();
  void Show() { Roll("show"); }
  void Hide() { Roll("hide"); }
  void SetScale(float scale, float speed);

  Ref<Node> _transform;
  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<Common_CartContainer> _container;
  /// What grows while a bag hovers over the trolley.
  Ref<Node> _selectTransform;

 private:
  void onWired() override;
  void Roll(const std::string& point);
  void OnAnimation_Update();

  Ref<Common_CartSkinsController> _skinsController;
  Vec3 _prevPos;
};

/// A kind's icon, and the ticket printed for it.
struct FoodMeat_ScrollItem_TaskInfo {
  MEAT_TYPE _meatType = MEAT_TYPE::NONE;
  Sprite _sprite;
  Sprite _ticket;
};

/// A task of the meat counter: one kind, whose weight the child reads off the scales.
class FoodMeat_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  const FoodMeat_ScrollItem_TaskInfo& TaskInfo() const { return _taskInfo; }

 private:
  void setParams() override;
  int getTaskType() const override { return static_cast<int>(_meatType); }

  std::vector<FoodMeat_ScrollItem_TaskInfo> _tasksInfo;
  FoodMeat_ScrollItem_TaskInfo _taskInfo;
  MEAT_TYPE _meatType = MEAT_TYPE::NONE;
};

/// The meat counter. As at the fruit counter, three bags are weighed, priced and taken to the trolley; here a
/// whole piece that makes the bag too heavy hops onto the desk, where the knife cuts it into parts.
class FoodMeat_General : public Supermarket_General {
 public:
  Ref<FoodMeat_Cart> _cart;
  Ref<Food_Scales> _scales;
  Ref<FoodMeat_Desk> _desk;
  /// Inactive; a bag is made from it for each task.
  Ref<FoodMeat_Bag> _prefabBag;
  Ref<FoodMeat_ProductsController> _productsController;
  /// The one on the scales.
  Ref<FoodMeat_Bag> _bag;

  /// Whether products may be touched: from a bag's arrival on the scales until its ticket is printed.
  bool IsProductsTouchable() const { return _isProductsTouchable; }

 private:
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowStart() override;

  void SetTasks(int count);
  int GetTaksCount(MEAT_TYPE meatType) const;
  void BagCreate();
  void SetProductsTouchable(bool flag);
  void Weigh(int task);
  void TutorialPrintButton(bool b);
  void BagSelected(Ref<FoodMeat_Bag> bag);
  void CartSelected(Ref<Common_CartContainer> cart);

  void OnBag_ShowComplete();
  void OnProduct_TouchDown(Ref<Common_Item> item);
  void OnProduct_MoveUpdate(Ref<Common_Item> item);
  void OnProduct_TouchUp(Ref<Common_Item> item);
  void OnProduct_PointComplete(Ref<Common_Item> item);
  void OnProduct_BackComplete(Ref<Common_Item> item);
  void OnProduct_CutComplete(Ref<Common_Item> item);
  void OnScales_AngleComplete();
  void OnScales_ButtonClick();
  void OnBag_TouchDown(Ref<Common_Item>);
  void OnBag_MoveUpdate(Ref<Common_Item> item);
  void OnBag_TouchUp(Ref<Common_Item>) { CartSelected(nullptr); }
  void OnBag_ScaleComplete(Ref<Common_Item>);
  void OnBag_CartStart(Ref<Common_Item>);
  void OnBag_CartComplete(Ref<Common_Item>);

  /// In the order they reached the trolley.
  std::vector<Ref<FoodMeat_Bag>> _bags;
  Ref<FoodMeat_Bag> _bagSelected;
  Ref<Common_CartContainer> _cartSelected;
  bool _isProductsTouchable = false;
};
