/*
 * Registers the collider components, keeps the list of those switched on, and answers point and
 * ray queries by walking it. Each query asks a collider for its world shape afresh, so a node
 * moved a moment ago is already seen in its new place.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Collider2D, Component, offset, isTrigger, friction, bounciness);
REGISTER_COMPONENT(BoxCollider2D, Collider2D, size);
REGISTER_COMPONENT(CircleCollider2D, Collider2D, radius);
REGISTER_COMPONENT(PolygonCollider2D, Collider2D, points);

namespace {

WorldLocal<std::vector<Ref<Collider2D>>> enabledColliders;

}  // namespace

Shape Collider2D::WorldShape() const {
  // The offset is applied first and the node's transform after it, so it turns and scales with the
  // node.
  return localShape().Mapped(GetNode().LocalToWorld() * Affine{.origin = offset});
}

const std::vector<Ref<Collider2D>>& Collider2D::Enabled() { return *enabledColliders; }

void Collider2D::onEnabled() { enabledColliders->emplace_back(this); }

void Collider2D::onDisabled() {
  std::erase(*enabledColliders, this);
  ++_switchOffs;
}

Shape BoxCollider2D::localShape() const {
  const Vec2 half = size / 2;
  // Counter-clockwise from the lower left: a size of {2, 1} gives (-1, -0.5), (1, -0.5), (1, 0.5),
  // (-1, 0.5).
  return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vec2 worldPoint) {
  std::vector<Ref<Collider2D>> found;
  for (const auto& collider : Collider2D::Enabled()) {
    if (collider->Contains(worldPoint)) found.push_back(collider);
  }
  std::ranges::stable_sort(found, {}, [](const auto& collider) { return collider->Position().z; });
  return found;
}

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 worldPoint) {
  const auto found = OverlapPointAll(worldPoint);
  return found.empty() ? nullptr : found.front();
}

std::vector<Physics2D::RayHit> Physics2D::RaycastAll(Vec2 origin, Vec2 direction) {
  // With a unit heading, the distances come out in world units whatever the length of `direction`.
  const Vec2 heading = direction.Normalized();
  std::vector<RayHit> hits;
  for (const auto& collider : Collider2D::Enabled()) {
    if (const auto distance = collider->WorldShape().RayDistance(origin, heading)) {
      hits.push_back({collider, origin + heading * *distance, *distance});
    }
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}
