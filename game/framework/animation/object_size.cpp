/*
 * Measures what an object covers in the world and keeps it as a size and an offset from the node,
 * so that the rectangle can follow the node without a new measurement. Providers find the bounds
 * of their own parts, and `ObjectSize` joins them into one.
 */
#include "game/framework/animation/object_size.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(ObjectSize_Plugin, Component);
REGISTER_COMPONENT(ObjectSize, ObjectSize_Plugin, _plugins, _transform, _isUpdateCalc);
REGISTER_COMPONENT(ObjectSize_Colliders, ObjectSize_Plugin, _colliders);
REGISTER_COMPONENT(ObjectSize_SpriteRenderers, ObjectSize_Plugin, _spriteRenderers, _isHideObjectCalculation);
REGISTER_COMPONENT(ObjectSize_Box, ObjectSize_Plugin, _boxSize, _center);

namespace {

// The first part replaces the empty value. Starting from a default `Rect` instead would stretch
// the union to take that in.
void Widen(std::optional<Rect>& bounds, const Rect& part) { bounds = bounds ? bounds->Union(part) : part; }

}  // namespace

void ObjectSize_Plugin::Store(std::optional<Rect> bounds, Vec2 origin) {
  // Both sides must be zero: a flat line still counts as a size.
  const bool isEmpty = !bounds || (bounds->width == 0 && bounds->height == 0);
  _size = isEmpty ? Vec2() : bounds->Size();
  _offset = isEmpty ? Vec2() : bounds->Center() - origin;
}

Vec3 ObjectSize::GetPosition(float xPivot, float yPivot) {
  return {getRect().At({xPivot, yPivot}), _transform->Position().z};
}

Vec3 ObjectSize::GetLocalDistance(float xPivot, float yPivot) {
  // With the node at x = 3 and the right side at 4, pivot 1 gives -1. Added to a wanted place for
  // that side, it gives the node's place.
  return _transform->Position() - GetPosition(xPivot, yPivot);
}

void ObjectSize::onWired() {
  DefaultToOwn(_transform);
  if (!_plugins.empty()) return;
  // The default takes `ObjectSize_Parts` alone, which keeps this `ObjectSize`, a plugin too, out
  // of its own list.
  for (const auto& provider : GetNode().GetComponents<ObjectSize_Parts>()) _plugins.emplace_back(provider);
}

Rect ObjectSize::getRect() {
  init();
  return _transform ? StoredAround(_transform->Position()) : Rect();
}

Vec2 ObjectSize::getSize() {
  init();
  return ObjectSize_Plugin::getSize();
}

Vec2 ObjectSize::getOffset() {
  init();
  return ObjectSize_Plugin::getOffset();
}

void ObjectSize::calc() {
  if (!_transform) return;
  std::optional<Rect> bounds;
  for (const auto& plugin : _plugins) {
    if (!plugin) continue;
    // Measuring itself would call `calc` again without end.
    if (plugin == this) {
      Log::Warning("ObjectSize ERROR recursion");
      continue;
    }
    plugin->Calc();
    if (plugin->GetSize() != Vec2()) Widen(bounds, plugin->GetRect());
  }
  Store(bounds, _transform->Position());
}

void ObjectSize::init() {
  // The plugins are initialised once, but `_isUpdateCalc` lets every later question through to
  // `calc`.
  if (_isInit && !_isUpdateCalc) return;
  if (!std::exchange(_isInit, true)) {
    for (const auto& plugin : _plugins) {
      if (plugin && plugin != this) plugin->Init();
    }
  }
  calc();
}

Rect ObjectSize_Parts::getRect() {
  calc();
  // The origin that `calc` took off is added again here, which gives back the measured bounds.
  return StoredAround(Position());
}

void ObjectSize_Colliders::onWired() { DefaultToDescendants(_colliders); }

std::optional<Rect> ObjectSize_Colliders::measure() const {
  std::optional<Rect> bounds;
  for (const auto& collider : _colliders) {
    if (collider && collider->GetNode().IsActiveInHierarchy()) Widen(bounds, collider->Bounds());
  }
  return bounds;
}

void ObjectSize_SpriteRenderers::onWired() { DefaultToDescendants(_spriteRenderers); }

std::optional<Rect> ObjectSize_SpriteRenderers::measure() const {
  // When this node is switched off, all sprites below it are inactive in the hierarchy. Leaving
  // them out would give no size at all, so they count whatever the setting.
  const bool countsHidden = _isHideObjectCalculation || !GetNode().IsActive();
  std::optional<Rect> bounds;
  for (const auto& renderer : _spriteRenderers) {
    if (renderer && (countsHidden || renderer->GetNode().IsActiveInHierarchy()))
      Widen(bounds, renderer->Bounds());
  }
  return bounds;
}

std::optional<Rect> ObjectSize_Box::measure() const {
  return GetNode().LocalToWorld().Apply(Rect::Around(_center, _boxSize));
}
