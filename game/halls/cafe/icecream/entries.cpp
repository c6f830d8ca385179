/*
 * Fills the entries of the ice-cream game's panels. An entry on offer takes its picture from the
 * sprite list of its step, and its pop-in is delayed by its place in the list. A task puts
 * together an ice cream from random pictures, which the child's choices are not compared with.
 */
#include "game/halls/cafe/icecream/entries.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/hints/hint.h"

REGISTER_RECORD(KafeIcecream_ScrollItem_PartInfo, _name, _part, _sprites);
REGISTER_COMPONENT(KafeIcecream_ScrollItem_Part, UIPanel_Item, _tutorialPoint, _tutorialObject,
                   _objectAnimation, _partsInfo);
REGISTER_COMPONENT(KafeIcecream_ScrollItem_Task, UIPanel_ItemTask, _coneSR, _coneSs, _icecream1SR,
                   _icecream1Ss, _icecream2SR, _icecream2Ss, _powderSR, _powderSs, _topGs);

namespace {

/// Seconds between the icons of a new list.
constexpr float kShowGapSeconds = 0.05f;

}  // namespace

const KafeIcecream_ScrollItem_PartInfo* KafeIcecream_ScrollItem_Part::GetPartInfo(ICECREAM_PARTS part) const {
  const auto info = std::ranges::find(_partsInfo, part, &KafeIcecream_ScrollItem_PartInfo::_part);
  return info == _partsInfo.end() ? nullptr : &*info;
}

// A step without an entry in _partsInfo counts as zero variants, so the game lays out no icons for
// it.
int KafeIcecream_ScrollItem_Part::GetPartsCount(ICECREAM_PARTS part) const {
  const auto* info = GetPartInfo(part);
  return info ? static_cast<int>(info->_sprites.size()) : 0;
}

void KafeIcecream_ScrollItem_Part::Show(int index, actionShow onActionComplete) {
  // Posed at the end of "hide" first, so that the icon stays out of sight during its delay. Index
  // 4 waits 4 * 0.05 = 0.2 seconds.
  _objectAnimation->Set("hide", 1);
  _objectAnimation->GetPoint("show")->_delay = kShowGapSeconds * static_cast<float>(index);
  _objectAnimation->Play(std::move(onActionComplete), "show");
}

void KafeIcecream_ScrollItem_Part::setParams() {
  // Parameter 0 is the step and parameter 1 the variant. The step must be listed in _partsInfo and
  // the variant must lie below GetPartsCount.
  _icoSR->sprite = GetPartInfo(_params.As<ICECREAM_PARTS>())->_sprites.at(_params[1]);
}

void KafeIcecream_ScrollItem_Part::init_item() {
  _objectAnimation->Init();
  _tutorialObject->_transforms.push_back(_tutorialPoint);
}

void KafeIcecream_ScrollItem_Part::updatePos() {
  const Rect window = _uiScroll->_areaContainer->GetRect();
  const float y = _tutorialPoint->Position().y;
  // The comparison is strict: a point exactly on the window's edge counts as out of view.
  _tutorialPoint->SetActive(y > window.Bottom() && y < window.Top());
}

void KafeIcecream_ScrollItem_Task::setParams() {
  _coneSR->sprite = Random::Pick(_coneSs);
  _icecream1SR->sprite = Random::Pick(_icecream1Ss);
  _icecream2SR->sprite = Random::Pick(_icecream2Ss);
  _powderSR->sprite = Random::Pick(_powderSs);
  ShowTop(Random::Range(0, static_cast<int>(_topGs.size())));
}

void KafeIcecream_ScrollItem_Task::ShowTop(int top) {
  // One topping at most stays active; an index outside the list switches them all off.
  for (int i = 0; const auto& topping : _topGs) topping->SetActive(i++ == top);
}
