#pragma once

#include <vector>

#include "game/framework/animation/paralax_item.h"
#include "game/mall/shopping/item.h"

class ObjectJellyExt;
class ToysShelves_ToyPoint;

/// A toy on the endless shelf. It stays in a "right" slot for good; in any other it wobbles and flies back.
class ToysShelves_Toy : public Common_Item {
 public:
  int Iid() const { return _iid; }
  /// Becomes a random toy.
  void InitToy();

 private:
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_PointComplete() override;
  void onItemAnim_BackComplete() override;
  Param getParam(std::string_view) const override { return _iid; }

  void FlyHome();

  /// Holds the picture.
  Ref<Node> _container;
  Ref<ObjectJellyExt> _jellyExt;
  Ref<ToysShelves_ToyPoint> _toyPoint;
  Ref<SpriteRenderer> _toySR;
  Ref<SpriteRenderer> _shadowSR;
  /// By id.
  std::vector<Sprite> _spritesToy;
  int _iid = 0;
};

/// One toy's place on the shelf, as wide as the toy. Once out of view it is used again, but only with its
/// toy: it waits for one that is away, and goes for good if that has been bought.
class ToysShelves_ToyPoint : public ParalaxItem {
 public:
  void OnToy_TouchDown() { _toy = nullptr; }
  void OnToy_PointComplete();
  void OnToy_BackComplete(Ref<ToysShelves_Toy> toy);

  /// None while the toy is away.
  Ref<ToysShelves_Toy> _toy;

 private:
  void getPool() override;
  void initPool() override { _toy->Init(); }
  void onItem_Show() override { _toy->SetTouchable(true); }
  void onItem_Hide() override;

  void RetireIfHidden();

  bool _isPointComplete = false;
};
