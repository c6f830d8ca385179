#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/shake.h"

/// What can go on a pizza.
NAMED_ENUM(PIZZA_STUFFING, NONE = 0, ANANAS = 10, CHEESE, HAM, KETCHUP, MEATS, MUSHROOMS, OLIVE, ONION,
           PEPPER_GREEN, PEPPER_RED, RUKKOLA, SAUCE, SAUSAGE, SHIMP, TOMATOES);

/// One piece of stuffing, laid out on the pizza. It drops in when its kind is chosen, and stays.
class KafePizza_PizzaPart : public Component {
 public:
  using actionPizzaPart = Callback<Ref<KafePizza_PizzaPart>>;

  /// Hidden.
  void Init();
  /// Drops onto the pizza after `delay` seconds.
  void Show(float delay);
  /// Puts it at the depth of its rank, in front of those below it.
  void ZOrderUpdate();
  void ZOrderSet(int zOrder) {
    _zOrder = zOrder;
    ZOrderUpdate();
  }
  /// It is not dropping.
  bool CanShow() const;
  /// It lies on the pizza.
  bool IsShow() const;

  actionPizzaPart OnPizzaPart_ShowComplete;

  Ref<Node> _transform;
  PIZZA_STUFFING _stuffing = PIZZA_STUFFING::NONE;
  /// The piece at rest.
  Ref<SpriteRenderer> _spriteRenderer;
  /// With the points "show" (the drop) and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ObjectJelly> _jelly;
  int _zOrder = 0;
  /// Units of depth a rank: below 0, a higher rank lies nearer.
  float _zOffset = -0.01f;

 private:
  void onWired() override;
};

/// The pieces of all kinds on the pizza, and which of them drop for a helping.
class KafePizza_PizzaStuffing : public Component {
 public:
  /// Gathers the pieces below it, hidden.
  void Init();
  /// Drops a helping of that kind, in front of everything before it.
  void Show(PIZZA_STUFFING stuffing);

  /// The kinds chosen so far, in the order first chosen.
  const std::vector<PIZZA_STUFFING>& Stuffing() const { return _stuffing; }
  const std::vector<Ref<KafePizza_PizzaPart>>& Parts() const { return _parts; }

  Ref<Node> _transform;

 private:
  void onWired() override { DefaultToOwn(_transform); }
  /// Up to `count` pieces of the kind that are not dropping, those not yet on the pizza first.
  std::vector<Ref<KafePizza_PizzaPart>> GetParts(PIZZA_STUFFING stuffing, int count) const;
  void OnPizzaPart_ShowComplete(Ref<KafePizza_PizzaPart> part) { part->ZOrderUpdate(); }

  std::vector<Ref<KafePizza_PizzaPart>> _parts;
  std::vector<PIZZA_STUFFING> _stuffing;
};

/// The baked pizza's cheer.
class KafePizza_PizzaComplete : public Component {
 public:
  void Init() { _objectAnimation->Init(); }
  void Play();

  /// With the point "show".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ParticleSystem> _particleSystem;
  Ref<Shake_Main> _shakeR;
  Ref<Shake_Main> _shakeP;

 private:
  void onWired() override { DefaultToOwn(_objectAnimation); }
};

/// The pizza that the child dresses, and the oven bakes.
class KafePizza_Pizza : public Component {
 public:
  using actionPizza = Callback<>;

  void Init();
  void Show(PIZZA_STUFFING stuffing) { _stuffing->Show(stuffing); }
  /// Rides into the oven, and calls back once it is in.
  void OvenIn(actionPizza onActionComplete);
  /// The baked look comes over it in `time` seconds.
  void SetBake(float time);
  /// Rides out, cheers, and three seconds later calls back.
  void OvenOut(actionPizza onActionComplete);

  Ref<Node> _transform;
  /// The baked pizza, over everything; clear until it bakes.
  Ref<SpriteRenderer> _completeSR;
  Ref<KafePizza_PizzaStuffing> _stuffing;
  /// With the points "in0" to "in2" and "out0" to "out2".
  Ref<ObjectAnimation> _objectAnimation;
  /// The baking; its duration is the baking time.
  Ref<ParticleSystem> _particleSystem;
  Ref<KafePizza_PizzaComplete> _complete;

 private:
  void onWired() override;
  Routine OnBake_Delay(float time);
  Routine OnComplete_Delay();

  actionPizza _onActionComplete;
};
