#pragma once

#include "game/mall/map/character.h"
#include "game/mall/shopping/goods.h"
#include "game/mall/shopping/trolley.h"

/// The trolley that an animal pushes through a hall.
class Map_CharacterCart : public Map_CharacterPlugin {
 public:
  /// Shown and pushed, or neither.
  void SetActive(bool flag);
  bool IsUse() const { return _isUse; }
  /// -1 picks a look at random.
  void SetSkin(int sid, bool isanim);
  /// The animal has walked that far.
  void OnMoveUpdate(float t);
  /// Parks it there, where it stays in sight.
  void Leave(Ref<Node> point);

  /// Where a chosen trolley flies to. It lies outside this node, which is switched off until then.
  Ref<Node> _cartParent;
  /// None for a shopper.
  Ref<Common_CartItems> _items;

 private:
  void onWired() override;
  void init() override;

  Ref<Node> _cartTransform;
  Ref<ObjectJelly> _jelly;
  Ref<Common_CartSkinsController> _skinsController;
  bool _isUse = false;
};

/// The shopping bags in an animal's hands, one for each hall with a checkout.
class Map_CharacterPacks : public Map_CharacterPlugin {
 public:
  void SetPacks(bool pack_foods, bool pack_clothes, bool pack_toys);
  bool IsHasPack() const { return _isHasPack; }

 private:
  void ShowPack(std::string_view name, bool flag) const;

  bool _isHasPack = false;
};
