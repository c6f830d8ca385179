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
  /// What shows of the aisle between the columns: there its toys are in view and can be touched.
  Ref<ObjectSize> _stage;
  /// The columns at the left edge and at the right, in front of the aisle: Back and the panel hang on them.
  std::vector<Ref<SpriteRenderer>> _posts;

 private:
  void init_supermarket() override;
  void onSceneStart() override;

  /// Stands the columns at the edges of the view, and the stage between them.
  void StandThePosts();
  /// Where the stage ends on the right.
  float StageEdge() const;
  /// Takes off the resting shelf the places whose toys would stand partly behind the right column, and
  /// spreads those left along the stage, so that each shelf looks full.
  void StockTheShelves();
  /// Up to `count` different toys that stand wholly between the middle of the view and the right column.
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
};
