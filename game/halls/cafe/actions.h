#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "game/halls/cafe/character.h"
#include "game/halls/cafe/food_setting.h"

class KafeMap_Icecream;
class SpriteRenderer;

/// What a seated guest does with one kind of food, or with none.
class KafeMap_CharacterAction : public Component {
 public:
  using actionCharacterAction = Callback<>;

  void Init(Ref<KafeMap_Character> character);
  void SetFood(Ref<KafeMap_Food> food) {
    _food = food;
    setFood(food);
  }
  void Stop() { stop(); }
  void OnTouch_Down() { onTouch_Down(); }
  void OnTouch_UpUniversal() { onTouch_UpUniversal(); }

  /// It has finished with its food.
  actionCharacterAction OnCharacterAction_Complete;
  KAFE_FOOD _foodType = KAFE_FOOD::NONE;

 protected:
  virtual void onTouch_UpUniversal() {}
  virtual void onTouch_Down() {}
  virtual void setFood(Ref<KafeMap_Food>) {}
  virtual void stop() {}
  virtual void init() {}

  std::string Clip() const;

  Ref<TouchObject> _touchObject;
  Ref<AnimatorPlayer> _animatorPlayer;
  Ref<KafeMap_Food> _food;
  int _cid = 0;
};

/// Without food a tap makes the guest laugh.
class KafeMap_CharacterAction_Simple : public KafeMap_CharacterAction {
  void onTouch_Down() override;
};

/// Holding the guest, or the cup, makes it drink through its straw.
class KafeMap_CharacterAction_Coctail : public KafeMap_CharacterAction {
  void onTouch_UpUniversal() override;
  void onTouch_Down() override;
  void stop() override { DrinkStop(); }

  class KafeMap_Cup* Cup() const;
  void OnDrinking1_Complete();
  void DrinkStart();
  void DrinkStop();
  Routine OnDrink_Update();

  /// The finger is still down since the drink began.
  bool _isTouchDown = false;
  RoutineHandle _drinking;
};

/// A slice dropped on the guest's mouth is eaten.
class KafeMap_CharacterAction_Pizza : public KafeMap_CharacterAction {
  void setFood(Ref<KafeMap_Food> food) override;
  void OnEating_Complete();
};

/// An ice cream dropped on the guest's mouth goes into its hand and is eaten, bite by bite.
class KafeMap_CharacterAction_Icecream : public KafeMap_CharacterAction {
 public:
  Ref<SpriteRenderer> _coneSR;
  Ref<SpriteRenderer> _icecreamSR;
  Ref<SpriteRenderer> _powderSR;
  Ref<SpriteRenderer> _topSR;

 private:
  void setFood(Ref<KafeMap_Food> food) override;
  void stop() override;
  void init() override;
  void OnEating_Complete();
  /// Takes the ice cream off its tray for good.
  void Consume();

  Ref<KafeMap_Icecream> _icecream;
};

/// Switches a guest to the action of the food that it is given.
class KafeMap_CharacterActionController : public Component {
 public:
  void Init(Ref<KafeMap_Character> character);
  /// False when the guest is busy with that kind already.
  bool SetFood(Ref<KafeMap_Food> food);
  void OnTouch_Down();
  void OnTouch_UpUniversal();
  void Stop();
  Ref<KafeMap_CharacterAction> Action() const { return _action; }

  std::vector<Ref<KafeMap_CharacterAction>> _actions;

 private:
  void onWired() override { DefaultToDescendants(_actions); }

  Ref<KafeMap_CharacterAction> _action;
};
