#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/halls/food/cakes/cake_parts.h"
#include "game/mall/shopping/panel_item.h"

class TutorialFinger_ObjectPoint;

/// The panel's pictures of one kind of part, by variant.
struct FoodCakes_ScrollItem_PartInfo {
  CAKE_PARTS _part = CAKE_PARTS::NONE;
  std::vector<Sprite> _sprites;
};

/// A variant on offer. Its parameters are a kind of part and the variant's index.
class FoodCakes_ScrollItem_Part : public UIPanel_Item {
 public:
  /// How many variants are on offer at a time: of the creams, those for one dough.
  int GetPartsCount(CAKE_PARTS part) const;

 private:
  void setParams() override;
  void init_item() override;
  void updatePos() override;

  const std::vector<Sprite>& GetSprites(CAKE_PARTS part) const;

  /// Active only while it is scrolled into view.
  Ref<Node> _tutorialPoint;
  Ref<TutorialFinger_ObjectPoint> _tutorialObject;
  std::vector<FoodCakes_ScrollItem_PartInfo> _partsInfo;
};

/// The suggested cake. Its parameters are the index of a cream on a dough, and that of a top.
class FoodCakes_ScrollItem_Task : public UIPanel_ItemTask {
 private:
  void setParams() override;

  std::vector<Sprite> _spritesBottom;
  std::vector<Ref<Node>> _goTop;
};
