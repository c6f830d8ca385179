#pragma once

#include <vector>

#include "game/mall/shopping/item.h"

class FoodMilk_Character;
class FoodMilk_ProductBroken;

/// A dairy product that falls, spinning, into the trolley or onto the floor. A bad one bounces out again.
class FoodMilk_Product : public Common_Item {
 public:
  NAMED_MEMBER_ENUM(CONDITION_TYPE, none, good, bad);

  /// Falls from `posShow` straight down to the height of `posFall`, at that one's depth.
  void Show(float speed, Vec2 posShow, Vec3 posFall, float scale);
  bool IsGood() const { return _conditionType == CONDITION_TYPE::good; }

  /// It has broken on the floor, without having been caught.
  actionItem OnProduct_FallComplete;

  Ref<SpriteRenderer> _spriteRenderer;

 private:
  void onWired() override;
  void init() override;
  void onItemAnim_PointComplete() override;
  void onItemAnim_BackComplete() override { SetDestroy(); }

  void OnItemCollider_TriggerEnter2D(Ref<Collider2D> other);
  void BounceOut();
  void OnFall_Complete();
  void SetDestroy();

  CONDITION_TYPE _conditionType = CONDITION_TYPE::none;
  Ref<Common_ItemCollider> _collider;
  /// An inactive child.
  Ref<FoodMilk_ProductBroken> _broken;
  /// The trolley that caught it.
  Ref<FoodMilk_Character> _character;
};

/// A band of the floor, with the size and the speed of the products that land there.
class FoodMilk_ProductsArea : public Component {
 public:
  float GetSpeed() const;
  float GetScale() const;
  /// Any height and depth between its ends.
  Vec3 GetFallPos() const;

 private:
  Ref<Node> _tMin;
  Ref<Node> _tMax;
  /// Units a second.
  Vec2 _speedRange{1, 1};
  Vec2 _sizeRange{1, 1};
};

/// Drops products from above the view, one after another.
class FoodMilk_ProductsController : public Component {
 public:
  void Play() { RestartRoutine(_generation, OnGeneration_Loop()); }
  void Stop() { _generation.Stop(); }

  /// Those that are falling, or flying into the trolley.
  const std::vector<Ref<FoodMilk_Product>>& Products() const { return _products; }

  /// With the product, once it has landed in the trolley.
  Common_Item::actionItem OnProduct_CartComplete;

  /// What it drops, each as likely as any other. One that is marked bad is dropped too.
  std::vector<Ref<FoodMilk_Product>> _prefabsGood;
  /// The most in the air at once.
  int _maxCount = 10;

 private:
  void onWired() override;

  Routine OnGeneration_Loop();
  void Drop();
  void Forget(Ref<Common_Item> item);

  Ref<Node> _transform;
  std::vector<Ref<FoodMilk_ProductsArea>> _areas;
  std::vector<Ref<FoodMilk_Product>> _products;
  RoutineHandle _generation;
};
