#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/hints/finger.h"
#include "game/framework/levels/game_main_class.h"
#include "game/halls/clothes_toys/shoes/boxes.h"
#include "game/mall/shopping/panel_item.h"

/// A pair of shoes to find: the left one at the entry's icon and the right one, mirrored, at `_icoSR2`. Its
/// only parameter is the kind of shoe.
class ClothShoes_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  int Sid() const { return _params[0]; }

  /// Where the right shoe flies to.
  Ref<SpriteRenderer> _icoSR2;
  /// By kind.
  std::vector<Sprite> _sprites;

 private:
  void setParams() override;
};

/// The shoe department: a memory game of shoe boxes. Three of the pairs are on the list; the level ends
/// once every pair is found.
class ClothShoes_General : public GameMainClass {
 public:
  Ref<UIPanel> _panelTasks;
  Ref<ClothShoes_BoxesController> _boxesController;

 private:
  static constexpr int kTaskCount = 3;

  void onDestroy() override;
  void onSceneStart() override;
  void init() override;

  void SetTasks();
  void OnTutorialFinger_Show();
  void OnBoxesController_Complete();
};
