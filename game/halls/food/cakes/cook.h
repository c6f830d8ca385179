#pragma once

#include "engine/scene/component.h"

class AnimatorPlayer;
class ParticleSystem;

/// The panda behind the counter, who cooks each part that the child picks.
class FoodCakes_Character : public Component {
 public:
  using actionCharacter = Callback<int>;

  void Init();
  /// Hands `pid` back when the cooking is done.
  void Cooking(int pid, actionCharacter onActionComplete);
  void Happy();

 private:
  void OnCoocking_Complete();

  Ref<Node> _container;
  /// Always playing; it emits only from `Cooking` to `Happy`.
  Ref<ParticleSystem> _particleSystem;

  Ref<AnimatorPlayer> _animatorPlayer;
  actionCharacter _onActionComplete;
  int _pid = 0;
};
