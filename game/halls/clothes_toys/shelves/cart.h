#pragma once

#include "game/framework/animation/object_animation.h"
#include "game/framework/characters/characters.h"
#include "game/halls/clothes_toys/toys/cart.h"

/// The child's animal, pushing the trolley along the shelf.
class ToysShelves_Character : public Component {
 public:
  void Init();
  void Play() { _animatorPlayer->Play("walk_2_cart"); }
  void Idle() { _animatorPlayer->Play("idle_1"); }
  void Complete() { _animatorPlayer->Play({"happy", "idle_1"}); }

 private:
  void onWired() override { DefaultToOwn(_container); }

  Ref<Node> _container;
  Ref<Common_Character> _commonCharacter;
  Ref<AnimatorPlayer> _animatorPlayer;
};

/// The trolley that rolls in before the shelf, and then rolls on the spot while the shelf goes by.
class ToysShelves_Cart : public Toys_Cart {
 public:
  using actionObjectAnimation = ObjectAnimation::actionObjectAnimation;

  void Init() override;
  void Show(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete);
  /// The shelf stands still, and so do the shopper and the wheels.
  void Wait();
  void Walk();
  /// The list is done.
  void Stop();

 private:
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ToysShelves_Character> _character;
};
