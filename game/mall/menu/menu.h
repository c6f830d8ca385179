#pragma once

#include <vector>

#include "game/framework/characters/characters.h"
#include "game/framework/levels/game_main_class.h"
#include "game/framework/levels/service_views.h"
#include "game/framework/touch/receivers.h"

/// A place in the start menu, on which a random animal waits to be chosen.
class Menu_Character : public Component, public ITouchObject_Down {
 public:
  using actionCharacter = Callback<Ref<Menu_Character>>;

  void Init();
  void SetTouchable(bool flag);
  CHARACTER CharacterType() const { return _character->_characterType; }

  void OnTouch_Down(Ref<TouchObject>, const Touches&) override;

  actionCharacter OnCharacter_TouchDown;
  /// It has finished being happy about that.
  actionCharacter OnCharacter_Complete;

 private:
  void onWired() override;
  void OnHappy_Complete();

  Ref<Node> _container;
  Ref<TouchObject> _touchObject;
  Ref<Common_Character> _character;
};

/// The start menu: a new visit to the mall begins, and the child picks the animal to be.
class Menu_General : public GameMainClass, public ServiceViews {
 public:
  std::vector<Ref<Menu_Character>> _characters;

 private:
  void init() override;
  void onSceneStart() override;
  void onButtonsController_Click(BUTTONS_TYPE buttonType) override;
  void onSceneComplete() override;

  void OnCharacter_TouchDown(Ref<Menu_Character> character);
  void OnCharacter_Complete() { SetLevelNext(0, {AVoice::v5_Well_done}); }
  void OnBtn_Exit();
  static void GameOfferHide(Callback<> onDone);
};
