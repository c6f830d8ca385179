#pragma once

#include "engine/core/math.h"

/// A corner as the batcher lays it out and the canvases draw it.
struct Vertex {
  /// In the call's viewport, from -1 to 1.
  Vec2 position;
  /// Texel coordinates, from 0 to 1 across the texture, its first row at 0.
  Vec2 uv;
  /// Premultiplied.
  Color color;
};
