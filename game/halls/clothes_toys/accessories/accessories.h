#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/levels/game_main_class.h"
#include "game/halls/clothes_toys/accessories/character.h"
#include "game/mall/shopping/panel_item.h"

class ObjectJelly;
class UIPanel;

/// One accessory to put on: its parameters are its kind and its variant.
class ClothAcessory_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  /// By variant.
  std::vector<Sprite> _spriteHats;
  std::vector<Sprite> _spriteGlasses;
  std::vector<Sprite> _spriteBows;

 private:
  void setParams() override;
};

/// A potted plant that wobbles at a touch.
class ClothAcessory_Pot : public Component, public ITouchObject_Down {
 public:
  void Init();
  void OnTouch_Down(Ref<TouchObject>, const Touches&) override;

  Ref<TouchObject> _touchObject;
  Ref<ObjectJelly> _jelly;

 private:
  void onWired() override;
};

/// The accessories department: hats, glasses and bows turn on three stands, and the list asks for one of
/// each to put on the child's own animal.
class ClothAcessory_General : public GameMainClass {
 public:
  using DRESS_TYPE = ClothAcessory_Item::DRESS_TYPE;

  /// One task for each kind, each an accessory that is on a stand.
  void SetTask(const std::vector<DRESS_TYPE>& dressTypes);
  /// Every task is done: the purchase and the celebration.
  void SetComplete();

  Ref<UIPanel> _panelTasks;
  Ref<ClothAcessory_Pot> _pot;
  Ref<ClothAcessory_Character> _character;
  std::vector<Ref<ClothAcessory_ItemsController>> _itemsControllers;

 private:
  void onButtonBack_Click() override;
  void onSceneStart() override;
  void init() override;
};
