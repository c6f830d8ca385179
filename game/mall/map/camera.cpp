#include "game/mall/map/camera.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/levels/game_main_class.h"
#include "game/mall/map/map.h"

REGISTER_COMPONENT(Map_CharacterBorder, Component, _characterOffset, _objectSize);
REGISTER_COMPONENT(Map_Camera, Component, _border, _panelWidth, _mostLeftOfMiddle);

namespace {

/// Units a second.
constexpr float kPanSpeed = 2;
/// How near the walker stands to a door that it waits at.
constexpr float kBeforeADoor = 0.6f;
/// Over how much of the walk the view turns from a door's frame back to the walker.
constexpr float kTurn = 0.9f;
/// The least of it, between two doors near one another: there the ranges before them are narrower.
constexpr float kShortestTurn = 0.4f;
/// The walker stays a little inside the reach, so that no rounding takes it to the edge.
constexpr float kReachSpare = 0.01f;

void MoveCameraTo(float x) {
  CameraController::instance->TransformMain()->SetX(x);
  AudioController::instance->CameraUpdate();
}

/// Where the view's middle is, and how fast it goes with the walker, at one walker's place.
struct Knot {
  float walker;
  float middle;
  float slope;
};

/// Before a door: its frame, as far as the walker stays within reach.
Knot Framed(const Map_Frame& frame, float walker, Map_Reach reach) {
  if (frame.middle < walker - reach.right) return {walker, walker - reach.right, 1};
  if (frame.middle > walker + reach.left) return {walker, walker + reach.left, 1};
  return {walker, frame.middle, 0};
}

Knot Free(float walker) { return {walker, walker, 1}; }

/// A cubic from one knot to the other, its slopes held in so that it only rises.
float Between(const Knot& from, const Knot& to, float walker) {
  const float width = to.walker - from.walker;
  if (width <= 0) return from.middle;
  const float rise = (to.middle - from.middle) / width;
  float slopeFrom = from.slope;
  float slopeTo = to.slope;
  if (rise <= 0) {
    slopeFrom = slopeTo = 0;
  } else if (const float size = std::hypot(slopeFrom / rise, slopeTo / rise); size > 3) {
    slopeFrom *= 3 / size;
    slopeTo *= 3 / size;
  }
  const float t = (walker - from.walker) / width;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * from.middle + (t3 - 2 * t2 + t) * width * slopeFrom +
         (-2 * t3 + 3 * t2) * to.middle + (t3 - t2) * width * slopeTo;
}

}  // namespace

float Map_ViewMiddle(float walker, std::span<const Map_Frame> frames, Map_Reach reach) {
  const auto clampToReach = [&](float middle) {
    return std::clamp(middle, walker - reach.right, walker + reach.left);
  };
  // The range before each door, narrower where the next door is near.
  const auto before = [&](std::size_t i, int side) {
    const auto next = static_cast<std::ptrdiff_t>(i) + side;
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(frames.size())) return kBeforeADoor;
    const float gap = std::abs(frames[static_cast<std::size_t>(next)].door - frames[i].door);
    return std::clamp((gap - kShortestTurn) / 2, 0.0f, kBeforeADoor);
  };
  // The turn from the range before the door on the left, if any, to that before the door on the right.
  std::optional<Knot> left;
  for (std::size_t i = 0; i <= frames.size(); ++i) {
    std::optional<Knot> right;
    if (i < frames.size()) {
      const float start = frames[i].door - before(i, -1);
      const float end = frames[i].door + before(i, 1);
      if (walker >= start && walker <= end) return clampToReach(Framed(frames[i], walker, reach).middle);
      right = Framed(frames[i], start, reach);
      if (walker > end) {
        left = Framed(frames[i], end, reach);
        continue;
      }
    }
    const bool turnsAll = left && right && right->walker - left->walker < 2 * kTurn;
    if (turnsAll) return clampToReach(Between(*left, *right, walker));
    if (left && walker - left->walker < kTurn)
      return clampToReach(Between(*left, Free(left->walker + kTurn), walker));
    if (right && right->walker - walker < kTurn)
      return clampToReach(Between(Free(right->walker - kTurn), *right, walker));
    return walker;
  }
  return walker;
}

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

void Map_Camera::MoveTo(float x) const { MoveCameraTo(std::max(BorderX(-1), std::min(x, BorderX(1)))); }

std::vector<Map_Frame> Map_Camera::Frames() const {
  std::vector<Map_Frame> frames;
  const auto map = GameMainClass::instance.As<Map_General>();
  if (!map) return frames;
  for (const auto& location : map->_locations) {
    if (!location->_front || !location->_front->IsActiveAndEnabled()) continue;
    // The front stands in the middle of what the panel leaves of the view.
    frames.push_back({location->Position().x, location->_front->Bounds().Center().x + _panelWidth / 2});
  }
  std::ranges::sort(frames, {}, &Map_Frame::door);
  return frames;
}

void Map_Camera::Set(Vec3 pos) const {
  // Where no door is near, the walker keeps to the middle. Before a door the view frames the door's front
  // instead: beside the task panel of a narrow screen a front shows whole only there.
  const float reach = std::max(CameraController::CameraSize().x / 2 - kWalkerMargin - kReachSpare, 0.0f);
  const float left = _mostLeftOfMiddle > 0 ? std::min(reach, _mostLeftOfMiddle) : reach;
  MoveTo(Map_ViewMiddle(pos.x, Frames(), {left, reach}));
}

void Map_Camera::Set(int borderSide, actionCamera onActionComplete) {
  TweenEngine::ValueTo(GetNode(), CameraController::instance->TransformMain()->Position().x,
                       BorderX(borderSide),
                       {.speed = kPanSpeed,
                        .ease = EaseType::easeInOutSine,
                        .onUpdate = MoveCameraTo,
                        .onComplete = std::move(onActionComplete)});
}
