#pragma once

#include <vector>

#include "game/framework/animation/object_pool.h"
#include "game/halls/food/sweets/candyes_type.h"

class Collider2D;
class ObjectJellyExt;
class SpriteRenderer;

/// A sweet on its way from the scoop into the jar. It lands on the pile, or else on the bottom.
class FoodCandyes_JarParticle : public ObjectPoolItem {
 public:
  using actionJarParticle = Callback<Ref<FoodCandyes_JarParticle>>;

  /// Takes the place of that picture, and drops straight down to the height of `point`.
  void Fall(const SpriteRenderer& scoopPicture, Ref<Node> point, CANDYES_TYPE candyesType, float t,
            actionJarParticle onActionComplete);

  /// How far the pour had come when it was released.
  float T() const { return _t; }
  CANDYES_TYPE CandyesType() const { return _candyesType; }

 private:
  void onWired() override;
  void initPool() override;
  void OnTriggerEnter2D(Ref<Collider2D> other);
  void Land();

  Ref<SpriteRenderer> _spriteRenderer;
  actionJarParticle _onActionComplete;
  float _t = 0;
  CANDYES_TYPE _candyesType = CANDYES_TYPE::NONE;
  bool _isTriggerEnter = false;
};

/// One sweet of a jar's pile, with a collider for others to land on.
class FoodCandyes_JarProduct : public Component {
 public:
  void Init() { GetNode().SetActive(false); }
  void Show();
  bool IsShow() const { return GetNode().IsActive(); }

  Ref<SpriteRenderer> _spriteRenderer;

 private:
  void onWired() override;

  Ref<ObjectJellyExt> _objectJelly;
};

/// A jar's pile of one kind. Each pour lets an equal share of it appear, as the sweets land.
class FoodCandyes_JarProducts : public Component {
 public:
  void Init();
  /// Counts a pour.
  void DrawStart();
  /// That sweet has landed.
  void DrawUpdate(const FoodCandyes_JarParticle& particle);
  bool IsFull() const { return _drawCur >= _drawMax; }

  CANDYES_TYPE _candyesType = CANDYES_TYPE::NONE;
  Ref<Node> _pointFall;
  /// In the order in which they appear.
  std::vector<Ref<FoodCandyes_JarProduct>> _products;

 private:
  void onWired() override { DefaultToDescendants(_products); }

  /// The pours that fill the jar.
  int _drawMax = 3;
  int _drawCur = 0;
  /// How many may show after this pour.
  int _showMax = 0;
};

/// The inside of a jar: a pile for every kind, of which the pours fill one.
class FoodCandyes_JarContainer : public Component {
 public:
  void Init();
  void DrawStart(CANDYES_TYPE candyesType);
  /// Lets a sweet fall for each of those pictures, which have just left the scoop.
  void DrawUpdate(CANDYES_TYPE candyesType, float t, const std::vector<Ref<SpriteRenderer>>& pictures);
  bool IsFull() const { return _curProduct && _curProduct->IsFull(); }
  /// None before the first pour.
  Ref<FoodCandyes_JarProducts> CurProduct() const { return _curProduct; }

 private:
  void onWired() override { DefaultToDescendants(_poolParticle, _products); }
  void OnParticle_FallComplete(Ref<FoodCandyes_JarParticle> particle);

  Ref<ObjectPool> _poolParticle;
  std::vector<Ref<FoodCandyes_JarProducts>> _products;
  Ref<FoodCandyes_JarProducts> _curProduct;
};
