/*
 * Spreads a broken product over the floor and clears it away piece by piece. Each part waits and
 * hides on its own, then reports back, and the last one to do so takes the whole node with it.
 * Flies, when they come, are detached and remove themselves.
 */
#include "game/halls/food/dairy/remains.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"

REGISTER_COMPONENT(FoodMilk_ProductBroken_Part, Component, _objectAnimation, _jellyRnd);
REGISTER_COMPONENT(FoodMilk_ProductBroken, Component, _particleSystem, _flies, _parts);

namespace {

constexpr float kFewestSecondsOnTheFloor = 2;
constexpr float kMostSecondsOnTheFloor = 5;
/// Flies come to a mess whose draw out of a hundred is above this: to three in four.
constexpr int kMostDrawWithoutFlies = 25;

}  // namespace

void FoodMilk_ProductBroken_Part::onWired() { DefaultToDescendants(_objectAnimation, _jellyRnd); }

void FoodMilk_ProductBroken_Part::Init() {
  if (_jellyRnd) _jellyRnd->Play();
  _objectAnimation->Init();
  // Drawn for each piece separately, so that the pieces of one product don't all vanish together.
  _objectAnimation->GetPoint("hide")->_delay =
      Random::Range(kFewestSecondsOnTheFloor, kMostSecondsOnTheFloor);
  _objectAnimation->Play({this, [this] { OnPart_HideComplete(this); }}, "hide");
}

void FoodMilk_ProductBroken::Init(const Node& product) {
  // The product destroys its own node right after this call, so the remains must hang from its
  // parent by then.
  GetNode().SetParent(product.Parent());
  GetNode().SetAngle(0);
  GetNode().SetActive(true);
  if (_particleSystem) _particleSystem->Play();
  if (Random::Range(0, 100) > kMostDrawWithoutFlies) {
    for (const auto& flies : _flies) {
      // They outstay the mess, and are gone when the last of them has left.
      flies->GetNode().SetParent(product.Parent());
      // Bound to the flies and not to this mess, which may be destroyed before they stop.
      flies->onStopped = {flies, [flies] { flies->GetNode().Destroy(); }};
      flies->Play();
    }
  }
  // The callback erases from `_parts`, which would upset this loop; the delay of at least 2
  // seconds puts it off until the loop is over.
  for (const auto& part : _parts) {
    part->OnPart_HideComplete = {this, &FoodMilk_ProductBroken::OnPart_HideComplete};
    part->Init();
  }
}

void FoodMilk_ProductBroken::OnPart_HideComplete(Ref<FoodMilk_ProductBroken_Part> part) {
  std::erase(_parts, part);
  if (_parts.empty()) GetNode().Destroy();
}
