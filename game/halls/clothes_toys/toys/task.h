#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/mall/shopping/panel_item.h"

/// A task that shows one toy. Its only parameter is the toy's id: its place in the list of toy pictures.
class Toys_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  int Tid() const { return _tid; }

  std::vector<Sprite> _sprites;

 private:
  void setParams() override;

  int _tid = 0;
};
