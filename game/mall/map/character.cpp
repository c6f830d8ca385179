/*
 * Binds an animal to its parts and picks the clips it plays. Map_Character::Init passes the
 * character to the trolley and the bags, and each part copies the shared references from it before
 * running its own init(). The player takes its animator from the animal given to SetCharacter, so
 * that call has to come before the player's Init.
 */
#include "game/mall/map/character.h"

#include "engine/content/registry.h"
#include "game/mall/map/luggage.h"

REGISTER_COMPONENT(Map_CharacterDirection, Component);
REGISTER_COMPONENT(Map_Character, Component, _container, _direction, _player, _cart, _packs);
REGISTER_COMPONENT(Map_CharacterPlugin, Component);
REGISTER_COMPONENT(Map_CharacterPlayer, Map_CharacterPlugin, _strideSpeed);

namespace {

constexpr const char* kPushingClip = "walk_2_cart";

}  // namespace

void Map_CharacterDirection::Set(Vec2 to, Vec2 from) {
  if (to.x != from.x) Set(to.x - from.x);
}

void Map_Character::onWired() { DefaultToDescendants(_direction, _player, _cart, _packs); }

void Map_Character::Init() {
  // The trolley's init() switches it on and marks it as in use; a subclass that starts without one
  // can undo that in init(), which runs last.
  _cart->Init(this);
  if (_packs) _packs->Init(this);
  init();
}

void Map_Character::CartShow() { _cart->SetActive(true); }

void Map_Character::CartSet(int sid) {
  _cart->SetSkin(sid, true);
  cartSet(sid);
}

void Map_Character::SetCharacter(Ref<Common_Character> commonCharacter) {
  _commonCharacter = commonCharacter;
  commonCharacter->Init(_container);
}

void Map_CharacterPlugin::Init(Ref<Map_Character> character) {
  _transform = &character->GetNode();
  _character = character;
  _direction = character->_direction;
  _player = character->_player;
  _cart = character->_cart;
  _packs = character->_packs;
  init();
}

void Map_CharacterPlayer::init() {
  _animatorPlayer = _character->CommonCharacter()->_animatorPlayer;
  Idle();
}

bool Map_CharacterPlayer::HasPack() const { return _packs && _packs->IsHasPack(); }

void Map_CharacterPlayer::Idle() {
  std::vector<AnimatorClip> clips;
  // Letting go comes before standing only if the animal was pushing just now, so a second Idle()
  // does not repeat it.
  if (_cart->IsUse() && _animatorPlayer->ClipName() == kPushingClip) clips.push_back({.name = "leave_cart"});
  clips.push_back(HasPack() ? AnimatorClip{.name = "idle_packs"}
                            : AnimatorClip{.namesrandom = "idle_1,idle_2,idle_3"});
  _animatorPlayer->Play(std::move(clips));
}

void Map_CharacterPlayer::Move() {
  const char* clip = _cart->IsUse() ? kPushingClip : HasPack() ? "walk_packs" : "walk_1";
  // A clip that is already playing is left alone, so repeated calls do not restart the stride.
  if (_animatorPlayer->ClipName() != clip)
    _animatorPlayer->Play(AnimatorClip{.name = clip, .speed = _strideSpeed});
}

void Map_CharacterPlayer::PlayThen(const char* clip, Callback<> onActionComplete) {
  _animatorPlayer->Play(std::move(onActionComplete), clip);
}
