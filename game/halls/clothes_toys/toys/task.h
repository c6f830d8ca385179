#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/mall/shopping/panel_item.h"

/// The base of the tasks that show one picture of a list. Their only parameter is its id: its place in that
/// list.
class Toys_PictureTask : public UIPanel_ItemTask {
 public:
  int Tid() const { return _tid; }

  std::vector<Sprite> _sprites;

 protected:
  void setParams() override;

  int _tid = 0;
};

/// A task that shows one toy, shrunk to fit its card.
class Toys_ScrollItem_Task : public Toys_PictureTask {
 private:
  void setParams() override;
};
