/*
 * Moves the main camera between the table and a guest, either at once or in a tween that blends
 * position and zoom together. Both ways go through GetPos, which pushes the wanted middle back
 * until the view fits the area. The size has to be set before GetPos is called, because the view's
 * extent is computed from the camera's present size.
 */
#include "game/halls/cafe/camera.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"

REGISTER_COMPONENT(KafeMap_Camera, Component, _areaRect, _tablePoint);

namespace {

/// World units a second, whatever the zoom.
constexpr float kFlightSpeed = 0.75f;

Camera& MainCamera() { return *CameraController::instance->_cameraMain; }
Node& MainTransform() { return *CameraController::instance->TransformMain(); }

}  // namespace

void KafeMap_Camera::SetTable(actionCamera onActionComplete) {
  const Vec3 pos = _tablePoint->Position();
  if (onActionComplete) return Set(pos, kTableSize, std::move(onActionComplete));
  Set(pos, kTableSize);
}

void KafeMap_Camera::SetCharacter(Vec3 pos, actionCamera onActionComplete) {
  if (onActionComplete) return Set(pos, kCharacterSize, std::move(onActionComplete));
  Set(pos, kCharacterSize);
}

Rect KafeMap_Camera::GetCamRect(Vec2 at) {
  const Vec2 view = MainCamera().ViewSize();
  return {at.x - view.x / 2, at.y - view.y / 2, view.x, view.y};
}

// Shifts the middle by as much as the view sticks out. With an area from 0 to 10 and a view 4
// wide, a wanted x of 1 puts the left edge at -1, so x becomes 2; a wanted x of 9 puts the right
// edge at 11, so x becomes 8. The camera keeps its own z.
Vec3 KafeMap_Camera::GetPos(Vec2 wanted) const {
  const Rect area = _areaRect->Bounds();
  const Rect view = GetCamRect(wanted);
  Vec2 at = wanted;
  // Where the view is larger than the area, its left and bottom edges win.
  if (view.Left() < area.Left()) {
    at.x += area.Left() - view.Left();
  } else if (view.Right() > area.Right()) {
    at.x -= view.Right() - area.Right();
  }
  if (view.Bottom() < area.Bottom()) {
    at.y += area.Bottom() - view.Bottom();
  } else if (view.Top() > area.Top()) {
    at.y -= view.Top() - area.Top();
  }
  return {at.x, at.y, MainTransform().Position().z};
}

void KafeMap_Camera::Set(Vec3 pos, float orthographicSize) {
  MainCamera().orthographicSize = orthographicSize;
  MainTransform().SetPosition(GetPos(pos.XY()));
  AudioController::instance->CameraUpdate();
}

void KafeMap_Camera::Set(Vec3 pos, float orthographicSize, actionCamera onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  // Starting from where the camera is now lets a new flight take over from a replaced one without
  // a jump.
  _posFrom = MainTransform().Position();
  // Kept as asked for, even if it lies too near an edge; OnFlight_Update fits each step into the
  // area.
  _posTo = pos;
  _orthographicSizeFrom = MainCamera().orthographicSize;
  _orthographicSizeTo = orthographicSize;
  TweenEngine::Stop(GetNode());
  // The length depends on distance alone: 1.5 units take 2 seconds. The zoom is spread over the
  // same time, so half of the way from size 1.5 to 1.05 gives 1.275.
  TweenEngine::ValueTo(GetNode(), 0, 1,
                       {.time = Distance(_posFrom.XY(), _posTo.XY()) / kFlightSpeed,
                        .ease = EaseType::easeInOutSine,
                        .onUpdate = {this, &KafeMap_Camera::OnFlight_Update},
                        .onComplete = {this, &KafeMap_Camera::OnFlight_Complete}});
}

void KafeMap_Camera::OnFlight_Update(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  MainCamera().orthographicSize = _orthographicSizeFrom + t * (_orthographicSizeTo - _orthographicSizeFrom);
  const Vec2 from = _posFrom.XY();
  MainTransform().SetPosition(GetPos(from + (_posTo.XY() - from) * t));
  AudioController::instance->CameraUpdate();
}

// Reports to whoever asked last, since Set overwrites the callback of a flight that it replaces.
void KafeMap_Camera::OnFlight_Complete() { _onActionComplete.CallOnce(); }
