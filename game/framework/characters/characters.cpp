/*
 * Creates animals from templates and draws random types with as few repeats as possible.
 * `_typesGet` is the memory behind the draws: random picks and `Get` with `isonce` add to it, and
 * it lasts until `Reset`. Creating a copy directly leaves no trace there.
 */
#include "game/framework/characters/characters.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"

REGISTER_COMPONENT(Common_Character, Component, _characterType, _transform, _animatorPlayer, _objectSize);
REGISTER_COMPONENT(Common_Characters, Component, _prefabs, _defaultCharacter);

namespace {

std::vector<CHARACTER> Without(std::vector<CHARACTER> types, const std::vector<CHARACTER>& unwanted) {
  for (const CHARACTER type : unwanted) std::erase(types, type);
  return types;
}

}  // namespace

void Common_Character::onWired() {
  DefaultToOwn(_transform);
  DefaultToDescendants(_animatorPlayer, _objectSize);
}

void Common_Character::Init(Ref<Node> container) {
  // The world position need not be preserved, as the whole local pose is overwritten next.
  _transform->SetParent(container, Node::Keep::LocalPose);
  _transform->SetLocalPosition(Vec3{});
  _transform->SetLocalAngle(0);
  _transform->SetLocalScale(1);
}

Ref<SpriteRenderer> Common_Character::FindSpriteRenderer(std::string_view name, bool includeinactive) const {
  for (const auto& sprite : GetNode().GetComponentsInChildren<SpriteRenderer>()) {
    const Node& node = sprite->GetNode();
    // A hidden ancestor also makes a node inactive. A hidden match is passed over, and the search
    // goes on to later nodes of the same name.
    if (node.Name() == name && (includeinactive || node.IsActiveInHierarchy())) return sprite;
  }
  return {};
}

void Common_Characters::Init() {
  instance = this;
  // This replaces any earlier choice, since `CharacterMain` is static and outlives the component.
  CharacterMain = _defaultCharacter;
}

Ref<Common_Character> Common_Characters::Get(CHARACTER characterType, bool isonce) {
  if (isonce) _typesGet.push_back(characterType);
  return Create(characterType);
}

Ref<Common_Character> Common_Characters::GetRnd(const std::vector<CHARACTER>& blacklist) {
  return Create(GetRndType(blacklist));
}

CHARACTER Common_Characters::GetRndType(const std::vector<CHARACTER>& blacklist) {
  std::vector<CHARACTER> all;
  for (const auto& prefab : _prefabs) all.push_back(prefab->_characterType);
  const std::vector<CHARACTER> allowed = Without(all, blacklist);
  // Returns before drawing, so there is no pick from an empty list and `NONE` is not remembered.
  if (allowed.empty()) return CHARACTER::NONE;

  const std::vector<CHARACTER> fresh = Without(allowed, _typesGet);
  // With bear, cat and dog, dog blacklisted and bear handed out, only cat is fresh. After that
  // nothing is, and the draw is between bear and cat again.
  return _typesGet.emplace_back(Random::Pick(fresh.empty() ? allowed : fresh));
}

Ref<Common_Character> Common_Characters::Create(CHARACTER characterType) const {
  // The first template of a type wins; later ones with the same type are not reached.
  const auto prefab = std::ranges::find(_prefabs, characterType, &Common_Character::_characterType);
  return prefab == _prefabs.end() ? nullptr : Instantiate(*prefab);
}
