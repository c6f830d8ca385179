/*
 * Runs the bowl through a dip and then a pour, driven by point callbacks from an animation that
 * the caller lends it. DrawProduct remembers the bin and picks the matching scoopful, which
 * appears at "p2" of the bin's path. DrawJar needs that bin still held: as the pour advances, the
 * scoopful hides sweet by sweet, and each hidden picture goes to the jar to fall there. Bin,
 * scoopful and jar stay set between the callbacks and are cleared when the pour ends.
 */
#include "game/halls/food/sweets/bowl.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/halls/food/sweets/bins.h"
#include "game/halls/food/sweets/heap.h"
#include "game/halls/food/sweets/jar.h"

REGISTER_COMPONENT(FoodCandyes_ScoopProduct, Component, _spriteRenderer, _jellyExt);
REGISTER_COMPONENT(FoodCandyes_ScoopProducts, Component, _candyesType, _products);
REGISTER_COMPONENT(FoodCandyes_ScoopContainer, Component, _jellyExt, _objectAnimation, _products);

namespace {

// Points of the bins' and the jars' paths.
constexpr std::string_view kReachIn = "p1";
constexpr std::string_view kScoop = "p2";
constexpr std::string_view kPour = "p2";

bool IsOver(const ObjectAnimation& animation) {
  return animation.AnimationState() == ObjectAnimation::ANIMATION_STATE::stop;
}

}  // namespace

void FoodCandyes_ScoopProduct::onWired() { DefaultToDescendants(_spriteRenderer, _jellyExt); }

void FoodCandyes_ScoopProduct::Show() {
  _spriteRenderer->SetEnabled(true);
  _jellyExt->Play();
}

void FoodCandyes_ScoopProduct::Hide() { _spriteRenderer->SetEnabled(false); }

bool FoodCandyes_ScoopProduct::IsShow() const { return _spriteRenderer->IsEnabled(); }

void FoodCandyes_ScoopProducts::Init() {
  ShuffleDepths(_products);
  // A share of 1 hides every sweet, so the bowl starts empty; the returned pictures are dropped.
  Hide(1);
}

void FoodCandyes_ScoopProducts::Show() {
  for (const auto& sweet : _products) sweet->Show();
}

std::vector<Ref<SpriteRenderer>> FoodCandyes_ScoopProducts::Hide(float t) {
  auto shown = _products;
  std::erase_if(shown, [](const auto& sweet) { return !sweet->IsShow(); });
  // `t` is the share gone in total, not since the last call. With 5 sweets, 0.5 gives ceil(2.5) =
  // 3, so 3 are hidden; a next call with 0.55 gives 3 again and returns nothing.
  const auto gone = static_cast<std::size_t>(std::ceil(Clamp01(t) * static_cast<float>(_products.size())));

  std::vector<Ref<SpriteRenderer>> hidden;
  while (shown.size() + gone > _products.size()) {
    const auto sweet = Random::Pick(shown);
    std::erase(shown, sweet);
    sweet->Hide();
    hidden.push_back(sweet->_spriteRenderer);
  }
  return hidden;
}

void FoodCandyes_ScoopContainer::Init() {
  for (const auto& scoopful : _products) scoopful->Init();
}

bool FoodCandyes_ScoopContainer::IsInitPos() const { return IsOver(*_objectAnimation); }

void FoodCandyes_ScoopContainer::DrawProduct(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Path> path,
                                             Ref<FoodCandyes_Product> product) {
  _product = product;
  if (product) _scoopProduct = OfKind(_products, product->_candyType);
  animation->Play({this, &FoodCandyes_ScoopContainer::OnDip_Start},
                  {this, &FoodCandyes_ScoopContainer::OnDip_Complete}, path);
}

void FoodCandyes_ScoopContainer::OnDip_Start(Ref<ObjectAnimation> animation,
                                             Ref<ObjectAnimation_Point> point) {
  // A refusal has to stop the animation here, because "p2" uses _product and _scoopProduct, and a
  // refused dip has no bin.
  if (point->Key() == kReachIn && !_product) {
    animation->Stop();
    OnScoopContainer_CandyDrawComplete();
  } else if (point->Key() == kScoop) {
    AudioController::instance->Play(ASound::FCandyes_ScoopPour);
    _scoopProduct->Show();
    _product->Shake();
  }
}

void FoodCandyes_ScoopContainer::OnDip_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point>) {
  // Reports only when the animation has stopped, so the end of a point midway doesn't pass for the
  // end of the dip.
  if (IsOver(*animation)) OnScoopContainer_CandyDrawComplete();
}

void FoodCandyes_ScoopContainer::DrawJar(Ref<ObjectAnimation> animation, Ref<FoodCandyes_Jar> jar) {
  _jar = jar;
  // Counts the pour and selects the jar's pile before the animation starts, since OnPour_Update
  // drops sweets into that pile.
  jar->DrawStart(_product->_candyType);
  animation->Play({this, &FoodCandyes_ScoopContainer::OnPour_Start},
                  {this, &FoodCandyes_ScoopContainer::OnPour_Update},
                  {this, &FoodCandyes_ScoopContainer::OnPour_Complete}, jar->_animationPath);
}

void FoodCandyes_ScoopContainer::OnPour_Start(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point) {
  if (point->Key() == kPour) AudioController::instance->Play(ASound::FCandyes_ScoopPourout);
}

void FoodCandyes_ScoopContainer::OnPour_Update(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point,
                                               float t) {
  if (point->Key() == kPour) _jar->DrawUpdate(t, _scoopProduct->Hide(t));
}

void FoodCandyes_ScoopContainer::OnPour_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point>) {
  if (!IsOver(*animation)) return;
  _jar->DrawComplete();
  // Cleared before the callback, so that its listener already finds the bowl empty; DrawComplete
  // above still needed the jar's state.
  _jar = nullptr;
  _scoopProduct = nullptr;
  _product = nullptr;
  OnScoopContainer_JarDrawComplete();
}
