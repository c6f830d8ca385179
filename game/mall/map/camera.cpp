#include "game/mall/map/camera.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"

REGISTER_COMPONENT(Map_CharacterBorder, Component, _characterOffset, _objectSize);
REGISTER_COMPONENT(Map_Camera, Component, _border);

namespace {

/// Units a second.
constexpr float kPanSpeed = 2;

void MoveCameraTo(float x) {
  CameraController::instance->TransformMain()->SetX(x);
  AudioController::instance->CameraUpdate();
}

}  // namespace

Vec2 Map_CharacterBorder::BorderCam() const {
  const float halfView = CameraController::CameraSize().x / 2;
  return Inset({halfView, halfView});
}

Vec2 Map_CharacterBorder::Inset(Vec2 margins) const {
  const Rect strip = _objectSize->GetRect();
  return {strip.Left() + margins.x, strip.Right() - margins.y};
}

float Map_Camera::BorderX(int borderSide) const {
  const Vec2 border = _border->BorderCam();
  return borderSide < 0 ? border.x : border.y;
}

void Map_Camera::Set(Vec3 pos) const {
  // The walker keeps to the middle: Back at the top left and the task panel at the right take as much of the
  // view on either side, so the doors that it stands before show whole on both.
  MoveCameraTo(std::max(BorderX(-1), std::min(pos.x, BorderX(1))));
}

void Map_Camera::Set(int borderSide, actionCamera onActionComplete) {
  TweenEngine::ValueTo(GetNode(), CameraController::instance->TransformMain()->Position().x,
                       BorderX(borderSide),
                       {.speed = kPanSpeed,
                        .ease = EaseType::easeInOutSine,
                        .onUpdate = MoveCameraTo,
                        .onComplete = std::move(onActionComplete)});
}
