#pragma once

#include "game/framework/characters/characters.h"

class Map_CharacterCart;
class Map_CharacterPacks;
class Map_CharacterPlayer;

/// Turns an animal and its trolley by mirroring its node.
class Map_CharacterDirection : public Component {
 public:
  /// 0 faces right.
  void Set(float sign) { GetNode().SetLocalScale({Sign(sign), 1}); }
  /// Stays as it is if the one lies straight above the other.
  void Set(Vec2 to, Vec2 from);
};

/// An animal that walks on a map: what the child's walker and the shoppers share.
class Map_Character : public Component {
 public:
  using actionCharacter = Callback<Ref<Map_Character>>;

  void Init();
  void CartShow();
  /// Gives the trolley that look, with a wobble.
  void CartSet(int sid);

  Ref<Common_Character> CommonCharacter() const { return _commonCharacter; }

  Ref<Map_CharacterDirection> _direction;
  Ref<Map_CharacterPlayer> _player;
  Ref<Map_CharacterCart> _cart;
  /// Optional.
  Ref<Map_CharacterPacks> _packs;

 protected:
  void onWired() override;
  virtual void cartSet(int /*sid*/) {}
  virtual void init() {}

  /// Stands that animal in the container.
  void SetCharacter(Ref<Common_Character> commonCharacter);

 private:
  Ref<Node> _container;
  Ref<Common_Character> _commonCharacter;
};

/// The base of a `Map_Character`'s parts, which all know each other.
class Map_CharacterPlugin : public Component {
 public:
  using actionCharacterPlugin = Callback<Ref<Map_CharacterPlugin>>;

  void Init(Ref<Map_Character> character);
  Ref<Map_Character> Character() const { return _character; }

 protected:
  virtual void init() {}

  /// The character's root, which walking moves.
  Ref<Node> _transform;
  Ref<Map_Character> _character;
  Ref<Map_CharacterDirection> _direction;
  Ref<Map_CharacterPlayer> _player;
  Ref<Map_CharacterCart> _cart;
  Ref<Map_CharacterPacks> _packs;
};

/// Picks the clip that goes with what the animal pushes or carries.
class Map_CharacterPlayer : public Map_CharacterPlugin {
 public:
  void Idle();
  void Move();
  /// Leaps for joy.
  void TouchDown(Callback<> onActionComplete) { PlayThen("happy", std::move(onActionComplete)); }
  /// Lets go of the trolley.
  void LeaveCart(Callback<> onActionComplete) { PlayThen("leave_cart", std::move(onActionComplete)); }
  /// Holds out a hand for a trolley.
  void AskCart() { _animatorPlayer->Play("idle_give_hand"); }

 private:
  void init() override;
  void PlayThen(const char* clip, Callback<> onActionComplete);
  bool HasPack() const;

  /// How much faster than drawn the legs go.
  float _strideSpeed = 1;
  Ref<AnimatorPlayer> _animatorPlayer;
};
