#pragma once

#include <vector>

#include "game/framework/animation/object_animation.h"
#include "game/mall/map/character.h"
#include "game/mall/shopping/item.h"

/// The area over the walker in which a dragged trolley is handed to it.
class Map_CharacterCollider : public Map_CharacterPlugin {
 private:
  void onWired() override { DefaultToOwn(_collider); }
  void init() override { UpdateRect(); }
  void UpdateRect();

  Ref<BoxCollider2D> _collider;
};

/// A trolley on offer at a hall's entrance.
class Map_Cart : public Common_Item {
 public:
  /// Rolls in, and out.
  void Show(float delay);
  void Hide(float delay);
  bool IsRolling() const {
    return _objectAnimation->AnimationState() != ObjectAnimation::ANIMATION_STATE::stop;
  }

  actionItem OnCart_ShowComplete;
  actionItem OnCart_HideComplete;

 private:
  void onWired() override;
  void init() override { _objectAnimation->Init(); }
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_BackComplete() override;

  void OnShow_Complete();
  void OnHide_Complete();

  /// The point that must lie over the walker.
  Ref<Node> _container;
  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<SpriteRenderer> _shadowSR;
  /// The walker that it is being held over, if any.
  Ref<Map_Character> _receiver;
};

/// The row of trolleys from which the child picks one.
class Map_CartsController : public Component {
 public:
  /// With the index of a look.
  using actionCartsController = Callback<int>;

  void Init();
  /// They roll into the view.
  void Show();

  actionCartsController OnCartsController_CartSelect;
  /// The others have gone.
  actionCartsController OnCartsController_HideComplete;

  /// In the order of every trolley's looks.
  std::vector<Ref<Map_Cart>> _carts;

 private:
  void onWired() override { DefaultToDescendants(_carts); }

  void OnCart_ShowComplete();
  void OnCart_PointStart();
  void OnCart_PointComplete(Ref<Common_Item> chosen);
  void CheckAllGone();
  void LockAll();

  bool _isChosen = false;
};
