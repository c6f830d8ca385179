#pragma once

#include "game/framework/animation/paralax.h"
#include "game/framework/hints/hint.h"
#include "game/halls/clothes_toys/shelves/cart.h"
#include "game/halls/clothes_toys/shelves/toy.h"
#include "game/halls/clothes_toys/toys/department.h"

/// The toy shelves: the child's animal pushes its trolley along an endless shelf, and the child drags the
/// listed toys into it. For a child who has yet to learn that, the shelf waits until the first one is in.
class ToysShelves_General : public Toys_Department {
 public:
  /// All that stand on the shelf, in view or about to be.
  std::vector<Ref<ToysShelves_Toy>> Toys() const;

  Ref<ParalaxController> _paralaxController;
  Ref<ToysShelves_Cart> _cart;

 private:
  void init_supermarket() override;
  void onSceneStart() override;

  /// Where the task panel begins.
  float PanelEdge() const;
  /// Takes off the resting shelf the places whose toys would lie under the panel or beyond the edge.
  void ClearThePanel();
  /// Up to `count` different toys that stand between the middle of the view and the task panel.
  std::vector<Ref<ToysShelves_Toy>> GetToysAtScreen(int count) const;
  void SetTasks(int count);
  void OnLayer_ItemGeneration(Ref<ParalaxLayer>, Ref<ParalaxItem> item);
  void OnCart_ShowComplete();
  void OnToy_MoveUpdate(Ref<Common_Item> toy);
  void OnToy_TouchUp(Ref<Common_Item> toy);
  void OnToy_PointComplete(Ref<Common_Item> toy);
  void EndHint();
  void Close();

  /// The hint's first step.
  Ref<TutorialFinger_ObjectPoint> _tutorialObject;
  /// How much of the view's right side the task panel covers.
  float _panelWidth = 0;
};
