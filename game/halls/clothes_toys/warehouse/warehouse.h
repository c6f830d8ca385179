#pragma once

#include <vector>

#include "game/halls/clothes_toys/toys/department.h"
#include "game/halls/clothes_toys/warehouse/boxes.h"
#include "game/mall/shopping/trolley.h"

/// The trolley that rolls into the warehouse at the start, and out at the end.
class ToysWarehouse_Cart : public Component {
 public:
  void Init();
  void Hide() { Drive("hide"); }

 private:
  void onWired() override;

  void Drive(const std::string& point);
  void OnAnimation_Update();

  Ref<Node> _transform;
  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<Common_CartSkinsController> _skinsController;
  Vec3 _prevPos;
};

/// The toy warehouse: the child taps the listed toys as they pop out of the boxes, between balloons and
/// bombs.
class ToysWarehouse_General : public Toys_Department {
 public:
  Ref<ToysWarehouse_BoxController> _boxController;

 private:
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowComplete() override { _boxController->Play(); }

  void OnToy_TouchDown(Ref<Common_Item> item);
  void OnToy_TaskComplete(Ref<Common_Item> item);
  void Close();

  Ref<ToysWarehouse_Cart> _cart;
  /// The toys that are flying to their tasks.
  std::vector<Ref<Common_Item>> _toysCollect;
};
