/*
 * Draws a sprite stretched, sliced or tiled, tells how far a point is from it, and requests
 * rasters ahead of time. Drawing and measuring share one geometry: the rectangle around the pivot,
 * then the flip, then the node's transform.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/content/registry.h"
#include "engine/render/artwork.h"
#include "engine/render/draw_list.h"
#include "engine/render/ink_map.h"
#include "engine/render/raster_workers.h"
#include "engine/render/sprite_mesh.h"

REGISTER_RECORD(Material, cornerRadius, outlineThickness, outlineColor, saturation, roundTopLeft,
                roundTopRight, roundBottomRight, roundBottomLeft);
REGISTER_COMPONENT_AS("Sprite", SpriteRenderer, Renderer, sprite, flipX, flipY, size, tiled, scroll,
                      material);

void RasterEarly(Node& tree, float screenScale) {
  std::vector<std::pair<ArtworkPtr, float>> rasters;
  tree.ForEachNodeWhere([&](const Node& node) {
    if (!node.IsActive()) return false;
    for (const auto& renderer : node.GetComponents<SpriteRenderer>()) {
      const ArtworkPtr& art = renderer->sprite.Art();
      if (!art || !renderer->IsEnabled() || renderer->color.a <= 0) continue;
      // Artwork shared by several renderers is requested once; its scale depends on the artwork
      // alone, so the first entry serves them all.
      if (std::ranges::none_of(rasters, [&](const auto& raster) { return raster.first == art; }))
        rasters.emplace_back(art, screenScale * art->UsualScale());
    }
    return true;
  });
  EarlyRasters::Begin(std::move(rasters));
}

Rect SpriteRenderer::Unflipped() const {
  if (!size) return sprite.Bounds();
  // Puts the pivot at the origin: a size of 2 by 1 with pivot (0.25, 0.5) spans (-0.5, -0.5) to
  // (1.5, 0.5).
  const Vec2 corner = -sprite.Pivot() * *size;
  return Rect::Between(corner, corner + *size);
}

bool SpriteRenderer::IsSliced() const {
  const auto [left, bottom, right, top] = sprite.Border();
  return size && left + bottom + right + top > 0;
}

float SpriteRenderer::InkDistance(Vec2 world) const {
  constexpr float kNowhere = std::numeric_limits<float>::infinity();
  const Affine toWorld = GetNode().LocalToWorld() * Flip();
  const auto toLocal = toWorld.Inverse();
  const Rect drawn = Unflipped();
  // A transform without an inverse or an empty rectangle counts as infinitely far, which also
  // keeps the divisions below from dividing by zero.
  if (!toLocal || !sprite.Art() || drawn.width <= 0 || drawn.height <= 0) return kNowhere;
  const Vec2 local = toLocal->Apply(world);
  // One factor for uneven scales, the root of the area's growth: 2 by 8 gives 4.
  const float worldPerLocal = std::sqrt(std::abs(Cross(toWorld.xAxis, toWorld.yAxis)));

  if (!IsOutlined()) {
    // Each axis is 0 between its edges, so a point inside has distance 0.
    const Vec2 outside{std::max({drawn.Left() - local.x, local.x - drawn.Right(), 0.0f}),
                       std::max({drawn.Bottom() - local.y, local.y - drawn.Top(), 0.0f})};
    return outside.Length() * worldPerLocal;
  }
  const Rect source = sprite.Source();
  const Vec2 artPerLocal = source.Size() / drawn.Size();
  const Vec2 art = source.Min() + (local - drawn.Min()) * artPerLocal;
  // From artwork pixels to local units to the world: 20 pixels at 100 per unit on a node scaled by
  // 2 are 0.4.
  return sprite.Art()->Ink()->DistanceAt(art) / ((artPerLocal.x + artPerLocal.y) / 2) * worldPerLocal;
}

void SpriteRenderer::draw(DrawList& list) const {
  // Also turns away the null sprite, whose `PixelsPerUnit` of 0 would be divided by below.
  if (sprite.Size().x <= 0 || sprite.Size().y <= 0) return;
  const Affine toWorld = GetNode().LocalToWorld() * Flip();
  const Rect local = Unflipped();
  const float unitsPerPixel = 1 / sprite.PixelsPerUnit();
  const bool sliced = IsSliced();

  std::optional<DrawList::Effect> effect;
  if (!material.IsPlain()) {
    // The shape is given in sprite pixels, and the transform scales it back to units, so the
    // material's lengths count in pixels too.
    effect = {material, Rect::Between(local.Min() / unitsPerPixel, local.Max() / unitsPerPixel),
              toWorld * Affine::FromPose({}, 0, {unitsPerPixel, unitsPerPixel})};
  }
  // Stretching magnifies the artwork beyond the node's own scale: a sprite 1 unit wide drawn 3
  // wide counts threefold along that axis. Tiles and slices are judged at the sprite's natural
  // size.
  const Affine stretch = tiled || sliced ? Affine{} : Mapping(sprite.Bounds(), local);
  list.BeginMesh(sprite.Art(), Magnification(toWorld * stretch) * unitsPerPixel, effect);

  const SpriteMesh mesh{list, sprite, toWorld, color};
  // Tiling wins over slicing, so a tiled sprite's border has no effect.
  if (tiled) {
    mesh.AddTiled(local, scroll);
  } else if (sliced) {
    mesh.AddSliced(local);
  } else {
    mesh.AddStretched(local);
  }
}
