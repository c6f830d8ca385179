#pragma once

#include <vector>

#include "game/framework/animation/object_animation.h"
#include "game/framework/characters/characters.h"

/// One seat of the car, and the animal that walks up to take it.
class AttractionsRoller_Character : public Component {
 public:
  using actionCharacter = Callback<Ref<AttractionsRoller_Character>>;

  void Init();
  /// Walks in, and calls back once seated.
  void Show(actionCharacter onActionComplete);
  void SitIdle();
  void SitHappy();
  /// Hops out and dances.
  void Complete();

  ObjectAnimation::ANIMATION_STATE AnimationState() const { return _objectAnimation->AnimationState(); }

 private:
  void onWired() override { DefaultToOwn(_container, _objectAnimation); }

  void OnShow_Start();
  void OnShow_Complete();
  void OnStep(Ref<AnimatorPlayer> player, const Clip& clip, const ClipEvent::Argument& argument);
  void OnHide_Complete();
  void Watch(float speed) const;

  Ref<Node> _container;
  /// With "show_1" over the grass, "show_2" over the planks, "show_3" into the seat, and "hide_0" out of it.
  Ref<ObjectAnimation> _objectAnimation;
  /// The child's own animal sits here.
  bool _isMainCharacter = false;
  /// The camera follows it in.
  bool _isWatch = false;

  Ref<AnimatorPlayer> _animatorPlayer;
  Ref<ObjectSize> _objectSize;
  actionCharacter _onActionComplete;
};

/// All the riders of the car.
class AttractionsRoller_CharactersController : public Component {
 public:
  using actionCharactersController = Callback<>;

  void Init() { Tell(&AttractionsRoller_Character::Init); }
  /// Calls back when all are seated and the camera has glided to the start.
  void Show(actionCharactersController onCompleteAction);
  void SitIdle() { Tell(&AttractionsRoller_Character::SitIdle); }
  void SitHappy() { Tell(&AttractionsRoller_Character::SitHappy); }
  void Complete() { Tell(&AttractionsRoller_Character::Complete); }

 private:
  void onWired() override { DefaultToDescendants(_characters); }

  void Tell(void (AttractionsRoller_Character::*order)()) const;
  void OnCharacter_ShowComplete();
  void OnCamera_MoveComplete() { _onCompleteAction.CallOnce(); }

  Ref<Node> _camPoint;
  std::vector<Ref<AttractionsRoller_Character>> _characters;
  actionCharactersController _onCompleteAction;
};
