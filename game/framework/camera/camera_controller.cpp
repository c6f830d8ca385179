#include "game/framework/camera/camera_controller.h"

#include "engine/content/registry.h"
#include "engine/platform/screen.h"

REGISTER_COMPONENT(CameraController, Component, _cameraMain, _cameraUI);

namespace {

constexpr float kHomeHalfHeight = 1;

/// The view of a camera that has not been zoomed.
Vec2 HomeViewSize() { return Vec2{Screen::GameAspect(), 1} * (2 * kHomeHalfHeight); }

}  // namespace

Vec2 CameraController::CameraSize() {
  if (*_cameraSize == Vec2{}) {
    const Ref<Camera> camera = Camera::Main();
    *_cameraSize = camera ? camera->ViewSize() : HomeViewSize();
  }
  return *_cameraSize;
}

// A window has no notches: all of the view is safe.
Rect CameraController::SafeAres() { return Rect::Between({}, HomeViewSize()); }

CameraController::Orientation CameraController::ScreenOrientation() {
  return CameraSize().x > CameraSize().y ? Orientation::LandscapeLeft : Orientation::Portrait;
}

void CameraController::Init() {
  instance = this;
  if (!_cameraUI) _cameraUI = _cameraMain;
}

void CameraController::ResetMain() {
  _cameraMain->orthographicSize = kHomeHalfHeight;
  TransformMain()->SetPosition(Vec2{});
  TransformMain()->SetAngle(0);
}
