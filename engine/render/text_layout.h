#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/artwork.h"

/// A text and all that decides how it is shaped. Lengths are in art pixels.
struct TextSource {
  std::string text;
  float size = 0;       ///< The font's em.
  float wrapWidth = 0;  ///< 0: lines end only where the text says so.
  float alignment = 0;  ///< -1 left, 0 centre, 1 right.
  bool isBold = false;
  bool isMarkup = false;
  Color color;  ///< Of the letters that markup does not colour.
  float outline = 0;
  Color outlineColor;

  bool operator==(const TextSource&) const = default;
};

/// A text shaped by Pango, in any script. Its origin is its top left corner.
struct TextLayout {
  explicit TextLayout(const TextSource& source);

  TextSource source;
  Vec2 size;                       ///< Of its lines, as opposed to its ink.
  std::vector<ArtworkPtr> strips;  ///< A page is cut in strips, of which only the visible ones get a texture.
};
