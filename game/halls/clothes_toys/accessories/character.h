#pragma once

#include <memory>
#include <vector>

#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_position.h"
#include "game/halls/clothes_toys/accessories/items.h"
#include "game/mall/shopping/points.h"
#include "game/mall/shopping/purchases.h"

class AnimatorPlayer;
class ClothAcessory_Character;
class Common_Character;
class SpriteRenderer;

/// Where the customer takes accessories of one kind: its slot, and the anchors on the animal, one for each
/// variant.
class ClothAcessory_CharacterPoints : public Common_PointsController {
 public:
  void InitCharacterPoints(Ref<ClothAcessory_Character> character);
  /// The anchor for that variant, or its own node without one.
  Ref<Node> GetDressTransform(int iid) const;

  ClothAcessory_Item::DRESS_TYPE _dressType = ClothAcessory_Item::DRESS_TYPE::none;
  /// In the order of the variants' ids.
  std::vector<Ref<SpriteRenderer>> _dressesSR;
};

/// The child's own animal, who walks into the shop and tries on what the child brings.
class ClothAcessory_Character : public Component {
 public:
  Ref<::AnimatorPlayer> AnimatorPlayer() const { return _animatorPlayer; }
  /// None until the first accessory has been put on.
  Storage_PurchasesInfo_ClothPack* PackInfo() const { return _packInfo.get(); }

  void Init();
  void Show();

  Ref<Node> _transform;
  Ref<Node> _container;
  Ref<Node> _tutorialPoint;
  Ref<ObjectPosition> _objectPosition;
  /// With the point "show", the walk in.
  Ref<ObjectAnimation> _objectAnimation;
  std::vector<Ref<ClothAcessory_CharacterPoints>> _pointsController;

 private:
  void onWired() override { DefaultToOwn(_transform, _objectPosition, _objectAnimation); }

  void PlayIdle();
  void OnShow_Complete();
  void OnPointsController_SetItem(Ref<Common_PointsController>, Ref<Common_Point>, Ref<Common_Item> item);

  Ref<Common_Character> _commonCharacter;
  Ref<::AnimatorPlayer> _animatorPlayer;
  std::unique_ptr<Storage_PurchasesInfo_ClothPack> _packInfo;
};
