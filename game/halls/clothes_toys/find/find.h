#pragma once

#include <vector>

#include "game/halls/clothes_toys/find/heap.h"
#include "game/halls/clothes_toys/toys/cart.h"
#include "game/halls/clothes_toys/toys/department.h"

/// The trolley behind the heap.
class ToysFind_Cart : public Toys_Cart {
 public:
  /// Flies the toy into one of the emptiest slots with that verdict.
  void Add(Ref<Common_Item> item, bool isright);
};

/// Toy finding: the child digs the listed toys out of a heap and drags them into the trolley.
class ToysFind_General : public Toys_Department {
 public:
  Ref<ToysFind_Cart> _cart;
  Ref<ToysFind_ToysController> _toysController;

 private:
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowComplete() override;

  void SetTasks(int count);
  void OnToy_TouchDown(Ref<Common_Item> item);
  void OnToy_MoveUpdate(Ref<Common_Item> item);
  void OnToy_TouchUp(Ref<Common_Item> item);
  void OnToy_PointComplete(Ref<Common_Item> item);
  void OnToy_BackComplete() { CloseIfDone(); }
  void CloseIfDone();
  void OnComplete();

  /// The toys in the child's hands or on their way into the trolley. The level waits for them.
  std::vector<Ref<Common_Item>> _collectItems;
  bool _iscomplete = false;
};
