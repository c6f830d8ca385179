#pragma once

#include <vector>

#include "game/halls/food/sweets/jar_contents.h"
#include "game/mall/shopping/item.h"
#include "game/mall/shopping/purchases.h"

class ObjectAnimation;
class ObjectAnimation_Path;
class Shake_Scale;
class TutorialFinger_ObjectPoint;

/// The lid, which drops onto a full jar.
class FoodCandyes_JarLid : public Component {
 public:
  using actionLid = Callback<>;

  void Init();
  /// Calls back once it has stopped wobbling.
  void Close(actionLid onActionComplete);

 private:
  void onWired() override;

  /// With the point "close".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ObjectJelly> _jelly;
};

/// A jar. Its first pour decides its kind; its last one closes it and sends it away until the level's end.
class FoodCandyes_Jar : public Common_Item {
 public:
  void Show();
  void Hide();
  /// Swells it under a full scoop, at `speed` a second.
  void SetScale(float scale, float speed);

  // The course of one pour.
  void DrawStart(CANDYES_TYPE candyesType);
  void DrawUpdate(float t, const std::vector<Ref<SpriteRenderer>>& pictures);
  void DrawComplete();

  /// Pops up where it is after `delay` seconds, waits, and flies into that slot.
  void Showfinal(Ref<Common_Point> point, float delay);
  Storage_PurchasesInfo_FoodCandyes GetCartItemInfo() const;

  actionItem OnJar_HideComplete;
  actionItem OnJar_FullComplete;
  actionItem OnJar_CartComplete;

  /// `NONE` until the first pour.
  CANDYES_TYPE _candyesType = CANDYES_TYPE::NONE;
  Ref<Shake_Scale> _shakeScale;
  /// The scoop's way over the jar: it pours during "p2".
  Ref<ObjectAnimation_Path> _animationPath;
  Ref<FoodCandyes_JarContainer> _container;

 private:
  void onWired() override;
  void init() override;
  int getItemType() const override { return static_cast<int>(_candyesType); }
  void onItemAnim_PointComplete() override;

  /// Whether it takes taps and scoops.
  void SetOpen(bool flag);
  void OnLid_CloseComplete();
  Routine OnAnim_Delay();

  /// What `SetScale` swells.
  Ref<Node> _selectTransform;
  Ref<FoodCandyes_JarLid> _lid;
  /// With the points "show", "hide", "hidefinal" and "showfinal". The purchase is measured on the hidden jar,
  /// so "hide" must leave it its size.
  Ref<ObjectAnimation> _objectAnimation;
  Ref<Common_ItemCollider> _collider;
  Ref<Node> _tutorialPoint;
  Ref<TutorialFinger_ObjectPoint> _tutorialObject;
};
