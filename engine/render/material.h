#pragma once

#include "engine/core/math.h"

/// Effects on one sprite renderer. The default changes nothing; anything else costs a draw call of its own.
struct Material {
  float cornerRadius = 0;  ///< In the sprite's pixels, like the outline.
  bool roundTopLeft = true;
  bool roundTopRight = true;
  bool roundBottomRight = true;
  bool roundBottomLeft = true;
  float outlineThickness = 0;  ///< Inwards from the edge.
  Color outlineColor;
  float saturation = 1;  ///< 0 is grey.

  bool IsPlain() const { return cornerRadius <= 0 && outlineThickness <= 0 && saturation == 1; }
};
