#pragma once

#include <vector>

#include "game/framework/characters/character_type.h"
#include "game/framework/levels/game_main_class.h"
#include "game/halls/cafe/character.h"
#include "game/halls/cafe/door.h"
#include "game/halls/cafe/foods_controller.h"
#include "game/mall/map/decoration.h"
#include "game/mall/map/task_entry.h"
#include "game/mall/shopping/panel.h"

class UIScroll;
class UIScroll_Item;

/// The café: three guests come in, sit at the table and each order one of the café's games. Back from a
/// game, they eat or drink what the child made there, and then order again.
class KafeMap_General : public GameMainClass {
 public:
  /// The panel's entries.
  std::vector<Ref<Map_ScrollItem_Task>> Tasks() const { return _panelTask->GetItems<Map_ScrollItem_Task>(); }

  Ref<KafeMap_FoodsController> _foodsController;
  Ref<KafeMap_Door> _door;
  Ref<UIPanel> _panelTask;
  /// In seat order.
  std::vector<Ref<KafeMap_Character>> _characters;
  std::vector<Ref<Map_BgObject>> _bgObjects;

 private:
  void onWired() override;
  void init() override;
  void onSceneStart() override;
  void onButtonBack_Click() override;

  void OnCharacter_ShowComplete(Ref<KafeMap_Character>);
  void OnCamera_InComplete();
  void CheckTasks();
  void OnCharacter_MoundTouchDown(Ref<KafeMap_Character> character);
  void OnPanelTask_ItemClick(Ref<UIScroll>, Ref<UIScroll_Item> item);
  void OnLevelSelect(LEVEL_TYPE level);
  void OnCharacter_ShowHappy(Ref<KafeMap_Character> character);
  void OnFoodsController_Complete();
  void OnCharacter_HideComplete(Ref<KafeMap_Character>) { SetLevelNext(0); }

  /// A return from a café game: the guests are seated already.
  bool _sittingInstantly = true;
  /// Back has been pressed: the guests say goodbye.
  bool _isLeaving = false;
  /// The guests, seat by seat; the same ones come back from a game.
  static inline WorldLocal<std::vector<CHARACTER>> _charactersType;
};
