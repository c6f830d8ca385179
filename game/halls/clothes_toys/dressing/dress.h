#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "game/mall/shopping/item.h"

class ClothDressing_Room;
class ObjectJellyExt;
class SpriteRenderer;

/// A garment on the rail, which the child drags to a cabin. Over a waiting cabin it draws the curtain wider;
/// let go anywhere, it flies into the cabin under it or back to its hook.
class ClothDressing_Dress : public Common_Item {
 public:
  NAMED_MEMBER_ENUM(DRESS_TYPE, NONE = 0, jacket_1, jacket_2, jacket_3, jacket_4, jeans_1, jeans_2, jeans_3,
                    jeans_4, t_short_1, t_short_2, t_short_3, t_short_4);

  bool IsInHanger() const { return _isInHanger; }

  DRESS_TYPE _dressType = DRESS_TYPE::NONE;
  /// Where drops are probed.
  Ref<SpriteRenderer> _spriteRenderer;
  /// Loops while a customer wishes for this garment.
  Ref<ObjectJellyExt> _jellyExt;
  Ref<Node> _tutorialPoint;

 private:
  void onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_BackComplete() override;
  void init() override;

  /// The cabin whose curtain it holds open wider.
  Ref<ClothDressing_Room> _roomSelect;
  bool _isInHanger = true;
};

/// The clothes rail: it shuffles the garments onto their hooks and hands out the customers' wishes.
class ClothDressing_Hanger : public Component {
 public:
  using DRESS_TYPE = ClothDressing_Dress::DRESS_TYPE;

  /// Hangs the garments from the place of the first one after the shuffle, each a step to the right and in
  /// front of the one before.
  void Init();
  void SetTuchable(bool flag);
  /// A garment that no customer has asked for yet, promised from now on; none once all are.
  Ref<ClothDressing_Dress> GetDressFree();
  Ref<ClothDressing_Dress> GetDress(DRESS_TYPE dressType) const;

  /// In the order on the rail once hung.
  std::vector<Ref<ClothDressing_Dress>> _dresses;

 private:
  void onWired() override { DefaultToDescendants(_dresses); }

  std::vector<Ref<ClothDressing_Dress>> _dressesCollect;
};
