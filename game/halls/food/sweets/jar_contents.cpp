/*
 * Turns each picture that leaves the scoop into a pooled sweet that falls into the jar, and grows
 * the jar's pile as these land. DrawStart picks the pile and sets how many of it may show;
 * DrawUpdate releases the falling sweets, each carrying its kind and the `t` of its release. On
 * landing, a sweet reports back to the container, and the pile of its kind shows as many as that
 * `t` allows.
 */
#include "game/halls/food/sweets/jar_contents.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/halls/food/sweets/heap.h"

REGISTER_COMPONENT(FoodCandyes_JarParticle, ObjectPoolItem, _spriteRenderer);
REGISTER_COMPONENT(FoodCandyes_JarProduct, Component, _spriteRenderer, _objectJelly);
REGISTER_COMPONENT(FoodCandyes_JarProducts, Component, _candyesType, _pointFall, _products, _drawMax);
REGISTER_COMPONENT(FoodCandyes_JarContainer, Component, _poolParticle, _products);

namespace {

/// Units a second, give or take the spread's share of it.
constexpr float kFallSpeed = 3;
constexpr float kFallSpeedSpread = 0.1f;
constexpr int kMostSpinDegrees = 360;

}  // namespace

void FoodCandyes_JarParticle::onWired() { DefaultToDescendants(_spriteRenderer); }

void FoodCandyes_JarParticle::initPool() {
  GetComponent<Collider2D>()->OnTriggerEnter2D.Subscribe(this, &FoodCandyes_JarParticle::OnTriggerEnter2D);
}

void FoodCandyes_JarParticle::Fall(const SpriteRenderer& scoopPicture, Ref<Node> point,
                                   CANDYES_TYPE candyesType, float t, actionJarParticle onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  _candyesType = candyesType;
  _t = t;
  // A reused sweet still has this set from its last landing, and would ignore the pile on its way
  // down.
  _isTriggerEnter = false;

  Node& node = GetNode();
  const Node& original = scoopPicture.GetNode();
  node.SetActive(true);
  node.SetParent(point);
  _spriteRenderer->sprite = scoopPicture.sprite;
  node.SetPosition(original.Position());
  node.SetAngle(original.Angle());
  node.SetLocalScale(original.Scale());

  const float speed = kFallSpeed * Random::Range(1 - kFallSpeedSpread, 1 + kFallSpeedSpread);
  // Timed on the straight distance to the point, though only y is moved: from (0.9, 1.2) that is
  // 1.5, which takes 0.5 seconds at speed 3.
  const float seconds = node.LocalPosition().XY().Length() / speed;
  const auto spin = static_cast<float>(Random::Range(-kMostSpinDegrees, kMostSpinDegrees));
  TweenEngine::RotateBy(node, spin, {.time = seconds, .isLocal = true});
  TweenEngine::MoveTo(
      node, {.y = 0},
      {.time = seconds, .isLocal = true, .onComplete = {this, &FoodCandyes_JarParticle::Land}});
}

void FoodCandyes_JarParticle::OnTriggerEnter2D(Ref<Collider2D> other) {
  if (!_isTriggerEnter && other->GetComponent<FoodCandyes_JarProduct>()) Land();
}

void FoodCandyes_JarParticle::Land() {
  _isTriggerEnter = true;
  // Without this, a sweet that touched the pile early would land again when its move ran out.
  TweenEngine::Stop(GetNode());
  // Has to precede SetPool, as the listener still reads the sweet's kind and `t`.
  _onActionComplete.CallOnce(this);
  SetPool();
}

void FoodCandyes_JarProduct::onWired() { DefaultToDescendants(_spriteRenderer, _objectJelly); }

void FoodCandyes_JarProduct::Show() {
  GetNode().SetActive(true);
  _objectJelly->Play();
}

void FoodCandyes_JarProducts::Init() {
  _drawCur = 0;
  for (const auto& sweet : _products) sweet->Init();
  ShuffleDepths(_products);
}

void FoodCandyes_JarProducts::DrawStart() {
  ++_drawCur;
  // Multiplied before dividing, so that the last pour reaches the whole pile: 10 sweets and 3
  // pours give 3, 6 and 10. Further pours stay at 10.
  _showMax = _drawMax == 0 ? 0 : static_cast<int>(_products.size()) * std::min(_drawCur, _drawMax) / _drawMax;
}

void FoodCandyes_JarProducts::DrawUpdate(const FoodCandyes_JarParticle& particle) {
  // With 6 allowed, a sweet released at 0.5 asks for 3. Sweets are only added here, so one that
  // lands late with a smaller `t` hides none.
  const auto shown = static_cast<int>(std::ceil(Clamp01(particle.T()) * static_cast<float>(_showMax)));
  for (int i = 0; i < shown; ++i) {
    if (!_products[i]->IsShow()) _products[i]->Show();
  }
}

void FoodCandyes_JarContainer::Init() {
  for (const auto& pile : _products) pile->Init();
}

void FoodCandyes_JarContainer::DrawStart(CANDYES_TYPE candyesType) {
  _curProduct = OfKind(_products, candyesType);
  _curProduct->DrawStart();
}

void FoodCandyes_JarContainer::DrawUpdate(CANDYES_TYPE candyesType, float t,
                                          const std::vector<Ref<SpriteRenderer>>& pictures) {
  for (const auto& picture : pictures) {
    _poolParticle->Get<FoodCandyes_JarParticle>()->Fall(
        *picture, _curProduct->_pointFall, candyesType, t,
        {this, &FoodCandyes_JarContainer::OnParticle_FallComplete});
  }
}

void FoodCandyes_JarContainer::OnParticle_FallComplete(Ref<FoodCandyes_JarParticle> particle) {
  // Found by the sweet's own kind, as _curProduct may have changed while it fell.
  OfKind(_products, particle->CandyesType())->DrawUpdate(*particle);
}
