#pragma once

#include <vector>

#include "game/halls/clothes_toys/factory/cards.h"
#include "game/halls/clothes_toys/toys/department.h"

/// A task of the factory. Its only parameter is an animal's id.
class ToysFactory_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  int Tid() const { return _tid; }

  /// By id; one for each card, and no more.
  std::vector<Sprite> _sprites;

 private:
  void setParams() override;

  int _tid = 0;
};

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

  void SetTasks(int count);
  void OnCard_CollectComplete(Ref<ToysFactory_Card> card);

  bool _isClosing = false;
};
