#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/halls/food/sweets/candyes_type.h"

class FoodCandyes_Jar;
class FoodCandyes_Product;
class ObjectAnimation;
class ObjectAnimation_Path;
class ObjectAnimation_Point;
class ObjectJellyExt;
class SpriteRenderer;

/// One sweet in the scoop.
class FoodCandyes_ScoopProduct : public Component {
 public:
  void Show();
  void Hide();
  bool IsShow() const;

  Ref<SpriteRenderer> _spriteRenderer;

 private:
  void onWired() override;

  Ref<ObjectJellyExt> _jellyExt;
};

/// A scoopful of one kind.
class FoodCandyes_ScoopProducts : public Component {
 public:
  void Init();
  void Show();
  /// Hides sweets at random until that share of them is gone, and returns their pictures.
  std::vector<Ref<SpriteRenderer>> Hide(float t);

  CANDYES_TYPE _candyesType = CANDYES_TYPE::NONE;

 private:
  void onWired() override { DefaultToDescendants(_products); }

  std::vector<Ref<FoodCandyes_ScoopProduct>> _products;
};

/// The scoop's bowl. It fills along a bin's path, and empties along a jar's.
class FoodCandyes_ScoopContainer : public Component {
 public:
  using actionScoopContainer = Callback<>;

  void Init();
  /// Without a `product` the dip is refused, and stops short of the sweets.
  void DrawProduct(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Path> path,
                   Ref<FoodCandyes_Product> product);
  void DrawJar(Ref<ObjectAnimation> animation, Ref<FoodCandyes_Jar> jar);

  /// The bin of the sweets that it holds, from the start of the dip to the end of the pour.
  Ref<FoodCandyes_Product> Product() const { return _product; }
  bool IsInitPos() const;

  /// After a refused dip too.
  actionScoopContainer OnScoopContainer_CandyDrawComplete;
  actionScoopContainer OnScoopContainer_JarDrawComplete;

  /// Shakes its head at a refusal.
  Ref<ObjectJellyExt> _jellyExt;

 private:
  void onWired() override { DefaultToDescendants(_products); }

  void OnDip_Start(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);
  void OnDip_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);
  void OnPour_Start(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);
  void OnPour_Update(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point, float t);
  void OnPour_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);

  /// The bowl is at rest while this is stopped.
  Ref<ObjectAnimation> _objectAnimation;
  std::vector<Ref<FoodCandyes_ScoopProducts>> _products;

  Ref<FoodCandyes_Jar> _jar;
  Ref<FoodCandyes_ScoopProducts> _scoopProduct;
  Ref<FoodCandyes_Product> _product;
};
