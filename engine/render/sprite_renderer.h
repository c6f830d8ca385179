#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// Draws a sprite with its pivot at the node. Templates call it `Sprite`.
class SpriteRenderer : public Renderer {
 public:
  /// The drawn size in the node's space: the sprite's own until another is set.
  Vec2 Size() const { return size ? *size : sprite.Size(); }
  void SetSize(Vec2 drawn) { size = drawn; }
  void SetWidth(float width) { size = Vec2{width, Size().y}; }
  void SetHeight(float height) { size = Vec2{Size().x, height}; }

  /// In the node's space.
  Rect LocalBounds() const { return Flip().Apply(Unflipped()); }
  Rect Bounds() const override { return GetNode().LocalToWorld().Apply(LocalBounds()); }
  /// How far a point of the world lies from the ink that it draws: 0 on it. A tiled or nine-sliced sprite
  /// counts as ink all over; a sprite that shows nothing lies infinitely far.
  float InkDistance(Vec2 world) const;
  /// Whether it shows its drawing once, stretched or not, and so has an outline: not tiled or nine-sliced.
  bool IsOutlined() const { return !tiled && !IsSliced(); }

  Sprite sprite;
  bool flipX = false;  ///< About the pivot.
  bool flipY = false;
  /// The sprite grows to it from its pivot: tiled, else nine-sliced if it has a border, else stretched.
  std::optional<Vec2> size;
  bool tiled = false;
  Vec2 scroll;  ///< Moves the tiles left and down by so many tiles.
  Material material;

 private:
  void draw(DrawList& list) const override;
  const Sprite* sampleSprite() const override { return &sprite; }

  bool IsSliced() const;
  Affine Flip() const { return Affine::FromPose({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}); }
  Rect Unflipped() const;
};

/// Begins the rasters of the sprites that a tree shows as it is, at the scale of the screen that will show
/// them (see `EarlyRasters`), which the first frame that shows them would otherwise make and wait for: for
/// a template read ahead while the window is made.
void RasterEarly(Node& tree, float screenScale);
