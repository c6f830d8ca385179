#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/characters/animator_player.h"
#include "game/framework/characters/character_type.h"

class ObjectSize;
class SpriteRenderer;

/// The root of an animal's template.
class Common_Character : public Component {
 public:
  /// Stands the character at the container's origin, upright and at its scale.
  void Init(Ref<Node> container);
  /// The first sprite, depth first, on a node of that name.
  Ref<SpriteRenderer> FindSpriteRenderer(std::string_view name, bool includeinactive) const;

  Ref<Node> _transform;
  CHARACTER _characterType = CHARACTER::NONE;
  Ref<AnimatorPlayer> _animatorPlayer;
  Ref<ObjectSize> _objectSize;

 private:
  void onWired() override;
};

/// The roster: hands out copies of the animals, and remembers which one the child plays. A copy is made at
/// the top of the scene, where it would outlive the level: the caller gives it a place with `Init`.
class Common_Characters : public Component {
 public:
  static inline Ref<Common_Characters> instance;
  /// The child's character.
  static inline CHARACTER CharacterMain = CHARACTER::cat;

  void Init();
  /// Forgets which types have been handed out.
  void Reset() { _typesGet.clear(); }

  /// With `isonce`, random draws pass that type over from now on.
  Ref<Common_Character> Get(CHARACTER characterType, bool isonce);
  Ref<Common_Character> GetRnd(const std::vector<CHARACTER>& blacklist = {});
  /// A type that has not been handed out in this level; once all have, any. Never one of the blacklist.
  CHARACTER GetRndType(const std::vector<CHARACTER>& blacklist = {});
  /// None for a type without a template.
  Ref<Common_Character> Create(CHARACTER characterType) const;

 private:
  CHARACTER _defaultCharacter = CHARACTER::bear;
  std::vector<Ref<Common_Character>> _prefabs;
  std::vector<CHARACTER> _typesGet;
};
