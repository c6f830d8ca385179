#pragma once

#include "game/halls/clothes_toys/factory/cards.h"
#include "game/halls/clothes_toys/toys/department.h"
#include "game/halls/clothes_toys/toys/task.h"

/// An animal to put together. It has one picture for each card, and no more.
class ToysFactory_ScrollItem_Task : public Toys_PictureTask {};

/// The toy factory: its cards show mixed-up animals, and the child swaps strips until the listed ones are
/// whole.
class ToysFactory_General : public Toys_Department {
 public:
  Ref<ToysFactory_CardsController> _cardsController;

 private:
  void init_supermarket() override;
  void onSceneStart() override;
  void OnPanelTasks_ShowComplete() override;
  void OnPanelTasks_HideComplete() override;

  void OnCard_CollectComplete(Ref<ToysFactory_Card> card);
};
