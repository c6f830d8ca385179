#pragma once

#include <vector>

#include "game/mall/shopping/goods_looks.h"
#include "game/mall/shopping/item.h"

class ObjectAnimation;

/// A slot of a trolley.
class Common_CartPoint : public Common_Point {};

/// A trolley's slots.
class Common_CartContainer : public Common_PointsController {
 public:
  void SetItemsTouchable(bool flag);
};

/// One purchase as it rides in a trolley. Where it is touchable, it can be dragged into any trolley.
class Common_CartItem : public Common_Item {
 public:
  /// Whether it has a look for that purchase.
  bool CheckSkin(const Storage_PurchasesInfo& info) const { return static_cast<bool>(SkinFor(info)); }
  /// Draws the purchase; hidden, if no trolley has shown it yet.
  void SetSkin(Storage_PurchasesInfo& info);

  /// Returns whether it was hidden.
  bool Show(float delay, actionItem onActionComplete);
  bool IsShow() const;

  Ref<Common_CartItem_Skin> _curSkin;

 protected:
  void onWired() override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override { _anim->OnTouchDown(); }
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_PointComplete() override;
  void onItemAnim_BackComplete() override;

 private:
  Ref<Common_CartItem_Skin> SkinFor(const Storage_PurchasesInfo& info) const;
  void OnShow_Complete();

  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  std::vector<Ref<Common_CartItem_Skin>> _skins;
  bool _isJellyNeed = true;
  actionItem _onActionComplete;
};

/// Fills a trolley with the purchases, and reveals the new ones one after another.
class Common_CartItems : public Component {
 public:
  using actionCartItems = Callback<>;

  /// A purchase keeps the slot that it is first given, in every trolley.
  void Init();
  /// Calls back once, when all are showing.
  void Show(actionCartItems onActionComplete = {});

  const std::vector<Ref<Common_CartItem>>& Items() const { return _items; }

  Ref<Common_CartContainer> _cartContainer;
  /// How many `Show` has revealed since somebody last cleared this.
  int _showCount = 0;

 private:
  void onWired() override { DefaultToDescendants(_cartContainer); }
  void Add(Storage_PurchasesInfo& record);
  void CheckAllShown();

  Ref<Common_CartItem> _prefabItem;
  std::vector<Ref<Common_CartItem>> _items;
  actionCartItems _onActionComplete;
};
