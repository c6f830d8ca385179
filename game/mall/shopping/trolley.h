#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "game/mall/shopping/goods.h"

/// The trolley that the child took at the latest hall entrance. The map's walker inherits it and makes the
/// choice.
class ChosenTrolley {
 public:
  static int CartSkinId() { return *_cartSkinId; }

 protected:
  static inline WorldLocal<int> _cartSkinId;
};

/// The wheels of one trolley.
class Common_CartWhell : public Component {
 public:
  /// Rolls them over that distance, always the same way round.
  void OnMoveUpdate(float t);

 private:
  std::vector<Ref<Node>> _transforms;
};

/// One of the trolley's looks.
class Common_CartSkin : public Component {
 public:
  void Init(bool flag) { GetNode().SetActive(flag); }
  void OnMoveUpdate(float t);

 private:
  void onWired() override { DefaultToDescendants(_whells); }

  std::vector<Ref<Common_CartWhell>> _whells;
};

/// Shows a trolley in one of its looks, and turns that one's wheels.
class Common_CartSkinsController : public Component {
 public:
  void Init() { Set(_sid); }
  /// -1 picks a look at random.
  void Set(int sid);
  /// The look of the child's own trolley.
  void SetChosen() { Set(ChosenTrolley::CartSkinId()); }

  /// Units a second by which the wheels roll on their own.
  void SetMoveSpeed(float speed) { _moveSpeed = speed; }
  /// The trolley has moved that far.
  void OnMoveUpdate(float t) { _skins.at(_sid)->OnMoveUpdate(t); }

 private:
  void onWired() override { DefaultToDescendants(_skins); }
  void onFrame() override;

  /// In the order in which the halls' entrances offer them.
  std::vector<Ref<Common_CartSkin>> _skins;
  int _sid = 1;
  float _moveSpeed = 0;
};

/// The child's own trolley in a department: it shows the look that the child took at the entrance, holds
/// what is put in it, and swells under what hovers over it.
class Common_OwnCart : public Component {
 public:
  virtual void Init();
  /// To that scale, at `speed` in scale a second, from wherever it stands.
  void SetScale(float scale, float speed);

  Ref<Common_CartContainer> _container;
  /// What grows while something hovers over the trolley.
  Ref<Node> _selectTransform;

 protected:
  void onWired() override { DefaultToDescendants(_container, _skinsController); }

  Ref<Common_CartSkinsController> _skinsController;
};
