/*
 * Fills a trolley from the stored purchases and lets new goods drop in. A record's pid links the
 * two: negative means not yet placed, otherwise it is the index of the item's slot, so goods
 * return to the same slot when the trolley is built again. Init creates the items, new ones
 * hidden; Show reveals them and counts the new ones, which the walker reads to decide on a cheer.
 * An item can also be dragged, and then looks for a trolley where it is let go.
 */
#include "game/mall/shopping/goods.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(Common_CartPoint, Common_Point);
REGISTER_COMPONENT(Common_CartContainer, Common_PointsController);
REGISTER_COMPONENT(Common_CartItem, Common_Item, _objectAnimation, _skins, _isJellyNeed);
REGISTER_COMPONENT(Common_CartItems, Component, _prefabItem, _cartContainer);

void Common_CartContainer::SetItemsTouchable(bool flag) {
  for (const auto& item : AllItems()) item->SetTouchable(flag);
}

void Common_CartItem::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_objectAnimation, _skins);
}

Ref<Common_CartItem_Skin> Common_CartItem::SkinFor(const Storage_PurchasesInfo& info) const {
  const auto found =
      std::ranges::find_if(_skins, [&](const auto& skin) { return skin->Serves(info._levelType); });
  // Null when no skin serves the level. SetSkin relies on a match, which is why
  // Common_CartItems::Init asks CheckSkin before it adds a record.
  return found == _skins.end() ? nullptr : *found;
}

void Common_CartItem::SetSkin(Storage_PurchasesInfo& info) {
  // Must be read before Add writes the slot into the record. A new item starts switched off at
  // "hide", a known one visible at "show".
  const bool isNew = info.pid < 0;
  _curSkin = SkinFor(info);
  _curSkin->Init(info);
  _curSkin->GetNode().SetActive(!isNew);
  _objectAnimation->Init();
  _objectAnimation->Set(isNew ? "hide" : "show", 1);
}

bool Common_CartItem::IsShow() const { return _objectAnimation->CompleteKey() == "show"; }

bool Common_CartItem::Show(float delay, actionItem onActionComplete) {
  // Taken before Play, which changes what IsShow looks at.
  const bool wasHidden = !IsShow();
  // An item that was visible already plays "show" as well, so that its callback comes like the
  // others', but without the wobble of a new one.
  if (!wasHidden) _isJellyNeed = false;
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->GetPoint("show")->_delay = delay;
  _objectAnimation->Play({this, [this] { _curSkin->GetNode().SetActive(true); }},
                         {this, &Common_CartItem::OnShow_Complete}, "show");
  return wasHidden;
}

void Common_CartItem::OnShow_Complete() {
  if (_isJellyNeed && _curSkin->_jelly) _curSkin->_jelly->Play();
  _onActionComplete.CallOnce(this);
}

void Common_CartItem::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  const auto trolley = FindPointsController<Common_CartContainer>(GetRect().Center());
  // Outside a trolley, or when AddItem gives no slot, the target is null and the item goes home.
  // Only there does it become touchable again; once in a slot, it stays locked as far as this
  // class goes.
  const auto slot = trolley ? trolley->AddItem(this) : nullptr;
  SetTouchable(false);
  PlayAnim(slot ? slot->_transform : nullptr, "init");
}

void Common_CartItem::onItemAnim_PointComplete() { _jelly->Play(); }

void Common_CartItem::onItemAnim_BackComplete() {
  SetTouchable(true);
  _jelly->Play();
}

void Common_CartItems::Init() {
  for (const auto& record : Storage_Purchases::Purchases()) {
    if (_prefabItem->CheckSkin(*record)) Add(*record);
  }
}

void Common_CartItems::Add(Storage_PurchasesInfo& record) {
  const auto& slots = _cartContainer->_points;
  // A record placed earlier names its slot, and at() throws if the trolley has no such index; a
  // new one gets a slot from GetPointItemMin.
  const auto slot = record.pid >= 0 ? slots.at(record.pid) : _cartContainer->GetPointItemMin();
  const auto item = Instantiate(_prefabItem, {.parent = slot->_transform});
  item->GetNode().SetActive(true);
  slot->SetItem(item);
  item->SetSkin(record);
  _items.push_back(item);
  item->Init();
  // Written last, because SetSkin had to see the negative value. A new item put into slots[4] gets
  // pid 4, and the next time it is visible there from the start.
  record.pid = static_cast<int>(std::ranges::find(slots, slot) - slots.begin());
}

void Common_CartItems::Show(actionCartItems onActionComplete) {
  constexpr float kRevealGap = 0.15f;
  _onActionComplete = std::move(onActionComplete);
  // With no items, nothing would ever call CheckAllShown, and the caller would wait for good.
  if (_items.empty()) return _onActionComplete.CallOnce();

  float delay = 0;
  for (const auto& item : _items) {
    // Only new goods move the delay on. For old, new, new, old the delays are 0, 0, 0.15 and 0.3
    // seconds, and _showCount grows by 2.
    if (!item->Show(delay, {this, &Common_CartItems::CheckAllShown})) continue;
    ++_showCount;
    delay += kRevealGap;
  }
  if (_showCount > 0) AudioController::instance->Play(ASound::Map_Cart_Packagefall);
}

void Common_CartItems::CheckAllShown() {
  // Every item reports its own end here, and the caller is told once, when the last of them is in
  // view.
  if (std::ranges::all_of(_items, &Common_CartItem::IsShow)) _onActionComplete.CallOnce();
}
