/*
 * Moves and zooms the shared main camera for the roller ride. Following and zooming both pass
 * through GetPos(), which keeps the view inside the border, whereas MoveToPoint() hands the camera
 * to a tween that ignores it.
 */
#include "game/halls/attractions/roller/camera.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/framework/camera/camera_controller.h"

REGISTER_COMPONENT(AttractionsRoller_Camera, Component, _border, _speedRange, _csRange);

namespace {

Camera& MainCamera() { return *CameraController::instance->_cameraMain; }

}  // namespace

void AttractionsRoller_Camera::onWired() { DefaultToOwn(_border); }

void AttractionsRoller_Camera::onDestroyed() {
  const auto cameras = CameraController::instance;
  // The tween belongs to the main camera's node, not to this component, so it has to be stopped by
  // hand. The camera may already be gone by now, hence the checks.
  if (cameras && cameras->TransformMain()) TweenEngine::Stop(*cameras->TransformMain());
}

void AttractionsRoller_Camera::SetUpdatePos(Vec2 pos, float speed) {
  // At speed 8 and 60 frames a second, a frame covers about 0.13 of the remaining way, so the
  // camera slows as it gets near.
  const float share = speed > 0 ? Time::Delta() * speed : 1;
  MainCamera().GetNode().SetPosition(GetPos(Lerp(MainCamera().Position().XY(), pos, share)));
}

void AttractionsRoller_Camera::SetUpdateSize(float speed) {
  // With ranges 1 to 3 and 1 to 2, a velocity of 2 lies halfway and gives a size of 1.5.
  MainCamera().orthographicSize =
      Lerp(_csRange.x, _csRange.y, InverseLerp(_speedRange.x, _speedRange.y, speed));
  // The view may grow after this frame's step has been taken.
  SetUpdatePos(MainCamera().Position(), 0);
}

void AttractionsRoller_Camera::MoveToPoint(Vec2 pos, float speed, Callback<> oncomplete) {
  TweenEngine::MoveTo(MainCamera().GetNode(), TweenEngine::Axes::Of(pos),
                      {.speed = speed, .ease = EaseType::easeInOutSine, .onComplete = std::move(oncomplete)});
}

Vec2 AttractionsRoller_Camera::GetPos(Vec2 center) const {
  const Vec2 half = MainCamera().ViewSize() / 2;
  // For a border from 0 to 10 and a view 4 wide, the centre may lie from 2 to 8, so 9 becomes 8.
  const Vec2 least = _border->Bounds().Min() + half;
  const Vec2 most = _border->Bounds().Max() - half;
  const auto within = [&](float Vec2::* axis) {
    // Unlike std::clamp, this stays defined when the view is larger than the border and `least`
    // exceeds `most`.
    return center.*axis < least.*axis ? least.*axis : std::min(center.*axis, most.*axis);
  };
  return {within(&Vec2::x), within(&Vec2::y)};
}
