/*
 * Turns the parameters of a panel item into its picture, for the parts on offer and for the
 * suggested cake, and works out how many variants of a part there are.
 */
#include "game/halls/food/cakes/entries.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/hints/hint.h"

REGISTER_RECORD(FoodCakes_ScrollItem_PartInfo, _part, _sprites);
REGISTER_COMPONENT(FoodCakes_ScrollItem_Part, UIPanel_Item, _partsInfo, _tutorialPoint, _tutorialObject);
REGISTER_COMPONENT(FoodCakes_ScrollItem_Task, UIPanel_ItemTask, _spritesBottom, _goTop);

const std::vector<Sprite>& FoodCakes_ScrollItem_Part::GetSprites(CAKE_PARTS part) const {
  // Static, so that the reference returned stays valid when the panel has no entry for that kind.
  static const std::vector<Sprite> kNone;
  const auto info = std::ranges::find(_partsInfo, part, &FoodCakes_ScrollItem_PartInfo::_part);
  return info == _partsInfo.end() ? kNone : info->_sprites;
}

int FoodCakes_ScrollItem_Part::GetPartsCount(CAKE_PARTS part) const {
  const int pictures = static_cast<int>(GetSprites(part).size());
  if (part != CAKE_PARTS::CREAM) return pictures;
  // The creams' pictures are shared out among the doughs: 12 pictures and 3 doughs give 4 creams.
  // Without doughs the count is 0, which avoids a division by zero.
  const int doughs = GetPartsCount(CAKE_PARTS::DOUGH);
  return doughs == 0 ? 0 : pictures / doughs;
}

void FoodCakes_ScrollItem_Part::setParams() {
  _icoSR->sprite = GetSprites(_params.As<CAKE_PARTS>()).at(_params[1]);
}

void FoodCakes_ScrollItem_Part::init_item() { _tutorialObject->_transforms.push_back(_tutorialPoint); }

void FoodCakes_ScrollItem_Part::updatePos() {
  const Rect window = _uiScroll->_areaContainer->GetRect();
  const float y = _tutorialPoint->Position().y;
  _tutorialPoint->SetActive(y > window.Bottom() && y < window.Top());
}

void FoodCakes_ScrollItem_Task::setParams() {
  _icoSR->sprite = _spritesBottom.at(_params[0]);
  // Exactly the top at the given index is shown, and the others are hidden.
  for (int i = 0; const auto& top : _goTop) top->SetActive(i++ == _params[1]);
}
