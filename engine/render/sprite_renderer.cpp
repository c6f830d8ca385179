#include "engine/render/sprite_renderer.h"

#include "engine/content/registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_mesh.h"

REGISTER_RECORD(Material, cornerRadius, outlineThickness, outlineColor, saturation, roundTopLeft,
                roundTopRight, roundBottomRight, roundBottomLeft);
REGISTER_COMPONENT_AS("Sprite", SpriteRenderer, Renderer, sprite, flipX, flipY, size, tiled, scroll,
                      material);

Rect SpriteRenderer::Unflipped() const {
  if (!size) return sprite.Bounds();
  const Vec2 corner = -sprite.Pivot() * *size;
  return Rect::Between(corner, corner + *size);
}

void SpriteRenderer::draw(DrawList& list) const {
  if (sprite.Size().x <= 0 || sprite.Size().y <= 0) return;
  const Affine toWorld = GetNode().LocalToWorld() * Flip();
  const Rect local = Unflipped();
  const float unitsPerPixel = 1 / sprite.PixelsPerUnit();
  const auto [left, bottom, right, top] = sprite.Border();
  const bool sliced = size && left + bottom + right + top > 0;

  std::optional<DrawList::Effect> effect;
  if (!material.IsPlain()) {
    effect = {material, Rect::Between(local.Min() / unitsPerPixel, local.Max() / unitsPerPixel),
              toWorld * Affine::FromPose({}, 0, {unitsPerPixel, unitsPerPixel})};
  }
  const Affine stretch = tiled || sliced ? Affine{} : Mapping(sprite.Bounds(), local);
  list.BeginMesh(sprite.Art(), Magnification(toWorld * stretch) * unitsPerPixel, effect);

  const SpriteMesh mesh{list, sprite, toWorld, color};
  if (tiled) {
    mesh.AddTiled(local, scroll);
  } else if (sliced) {
    mesh.AddSliced(local);
  } else {
    mesh.AddStretched(local);
  }
}
