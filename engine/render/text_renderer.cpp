#include "engine/render/text_renderer.h"

#include "engine/content/registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"

REGISTER_COMPONENT_AS("Text", TextRenderer, Renderer, text, fontSize, anchor, bold, markup, wrapWidth,
                      outline, outlineColor);

Vec2 TextRenderer::Size() const { return Layout().size / kArtPixelsPerUnit; }

Rect TextRenderer::LocalBounds() const {
  const Vec2 size = Size();
  return Rect::Around(-AnchorSide() * size / 2, size);
}

void TextRenderer::draw(DrawList& list) const {
  constexpr Vec2 kTopLeft{-1, 1};
  const Affine toWorld = GetNode().LocalToWorld() *
                         Affine::FromPose(LocalBounds().At(kTopLeft), 0, Vec2{1, 1} / kArtPixelsPerUnit);
  for (const ArtworkPtr& strip : Layout().strips) {
    if (!list.Sees(toWorld.Apply(strip->Box()))) continue;
    list.BeginMesh(strip, Magnification(toWorld));
    list.Add(toWorld, strip->Box(), strip->Box(), HasOwnColors() ? Color{.a = color.a} : color);
  }
}

Vec2 TextRenderer::AnchorSide() const {
  const int index = static_cast<int>(anchor);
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
