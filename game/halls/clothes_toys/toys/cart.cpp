#include "game/halls/clothes_toys/toys/cart.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"

REGISTER_COMPONENT(Toys_Cart, Component, _selectTransform, _hoverScale, _container, _skinsController);

namespace {

constexpr float kSwellSpeed = 0.5f;
constexpr float kShrinkSpeed = 1;

}  // namespace

void Toys_Cart::Init() {
  _container->Init();
  _skinsController->SetChosen();
}

void Toys_Cart::SetScale(float scale, float speed) {
  TweenEngine::Stop(*_selectTransform);
  TweenEngine::ScaleTo(*_selectTransform, {scale, scale}, {.speed = speed, .ease = EaseType::easeInOutSine});
}

void Toys_Cart::Hover(Ref<Common_PointsController> pointsController) {
  if (std::exchange(_pointsController, pointsController) == pointsController) return;
  pointsController ? SetScale(_hoverScale, kSwellSpeed) : SetScale(1, kShrinkSpeed);
}
