/*
 * Turns aims at game objects into the touches of a single finger. A Target finds a pixel where the
 * wanted object would win the touch; Child presses there, remembers how far that is from the
 * object's middle, and carries the offset along while it moves. Each press, move and release then
 * steps the world through WaitFrames, so the game has met one input before the next is made.
 */
#include "tests/driver/child.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/touch/touch_controller.h"
#include "game/framework/touch/touch_object.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"

namespace {

constexpr int kFinger = 0;
constexpr int kTapFrames = 3;

Ref<Camera> CameraShowing(Ref<Node> node) {
  const auto& cameras = *CameraController::instance;
  // A target without a node is a place in the main camera's world.
  return node && !cameras._cameraMain->Shows(node->Layer()) ? cameras._cameraUI : cameras._cameraMain;
}

/// Whether the service layer's views, such as the banner, would take a touch there.
bool IsUnderAView(Vec2 pixel) {
  using namespace Wubo::SDK::UI;
  if (!ViewsParent::mi_this || !WuboViews::mi_this) return false;
  const Vec2 point = WuboViews::mi_this->camera().ScreenToWorld(pixel);
  const auto colliders =
      ViewsParent::mi_this.As<Component>()->GetNode().GetComponentsInChildren<Collider2D>();
  return std::ranges::any_of(colliders, [&](const Ref<Collider2D>& collider) {
    return collider->IsActiveAndEnabled() && collider->Contains(point);
  });
}

bool WinsAt(const TouchObject& wanted, Vec2 pixel) {
  if (!Screen::GameViewport().Contains(pixel) || !wanted.CheckContainsPos(pixel, true)) return false;
  if (IsUnderAView(pixel)) return false;
  std::vector<Ref<TouchObject>> hit;
  std::ranges::copy_if(TouchController::instance->Objects(), std::back_inserter(hit),
                       [&](const auto& object) {
                         return object && object->IsTouchable() && object->CheckContainsPos(pixel, true);
                       });
  const auto& sort = TouchController::instance->GetComponent<TouchController_ObjectSort>();
  // Overlapping objects compete as they do for a real finger; without a sorter, being hit is
  // enough.
  return !sort || sort->GetWinner(hit, kFinger, pixel) == &wanted;
}

}  // namespace

Ref<TouchObject> Target::Handle() const {
  return _node ? _node->GetComponentInChildren<TouchObject>() : nullptr;
}

Vec2 Target::Middle() const {
  // Only a target made from a place has no node id.
  Vec2 middle = _node.Id().IsSet() ? _node->Position().XY() : _place;
  if (const auto collider = _node ? _node->GetComponent<Collider2D>() : nullptr) {
    middle = collider->Bounds().Center();
  } else if (const auto own = _node ? _node->GetComponent<TouchObject>() : nullptr;
             own && own->GetTouchBounds()) {
    middle = own->GetTouchBounds()->Center();
  }
  return CameraShowing(_node)->WorldToScreen(middle);
}

std::optional<Vec2> Target::Grip() const {
  const auto handle = Handle();
  const auto bounds = handle && handle->IsTouchable() ? handle->GetTouchBounds() : std::nullopt;
  if (!bounds) return std::nullopt;
  // Rows are tried from the middle one, each from its own middle, and the first winning point is
  // taken. It need not be the nearest: (0.9, 0) comes before (0, 0.3).
  constexpr float kFromMiddleOutwards[] = {0, 0.3f, -0.3f, 0.6f, -0.6f, 0.9f, -0.9f};
  for (const float y : kFromMiddleOutwards) {
    for (const float x : kFromMiddleOutwards) {
      const Vec2 pixel = handle->GetWatchCamera()->WorldToScreen(bounds->At({x, y}));
      if (WinsAt(*handle, pixel)) return pixel;
    }
  }
  return std::nullopt;
}

// With no grip the tap still lands on the middle, whatever lies there.
void Child::Tap(const Target& target) { TapPixel(target.Grip().value_or(target.Middle())); }

void Child::Drag(const Target& what, const Target& where) {
  Press(what);
  MoveTo(where);
  Release();
}

void Child::Hold(const Target& target, const Condition& until, float mostSeconds) {
  Press(target);
  WaitUntil(until, mostSeconds);
  Release();
}

void Child::Press(const Target& target) {
  // Letting go steps a frame in which the target may move, so this comes before it is measured.
  Release();
  const Vec2 middle = target.Middle();
  const Vec2 pixel = target.Grip().value_or(middle);
  PressPixel(pixel);
  // Set last, because PressPixel clears it.
  _gripOffset = pixel - middle;
}

void Child::PressPixel(Vec2 pixel) {
  if (!Rect::Between({}, Screen::Size()).Contains(pixel)) {
    throw std::runtime_error(
        fmt::format("the child reached for ({}, {}), which is off the screen", pixel.x, pixel.y));
  }
  Release();
  _finger = pixel;
  _gripOffset = {};
  Input::Press(kFinger, pixel);
  WaitFrames();
}

void Child::TapPixel(Vec2 pixel) {
  PressPixel(pixel);
  // With the frame that PressPixel waits, the finger is down for four.
  WaitFrames(kTapFrames);
  Release();
}

bool Child::MoveTowards(const Target& where, float speed) {
  // Something gripped 30 pixels right of its middle brings the finger to 30 pixels right of the
  // goal, so that the middles meet.
  const Vec2 aim = where.Middle() + _gripOffset;
  // An aim beyond the edge is cut to the edge, and reaching that counts as arriving.
  const Vec2 goal{std::clamp(aim.x, 0.0f, Screen::Size().x), std::clamp(aim.y, 0.0f, Screen::Size().y)};
  // Pixels in one frame: at speed 1.2, a view 1000 pixels high and 60 frames a second, this is 20.
  const float stride = speed * Screen::GameViewport().height * Time::kStep;
  const Vec2 way = goal - _finger.value();
  // The last stretch is taken whole, which also keeps a way of no length from being normalised.
  const bool arrives = way.Length() <= stride;
  _finger = arrives ? goal : *_finger + way.Normalized() * stride;
  Input::Move(kFinger, *_finger);
  WaitFrames();
  return arrives;
}

void Child::MoveTo(const Target& where, float speed) {
  constexpr double kMostSeconds = 60;
  for (const double start = Time::RealNow(); !MoveTowards(where, speed);) {
    if (Time::RealNow() - start > kMostSeconds)
      throw std::runtime_error("the child's finger never caught up");
  }
}

void Child::Release() {
  if (!_finger) return;
  // The finger is cleared before the frame runs, so a step callback already finds the hand lifted.
  Input::Release(kFinger, *std::exchange(_finger, {}));
  WaitFrames();
}

// The condition is asked before the first frame, so one that holds already costs no time.
void Child::WaitUntil(const Condition& condition, float mostSeconds) {
  for (const double start = Time::RealNow(); !condition(); WaitFrames()) {
    if (Time::RealNow() - start > mostSeconds) throw std::runtime_error("the child waited in vain");
  }
}

void Child::WaitFrames(int frames) {
  // A callback replaces the world's step, so it has to step the world itself, or waits see no
  // progress.
  for (int i = 0; i < frames; ++i) step ? step() : World::Step();
}

void Child::WaitSeconds(float seconds) {
  WaitFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}
