#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/animation/object_animation.h"
#include "game/halls/cafe/food_setting.h"
#include "game/mall/shopping/item.h"

class KafeMap_Character;
class SpriteRenderer;

/// A dish on the café's table, or a piece of one: the cup, the pizza and its slices, the tray of ice creams
/// and each ice cream.
class KafeMap_Food : public Common_Item {
 public:
  using actionFood = Callback<>;

  /// Comes onto the table.
  void Show();
  void LoadSetting(const KafeMap_FoodSetting* setting) { loadSetting(setting); }
  /// Plays "hide": the dish is used up.
  void Hide() { hide(); }
  /// The guest whose collider lies under that point, nearest first.
  static Ref<KafeMap_Character> FindCharacter(Vec3 pos);

  /// The dish is used up.
  actionFood OnFood_HideComplete;
  actionFood OnFood_HideStart;
  KAFE_FOOD _foodType = KAFE_FOOD::NONE;
  /// Optional: the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;

 protected:
  virtual void onAnimation_HideComplete();
  virtual void onAnimation_HideStart() {}
  virtual void onAnimation_ShowComplete() {}
  virtual void onAnimation_ShowSart() {}
  virtual void show() {}
  virtual void loadSetting(const KafeMap_FoodSetting*) {}
  virtual void hide();

  /// While a piece is dragged: opens the mouth of the idle guest under `probe`, and closes the last one's.
  void Aim(Vec3 probe);
  /// On release: the guest under the piece takes it, or it flies home.
  void Drop();
  void OnBack_Complete();

  /// The guest that a dragged piece aims at.
  Ref<KafeMap_Character> _character;
};

/// Served after the pizza game. It falls apart into slices, which all share one look.
class KafeMap_Pizza : public KafeMap_Food {
  void init() override;
  void childRemove(Ref<Common_Item> item) override;
  void onAnimation_ShowSart() override;
  void onAnimation_ShowComplete() override;
};

/// One sixth of the pizza, to drag to a mouth.
class KafeMap_PizzaSlice : public KafeMap_Food {
 public:
  Ref<SpriteRenderer> _spriteRenderer;
  /// The looks of a pizza.
  std::vector<Sprite> _sprites;

 private:
  void onWired() override;
  void onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override { Drop(); }
  void onItemAnim_BackComplete() override { OnBack_Complete(); }
  void setParam(const ItemParams& values) override;
  Param getParam(std::string_view key) const override;
  void onAnimation_ShowComplete() override;
};

/// The pictures of one ice cream, in the looks that the ice-cream game lists in the same order.
class KafeMap_IcecreamContainer : public Component {
 public:
  /// [cone, ice cream, powder, top].
  void SetSetting(const std::vector<int>& setting);
  /// The cone snaps to `t1`, the two scoops and the powder to `t2` and `t3`, the topping to `t4`.
  void AddToCharacter(Ref<Node> t1, Ref<Node> t2, Ref<Node> t3, Ref<Node> t4);
  /// Takes the pictures back.
  void SetComplete() { AddToCharacter(_transform, _transform, _transform, _transform); }

  Ref<Node> _transform;
  Ref<SpriteRenderer> _coneSR;
  std::vector<Sprite> _coneSs;
  Ref<SpriteRenderer> _icecream1SR;
  std::vector<Sprite> _icecream1Ss;
  Ref<SpriteRenderer> _icecream2SR;
  std::vector<Sprite> _icecream2Ss;
  Ref<SpriteRenderer> _powderSR;
  std::vector<Sprite> _powderSs;
  std::vector<Ref<Node>> _topGs;
  Ref<Node> _top;

 private:
  void onWired() override;
  void onCreated() override;

  struct Home {
    Ref<Node> node;
    Vec3 localPosition;
  };
  /// Where each picture sits in the container.
  std::vector<Home> _homes;
};

/// One ice cream on the tray, to drag to a mouth.
class KafeMap_Icecream : public KafeMap_Food {
 public:
  void SetSetting(const std::vector<int>& setting) { _container->SetSetting(setting); }

  Ref<KafeMap_IcecreamContainer> _container;

 private:
  void onWired() override;
  void onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override { Drop(); }
  void onItemAnim_BackComplete() override { OnBack_Complete(); }
  void onAnimation_ShowComplete() override;
};

/// Served after the ice-cream game: a tray of the ice creams that the child made.
class KafeMap_Icecreams : public KafeMap_Food {
  void show() override;
  void loadSetting(const KafeMap_FoodSetting* setting) override;
  void childRemove(Ref<Common_Item> item) override;
};
