/*
 * Scales the cart up while a toy hovers over a drop controller, and back to 1 when it leaves.
 */
#include "game/halls/clothes_toys/toys/cart.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(Toys_Cart, Common_OwnCart, _hoverScale);

namespace {

constexpr float kSwellSpeed = 0.5f;
constexpr float kShrinkSpeed = 1;

}  // namespace

void Toys_Cart::Hover(Ref<Common_PointsController> pointsController) {
  // A repeated call with the same controller does not start the scaling again.
  if (std::exchange(_pointsController, pointsController) == pointsController) return;
  pointsController ? SetScale(_hoverScale, kSwellSpeed) : SetScale(1, kShrinkSpeed);
}
