/*
 * Answers whether a point touches a TouchObject, how near the point is to drawn ink, and which
 * rectangle the touchable area covers. Three regions share one description: the hit region takes
 * touches, each part of the work region must hold the point as well, and a single part of the
 * not-work region that holds it refuses the touch. onWired fills in default parts and settles the
 * kind of each region. The tests switch on that settled kind, so it has to run before them.
 * GetPictures supplies the shown sprites to the ink queries.
 */
#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/touch/touch_object.h"

namespace {

using Kind = TouchObject::TOUCH_REGESTRATION_TYPE;

Rect BoundsOf(const SpriteRenderer& sprite) { return sprite.Bounds(); }
Rect BoundsOf(const Collider2D& collider) { return collider.Bounds(); }
Rect BoundsOf(ObjectSize& size) { return size.GetRect(); }

bool Holds(const SpriteRenderer& sprite, Vec2 point) { return sprite.Bounds().Contains(point); }
bool Holds(const Collider2D& collider, Vec2 point) { return collider.Contains(point); }

/// Without the right and top edges, so that neighbours in a grid share no point.
bool Holds(ObjectSize& size, Vec2 point) {
  // With cells spanning x 0 to 1 and 1 to 2, a point at x = 1 fails the right edge test of the
  // first cell and falls to the second alone.
  const Rect rect = size.GetRect();
  return rect.Contains(point) && point.x < rect.Right() && point.y < rect.Top();
}

/// By the flag of its own node, whatever those above it say.
template <class Part>
bool IsOn(const Ref<Part>& part) {
  return part && part->IsEnabled() && part->GetNode().IsActive();
}

}  // namespace

/// A view of the seven fields that describe one of the object's three regions.
struct TouchObject::Region {
  // Each member refers to a field of the object, so making a region copies no lists, and a region
  // must not outlive its object.
  const Kind& kind;
  const Ref<SpriteRenderer>& sprite;
  const Ref<Collider2D>& collider;
  const Ref<ObjectSize>& size;
  const std::vector<Ref<SpriteRenderer>>& sprites;
  const std::vector<Ref<Collider2D>>& colliders;
  const std::vector<Ref<ObjectSize>>& sizes;

  // A kind set beforehand wins over the fields. Otherwise single parts go before lists, and an
  // object with both a size and a collider is judged by the size.
  Kind KindByFields() const {
    if (kind != Kind::none) return kind;
    if (sprite) return Kind::spriteRenderer;
    if (size) return Kind::objectSize;
    if (collider) return Kind::collider2D;
    if (!sprites.empty()) return Kind::list_spriteRenderer;
    if (!colliders.empty()) return Kind::list_collider2D;
    return sizes.empty() ? Kind::none : Kind::list_objectSize;
  }

  // Only the parts of the settled kind are tested. A single part is passed on even when its
  // reference is null, so the test must cope with null, as IsOn does. An empty list gives false,
  // like the kind none.
  template <class Test>
  bool Any(const Test& test) const {
    switch (kind) {
      case Kind::none:
        return false;
      case Kind::spriteRenderer:
        return test(sprite);
      case Kind::collider2D:
        return test(collider);
      case Kind::objectSize:
        return test(size);
      case Kind::list_spriteRenderer:
        return std::ranges::any_of(sprites, test);
      case Kind::list_collider2D:
        return std::ranges::any_of(colliders, test);
      case Kind::list_objectSize:
        return std::ranges::any_of(sizes, test);
    }
    return false;
  }
};

TouchObject::Region TouchObject::HitRegion() const {
  return {_touchRegType,    _spriteRenderer, _collider2D, _sizeGetter,
          _spritesRenderer, _colliders2D,    _sizesGetter};
}

TouchObject::Region TouchObject::WorkRegion() const {
  return {_touchWorkType,       _workSpriteRenderer, _workCollider2D, _workSizeGetter,
          _workSpritesRenderer, _workColliders2D,    _workSizesGetter};
}

TouchObject::Region TouchObject::NotWorkRegion() const {
  return {_touchNotWorkType,       _notWorkSpriteRenderer, _notWorkCollider2D, _notWorkSizeGetter,
          _notWorkSpritesRenderer, _notWorkColliders2D,    _notWorkSizesGetter};
}

void TouchObject::onWired() {
  DefaultToOwn(_transform, _objectEventReceiver, _lifter, _velocity, _swipe);
  if (_touchRegType == Kind::spriteRenderer) DefaultToDescendants(_spriteRenderer);
  if (_touchRegType == Kind::collider2D) DefaultToDescendants(_collider2D);
  if (_touchRegType == Kind::objectSize) DefaultToDescendants(_sizeGetter);
  if (HitRegion().KindByFields() == Kind::none) DefaultToOwn(_sizeGetter, _collider2D);
  // KindByFields is asked again because the line above may have filled a field. Sprites below the
  // object serve only when it has neither a size nor a collider.
  if (HitRegion().KindByFields() == Kind::none) DefaultToDescendants(_spritesRenderer);
  // Settled last, once the defaults are in. While a kind is still none, Any finds nothing in that
  // region.
  _touchRegType = HitRegion().KindByFields();
  _touchWorkType = WorkRegion().KindByFields();
  _touchNotWorkType = NotWorkRegion().KindByFields();
}

