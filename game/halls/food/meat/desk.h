#pragma once

#include "engine/render/sprite.h"
#include "game/halls/food/meat/goods.h"

/// A slot of the cutting desk.
class FoodMeat_DeskPoint : public FoodMeat_Point {};

/// The knife. It never lands anywhere: dragged across a whole piece on the desk it cuts it, and let go it
/// flies back to its place.
class FoodMeat_DeskKnife : public Common_Item {
 public:
  /// The inviting wobble while it lies.
  Ref<ObjectJellyExt> _jellyExt;

 private:
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_BackComplete() override;
  void init() override;

  /// The blade.
  Ref<Common_ItemCollider> _collider;
  Ref<SpriteRenderer> _knifeSR;
  /// Shown only while it lies.
  Ref<SpriteRenderer> _shadowSR;
  Sprite _spriteStay;
  Sprite _spriteMove;
};

/// The cutting desk. A whole piece lies on it only while no single product does, and parts of two kinds never
/// lie there together.
class FoodMeat_Desk : public Common_PointsController {
 public:
  bool CheckPointFree(const Common_Point& point, const ItemParams& prms) const override;
  /// Sends everything on the desk home, where the knife leaves it alone.
  void SetPartsBack();

  Ref<FoodMeat_DeskKnife> _knife;

 private:
  void onPoint_ResetItem(Ref<Common_Point>, Ref<Common_Item>) override;
  void onPoint_SetItem(Ref<Common_Point>, Ref<Common_Item>) override;
  void init() override { _knife->Init(); }
  /// The kind of the single products on it, or `NONE`.
  MEAT_TYPE GetItemsInsideType() const;
};
