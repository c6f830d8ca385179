#pragma once

#include <string>
#include <vector>

#include "game/halls/food/meat/desk.h"
#include "game/halls/food/weighing_counter.h"
#include "game/mall/shopping/trolley.h"

class ObjectAnimation;

/// The trolley, which rolls in for each ticketed bag and out again with it.
class FoodMeat_Cart : public Common_OwnCart {
 public:
  void Init() override;
  void Show() { Roll("show"); }
  void Hide() { Roll("hide"); }

  Ref<Node> _transform;
  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;

 private:
  void onWired() override;
  void Roll(const std::string& point);
  void OnAnimation_Update();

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
class FoodMeat_General
    : public Food_WeighingCounterOf<MEAT_TYPE, FoodMeat_Bag, FoodMeat_ProductsController, FoodMeat_Cart> {
 public:
  Ref<FoodMeat_Desk> _desk;

 private:
  void init_supermarket() override;

  const Sounds& CounterSounds() const override;
  ItemParams SlotParams(const Common_Item& item) const override;
  /// The desk.
  Ref<Common_Point> GetOtherPoint(Vec2 center, const ItemParams& prms) const override;
  void onProduct_PointOther(Ref<Common_Item> item) override;
  void onPrint() override { _desk->SetPartsBack(); }
  void onBag_Ticketed() override { _cart->Show(); }
  void onBag_InTrolley() override { _cart->Hide(); }

  void OnProduct_CutComplete(Ref<Common_Item> item);
  /// Sends an uncut whole piece that has made the bag too heavy to the desk.
  void OnScales_AngleComplete();
};