bool TouchObject::CheckContainsPos(Vec2 point, bool isScreenPos) const {
  const Vec2 world = isScreenPos ? GetWatchCamera()->ScreenToWorld(point) : point;
  const auto holds = [world](const auto& part) { return IsOn(part) && Holds(*part, world); };
  // A region without parts gives false in both calls and so restricts nothing. A single or listed
  // work part that is switched off does not hold the point, so it refuses the touch instead of
  // dropping out.
  if (NotWorkRegion().Any(holds) || WorkRegion().Any(std::not_fn(holds))) return false;

  // Only this path uses the exact shape of a collider. With padding or a minimum size, the
  // enlarged bounding rectangle is tested instead.
  if (_padding == 0 && _minSize == Vec2{}) return HitRegion().Any(holds);
  return HitRegion().Any(
      [&](const auto& part) { return IsOn(part) && Enlarged(BoundsOf(*part)).Contains(world); });
}

std::vector<Ref<SpriteRenderer>> TouchObject::GetPictures() const {
  std::vector<Ref<SpriteRenderer>> pictures;
  const auto addIfShown = [&](const Ref<SpriteRenderer>& sprite) {
    if (IsOn(sprite) && sprite->color.a >= 0.5f) pictures.push_back(sprite);
  };
  if (_touchRegType == Kind::spriteRenderer) {
    addIfShown(_spriteRenderer);
  } else if (_touchRegType == Kind::list_spriteRenderer) {
    std::ranges::for_each(_spritesRenderer, addIfShown);
  } else {
    GetNode().ForEachNodeWhere([&](Node& node) {
      // The object's own node is exempt, or its own TouchObject would turn it away. Sprites on the
      // node of another touch object belong to that one.
      if (&node != &GetNode() && node.GetComponent<TouchObject>()) return false;
      std::ranges::for_each(node.GetComponents<SpriteRenderer>(), addIfShown);
      return true;
    });
  }
  return pictures;
}

TouchObject::InkReach TouchObject::GetInkReach(Vec2 point, bool isScreenPos) const {
  const Vec2 world = isScreenPos ? GetWatchCamera()->ScreenToWorld(point) : point;
  const auto pictures = GetPictures();
  // An object with no shown pictures is a ground too, since none_of holds for an empty list.
  if (std::ranges::none_of(pictures, &SpriteRenderer::IsOutlined)) return InkReach::ground;

  float nearest = std::numeric_limits<float>::infinity();
  for (const auto& picture : pictures) nearest = std::min(nearest, picture->InkDistance(world));
  if (nearest <= 0) return InkReach::onInk;
  return nearest <= kFingertip ? InkReach::nearInk : InkReach::offInk;
}

bool TouchObject::IsGround() const {
  return std::ranges::none_of(GetPictures(), &SpriteRenderer::IsOutlined);
}

std::optional<Rect> TouchObject::GetTouchBounds() const {
  std::optional<Rect> all;
  // The test returns false for each part so that Any visits them all instead of stopping at the
  // first. The result stays empty when no part is switched on.
  HitRegion().Any([&](const auto& part) {
    if (IsOn(part)) {
      const Rect bounds = Enlarged(BoundsOf(*part));
      all = all ? all->Union(bounds) : bounds;
    }
    return false;
  });
  return all;
}

// Padding goes on both sides before the minimum applies, and the centre stays put. With padding
// 0.1 and a minimum of 1, a width of 0.5 grows to 0.7 and then to 1, while a width of 2 becomes
// 2.2.
Rect TouchObject::Enlarged(const Rect& bounds) const {
  return Rect::Around(bounds.Center(), {std::max(bounds.width + 2 * _padding, _minSize.x),
                                        std::max(bounds.height + 2 * _padding, _minSize.y)});
}

float TouchObject::GetStartTouchDistance(int fingerID) const {
  const auto record = GetTouchStruct(fingerID, true);
  // An object without a record of the finger sorts last. The press must therefore be recorded
  // before distances are compared.
  if (!record) return std::numeric_limits<float>::max();
  const bool bySize = _touchRegType == Kind::objectSize && _sizeGetter;
  return Distance(record->touchDownPositionStruct.worldPos,
                  bySize ? _sizeGetter->GetPosition(0, 0) : _transform->Position());
}
