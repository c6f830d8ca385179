/*
 * Works out resting places from pivots. `GetPos` turns a margin into an edge, takes that point of
 * the margin rectangle and adds the way from the object's touching side to its node, as
 * `ObjectSize` measures it. The rectangle is a camera's view or comes from a plugin.
 */
#include "game/framework/animation/object_position.h"

#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/camera/camera_controller.h"

REGISTER_COMPONENT(ObjectPosition_Plugin, Component);
REGISTER_COMPONENT(ObjectPosition_Collider, ObjectPosition_Plugin, _collider);
REGISTER_COMPONENT(ObjectPosition_ObjectSize, ObjectPosition_Plugin, _objectSize);
REGISTER_COMPONENT(ObjectPosition_SpriteRenderer, ObjectPosition_Plugin, _spriteRenderer);
REGISTER_COMPONENT(ObjectPosition, Component, _marginRect, _objectSize, _allowSafeAres, _plugins);

namespace {

/// The margin as a pivot of the rectangle; 0 on an axis that it leaves alone.
Vec2 EdgeOf(ObjectPosition::MARGIN_TYPE marginType) {
  using enum ObjectPosition::MARGIN_TYPE;
  const auto isAnyOf = [marginType](auto... types) { return ((marginType == types) || ...) ? 1.0f : 0.0f; };
  // `Top_right` gives {1, 1}, and `Left` gives {-1, 0}.
  return {isAnyOf(Right, Top_right, Bottom_right) - isAnyOf(Left, Top_left, Bottom_left),
          isAnyOf(Top, Top_left, Top_right) - isAnyOf(Bottom, Bottom_left, Bottom_right)};
}

}  // namespace

Rect ViewAround(const Node& camera) {
  return Rect::Around(camera.Position(), CameraController::CameraSize());
}

Vec2 PlacesInView(float x, const Rect& rect) {
  const Rect view = ViewAround(*CameraController::instance->TransformMain());
  // In a view from -5 to 5, a thing at 0 that covers -1 to 1 may stand from -4 to 4. One that
  // covers -8 to 8 gets 3 and -3, which are the wrong way round, so both become their middle, 0.
  const Vec2 range{x + view.Left() - rect.Left(), x + view.Right() - rect.Right()};
  return range.x <= range.y ? range : Vec2{(range.x + range.y) / 2, (range.x + range.y) / 2};
}

Rect ObjectPosition_Collider::getRect() const { return _collider ? _collider->Bounds() : Rect(); }

Rect ObjectPosition_SpriteRenderer::getRect() const {
  return _spriteRenderer ? _spriteRenderer->Bounds() : Rect();
}

void ObjectPosition::Init() {
  if (!std::exchange(_isInit, true)) _initPos = Transform()->Position();
}

Vec3 ObjectPosition::GetPos(MARGIN_TYPE marginType, MARGIN_SIDE marginSide) {
  return GetPos(marginType, marginSide, Transform()->Position(), {});
}

Vec3 ObjectPosition::GetPos(MARGIN_TYPE marginType, MARGIN_SIDE marginSide, Vec3 position, Vec2 offset) {
  Init();
  if (marginType == MARGIN_TYPE::None) return position;
  if (marginType == MARGIN_TYPE::Init) return _initPos + offset;
  if (marginType == MARGIN_TYPE::Center) return {MarginRect().Center() + offset, position.z};

  const Vec2 edge = EdgeOf(marginType);
  const bool isInside = marginSide == MARGIN_SIDE::In;
  const Vec2 touchingSide = isInside ? edge : -edge;
  const Vec2 gap = isInside && _allowSafeAres ? offset + SafeInset(edge) : offset;
  // With the right edge at 5, an object 2 wide centred on its node, an offset of 0.5 and no safe
  // inset, `In` gives 5 - 1 - 0.5 = 3.5. `Out` touches with the left side, so both signs flip: 5 +
  // 1 + 0.5 = 6.5.
  const Vec2 placed = MarginRect().At(edge) +
                      _objectSize->GetLocalDistance(touchingSide.x, touchingSide.y).XY() - gap * touchingSide;
  return {edge.x == 0 ? position.x : placed.x, edge.y == 0 ? position.y : placed.y, position.z};
}

void ObjectPosition::onWired() {
  DefaultToOwn(_objectSize);
  if (_plugins.empty()) _plugins = GetNode().GetComponents<ObjectPosition_Plugin>();
}

Rect ObjectPosition::MarginRect() const {
  if (_marginRect == MARGIN_RECT::CameraMain) return ViewAround(*CameraController::instance->TransformMain());
  if (_marginRect == MARGIN_RECT::CameraUI) return ViewAround(*CameraController::instance->TransformUI());
  // The first enabled plugin decides, even if its rectangle is empty.
  for (const auto& plugin : _plugins) {
    if (plugin && plugin->IsEnabled()) return plugin->GetRect();
  }
  return {};
}

Vec2 ObjectPosition::SafeInset(Vec2 edge) const {
  // In `LandscapeLeft` the inset is along x, the same for left and right; otherwise it is for top
  // edges alone. `GetPos` multiplies it by the touching side, so an x inset comes to nothing at a
  // plain top or bottom margin.
  const Rect safe = CameraController::SafeAres();
  if (CameraController::ScreenOrientation() == CameraController::Orientation::LandscapeLeft)
    return {safe.x, 0};
  return {0, edge.y > 0 ? safe.y : 0};
}
