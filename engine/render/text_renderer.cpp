/*
 * Turns the fields of a text into a layout and draws its visible strips. Measuring and drawing
 * both ask `Layout`, which shapes anew only when the fields that matter to it have changed. `draw`
 * keeps the earlier layout on screen until the visible strips of the new one have textures.
 */
#include "engine/render/text_renderer.h"

#include "engine/content/registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"

REGISTER_COMPONENT_AS("Text", TextRenderer, Renderer, text, fontSize, anchor, bold, markup, wrapWidth,
                      outline, outlineColor);

Vec2 TextRenderer::Size() const { return Layout().size / kArtPixelsPerUnit; }

Rect TextRenderer::LocalBounds() const { return BoundsOf(Layout()); }

Rect TextRenderer::BoundsOf(const TextLayout& layout) const {
  const Vec2 size = layout.size / kArtPixelsPerUnit;
  // With the upper left anchor the side is (-1, 1), so the centre lies half a size right of and
  // below the node.
  return Rect::Around(-AnchorSide() * size / 2, size);
}

void TextRenderer::draw(DrawList& list) const {
  // Called to bring `_layout` up to date.
  Layout();
  if (_shown != _layout) {
    const Affine toWorld = ToWorld(*_layout);
    bool isReady = true;
    for (const ArtworkPtr& strip : _layout->strips) {
      // A strip out of sight does not hold the change up.
      if (!list.Sees(toWorld.Apply(strip->Box())) || list.HasTexture(strip)) continue;
      list.Want(strip, Magnification(toWorld));
      isReady = false;
    }
    if (isReady || !_shown) _shown = _layout;
  }
  Draw(list, *_shown);
}

Affine TextRenderer::ToWorld(const TextLayout& layout) const {
  constexpr Vec2 kTopLeft{-1, 1};
  return GetNode().LocalToWorld() *
         Affine::FromPose(BoundsOf(layout).At(kTopLeft), 0, Vec2{1, 1} / kArtPixelsPerUnit);
}

void TextRenderer::Draw(DrawList& list, const TextLayout& layout) const {
  const Affine toWorld = ToWorld(layout);
  for (const ArtworkPtr& strip : layout.strips) {
    if (!list.Sees(toWorld.Apply(strip->Box()))) continue;
    list.BeginMesh(strip, Magnification(toWorld));
    // Strips with their own colours take only the alpha here: `Layout` shapes them with the
    // colour's alpha at 1, or it would count twice.
    list.Add(toWorld, strip->Box(), strip->Box(), HasOwnColors() ? Color{.a = color.a} : color);
  }
}

Vec2 TextRenderer::AnchorSide() const {
  const int index = static_cast<int>(anchor);
  // `MiddleRight` is 5: row 1 and column 2 give (1, 0).
  const int row = index / 3;  // the anchors run row by row, three to a row
  return Vec2(static_cast<float>(index % 3 - 1), static_cast<float>(1 - row));
}

const TextLayout& TextRenderer::Layout() const {
  const TextSource source{.text = text,
                          .size = fontSize * kArtPixelsPerUnit,
                          .wrapWidth = wrapWidth * kArtPixelsPerUnit,
                          .alignment = AnchorSide().x,
                          .isBold = bold,
                          .isMarkup = markup,
                          .color = HasOwnColors() ? color.WithAlpha(1) : Color{},
                          .outline = outline * kArtPixelsPerUnit,
                          .outlineColor = outlineColor};
  if (!_layout || _layout->source != source) _layout = std::make_shared<TextLayout>(source);
  return *_layout;
}
