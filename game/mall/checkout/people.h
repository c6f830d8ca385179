#pragma once

#include "game/framework/characters/characters.h"
#include "game/mall/shopping/goods.h"
#include "game/mall/shopping/trolley.h"

class TutorialFinger_ObjectPoint;

/// A purchase in the checkout's trolley. Where it goes when it is let go is up to the checkout.
class Cash_Bag : public Common_CartItem {
 private:
  void init() override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;

  /// The step of the hint that points at the bags.
  Ref<TutorialFinger_ObjectPoint> _tutorialObject;
};

/// The child's animal with its trolley.
class Cash_Cart : public Component {
 public:
  void Init(const Common_Item::actionItem& onItemTouchDown, const Common_Item::actionItem& onItemTouchUp);
  /// Drives in. The goods can be taken out from the start.
  void Play();
  void SetItemsTouchable(bool flag) { _items->_cartContainer->SetItemsTouchable(flag); }

  const std::vector<Ref<Common_CartItem>>& Bags() const { return _items->Items(); }

 private:
  void onWired() override { DefaultToDescendants(_skinsController, _objectAnimation, _items); }
  void OnShow_Start();
  void OnShow_Update();
  void OnShow_Complete();

  Ref<Node> _characterContainer;
  Ref<Common_CartSkinsController> _skinsController;
  /// With the point "show".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<Common_CartItems> _items;
  Ref<AnimatorPlayer> _animatorPlayer;
  Vec2 _prevPos;
};

/// The cashier.
class Cash_Character : public Component {
 public:
  void Init();
  void HandShow() { _animatorPlayer->Play({"take_hand_start_clerk", "take_hand_clerk"}); }
  void Happy() { _animatorPlayer->Play({"take_hand_fin_clerk", "happy_clerk", "idle_clerk"}); }

  /// The slots for money. They ride in the hand.
  Ref<Common_PointsController> _pointsController;

 private:
  Ref<Node> _container;
  Ref<AnimatorPlayer> _animatorPlayer;
};
