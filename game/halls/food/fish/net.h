#pragma once

#include <vector>

#include "game/mall/shopping/item.h"

class FoodFishes_Fish;
class ObjectAnimation;

/// The net's sack, which trails farther the faster it is pulled.
class FoodFishes_NetAnim : public Component {
 public:
  void SetVelocity(float velocityTo, bool immediately);

 private:
  void onWired() override;
  void onFrame() override;
  void UpdateImage();

  /// From the still sack to the one that trails most.
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  /// The velocities of the first and the last of those.
  Vec2 _speedRange{0, 2};
  /// How fast it follows, a second.
  float _speed = 10;
  float _velocityTo = 0;
  float _velocityCur = 0;
};

/// One picture of the net.
class FoodFishes_NetSkin : public Component {
 public:
  NAMED_MEMBER_ENUM(SKIN_TYPE, touch_up, touch_down);

  /// Shows it only if it is of that type, and lets its sack hang.
  void SetEnable(SKIN_TYPE skinType);
  bool IsEnable() const { return GetNode().IsActive(); }
  void SetVelocity(float velocity);

 private:
  void onWired() override { DefaultToDescendants(_anim); }

  SKIN_TYPE _skinType = SKIN_TYPE::touch_up;
  /// Optional.
  Ref<FoodFishes_NetAnim> _anim;
};

/// The net's pictures: at rest, and open for a fish.
class FoodFishes_NetSkins : public Component {
 public:
  void Init() { SetType(FoodFishes_NetSkin::SKIN_TYPE::touch_up); }
  void SetType(FoodFishes_NetSkin::SKIN_TYPE skinType);
  /// For the one that shows.
  void SetVelocity(float velocity);

 private:
  void onWired() override { DefaultToDescendants(_skins); }

  std::vector<Ref<FoodFishes_NetSkin>> _skins;
};

/// The net that the child drags through the tank. Its outer circle startles fish, and its inner one catches
/// them, one at a time.
class FoodFishes_Net : public Common_Item {
 public:
  void Show();
  /// Slides out, but lets a flight home end first.
  void Hide();

  // Both with the fish.
  actionItem OnNet_CatchStart;
  actionItem OnNet_CatchComplete;

  Ref<Node> _catchPoint;

 private:
  void onWired() override;
  void init() override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_BackComplete() override;

  void SetOpen(bool flag);
  void OnShow_Complete();
  void Startle(Ref<Collider2D> collision);
  void Catch(Ref<Collider2D> collision);
  void OnFish_CatchComplete(Ref<Common_Item> fish);

  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  /// The inner circle.
  Ref<Common_ItemCollider> _collider;
  /// The outer circle.
  Ref<Common_ItemCollider> _colliderFair;
  Ref<FoodFishes_NetSkins> _skins;

  bool _isNeedHide = false;
  /// The one being caught.
  Ref<FoodFishes_Fish> _fish;
};
