/*
 * Drops products at random intervals and follows each one until it lands in the trolley or breaks
 * on the floor. The controller lists a product from `Drop` until one of its two callbacks calls
 * `Forget`, and the length of that list holds back the next drop. A product that meets the trolley
 * gives up its fall for a flight into a slot; a good one stays there, while a bad one bounces out.
 */
#include "game/halls/food/dairy/product.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/animation/object_transform.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/halls/food/dairy/cart.h"
#include "game/halls/food/dairy/remains.h"

REGISTER_COMPONENT(FoodMilk_Product, Common_Item, _conditionType, _spriteRenderer, _collider, _broken);
REGISTER_COMPONENT(FoodMilk_ProductsArea, Component, _tMin, _tMax, _speedRange, _sizeRange);
REGISTER_COMPONENT(FoodMilk_ProductsController, Component, _prefabsGood, _areas, _maxCount, _transform);

namespace {

constexpr Vec2 kDropXRange{-1.05f, 1.15f};
constexpr Vec2 kDropGapSeconds{0.25f, 1.5f};
constexpr int kMostSpinDegrees = 720;
constexpr Vec2 kBounceDistance{0.1f, 0.3f};
/// Early in its bounce, so that it comes down outside the trolley.
constexpr float kBounceDepthChange = 0.25f;

}  // namespace

void FoodMilk_Product::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_spriteRenderer, _collider, _broken);
}

void FoodMilk_Product::init() {
  _collider->OnItemCollider_TriggerEnter2D = {this, &FoodMilk_Product::OnItemCollider_TriggerEnter2D};
}

void FoodMilk_Product::Show(float speed, Vec2 posShow, Vec3 posFall, float scale) {
  Node& node = *_transform;
  node.SetActive(true);
  // Stands at the landing place first, so that the key "init" records it as the target for
  // `BounceOut`. Recorded after the move to `posShow`, the key would send a bad product back above
  // the view.
  node.SetPosition(posFall);
  node.SetLocalScale(scale);
  node.SetLocalAngle(Random::Range(0.0f, 360.0f));
  _anim->SetTransformKey("init");
  node.SetPosition(posShow);

  // The time follows from the height, so that `speed` holds for any landing place: from 3 down to
  // -1.5 at 1.5 units a second takes 3 seconds. The spin gets the same time and ends with the
  // fall.
  const float seconds = std::abs(posShow.y - posFall.y) / speed;
  const auto spin = static_cast<float>(Random::Range(-kMostSpinDegrees, kMostSpinDegrees));
  TweenEngine::RotateBy(node, spin, {.time = seconds});
  TweenEngine::MoveTo(node, {.y = posFall.y},
                      {.time = seconds, .onComplete = {this, &FoodMilk_Product::OnFall_Complete}});
}

void FoodMilk_Product::OnItemCollider_TriggerEnter2D(Ref<Collider2D> other) {
  if (_point) return;
  _character = Common_ItemCollider::GetPointsController<FoodMilk_Character>(other);
  // A catch earlier in this very frame may have filled the trolley.
  if (!_character || !_character->GetEnable()) return;
  const auto slot = _character->GetPointItemMin();
  if (!slot) return;

  AudioController::instance->Play(ASound::FMilk_ItemHit);
  // Without this the fall would run on during the flight to the slot, and its completion would
  // break the product.
  TweenEngine::Stop(*_transform);
  slot->SetItem(this);
  _collider->SetEnable(false);
  PlayAnim(slot->_transform);
  // Last, because it counts what is in the slots, this product included.
  _character->CheckComplete();
}

void FoodMilk_Product::onItemAnim_PointComplete() {
  if (!IsGood()) return BounceOut();
  AudioController::instance->Play(ASound::FMilk_ItemCollect);
  _character->CollectComplete();
}

void FoodMilk_Product::BounceOut() {
  auto* landing = _anim->_objectTransform->GetPlugin<ObjectTransform_Position>()->GetParam("init");
  const float distance = Helper::RndRange(kBounceDistance);
  // Only the sideways place changes; the height recorded by `Show` stays. Caught at 0.4, with a
  // distance of 0.2 and a sign of -1, it comes down at 0.2.
  landing->_value.x = Position().x + distance * Helper::RndSign();
  // The new x is a world position, so the flight mustn't be taken as relative to a parent.
  _anim->_isLocal = false;
  _anim->_zChange = kBounceDepthChange;
  PlayAnim("init");
}

void FoodMilk_Product::OnFall_Complete() {
  AudioController::instance->Play(ASound::FMilk_ItemFell);
  _collider->SetEnable(false);
  SetDestroy();
  OnProduct_FallComplete(this);
}

void FoodMilk_Product::SetDestroy() {
  // The remains have to leave the product's node before that is destroyed, or they would go with
  // it.
  _broken->Init(GetNode());
  ResetPoint();
  GetNode().Destroy();
}

float FoodMilk_ProductsArea::GetSpeed() const { return Helper::RndRange(_speedRange); }

float FoodMilk_ProductsArea::GetScale() const { return Helper::RndRange(_sizeRange); }

Vec3 FoodMilk_ProductsArea::GetFallPos() const {
  // One draw serves height and depth together, so the place lies on the line between the two ends.
  // With ends at y -1, z 0 and y -2, z 4, a draw of 0.25 gives y -1.25, z 1. The x is left at 0,
  // since `Show` takes it from `posShow`.
  const Vec3 place = Lerp(_tMin->Position(), _tMax->Position(), Random::Range(0.0f, 1.0f));
  return {0, place.y, place.z};
}

void FoodMilk_ProductsController::onWired() {
  DefaultToOwn(_transform);
  DefaultToDescendants(_areas, _prefabsGood);
}

Routine FoodMilk_ProductsController::OnGeneration_Loop() {
  // While the list is full it looks again each frame. With `_maxCount` at 10, the eleventh product
  // waits until one of the ten lands or breaks.
  for (;;) {
    while (std::ssize(_products) >= _maxCount) co_await NextFrame();
    Drop();
    co_await Seconds(Helper::RndRange(kDropGapSeconds));
  }
}

void FoodMilk_ProductsController::Drop() {
  const auto product = Instantiate(Random::Pick(_prefabsGood), {.parent = _transform});
  _products.push_back(product);
  product->OnProduct_FallComplete = {this, &FoodMilk_ProductsController::Forget};
  // Forgets the product before reporting it, so a listener finds it gone from `Products()`. A bad
  // one therefore stops counting towards `_maxCount` before its bounce is over.
  product->OnItem_PointComplete = {this, [this](Ref<Common_Item> item) {
                                     Forget(item);
                                     OnProduct_CartComplete(item);
                                   }};
  product->Init();

  const auto area = Random::Pick(_areas);
  const float scale = area->GetScale();
  const float speed = area->GetSpeed();
  // Half the view's height plus the product's whole height: a view 10 high and a product 1 high
  // give 6.
  const float aboveTheView = product->_objectSize->GetSize().y + CameraController::CameraSize().y / 2;
  const Vec2 posShow{Helper::RndRange(kDropXRange), aboveTheView};
  product->Show(speed, posShow, area->GetFallPos(), scale);
}

void FoodMilk_ProductsController::Forget(Ref<Common_Item> item) {
  std::erase(_products, item.As<FoodMilk_Product>());
}
