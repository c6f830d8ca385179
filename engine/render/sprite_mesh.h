#pragma once

#include "engine/core/math.h"

class DrawList;
class Sprite;

/// Ways to add a sprite's quads to the list's current mesh. `local` is the rectangle to fill.
struct SpriteMesh {
  void AddStretched(const Rect& local) const;
  /// Corners keep their size, unless the rectangle is smaller than two borders: then they shrink to fit.
  void AddSliced(const Rect& local) const;
  /// Tiles start at the lower left corner, moved left and down by `scroll` tiles.
  void AddTiled(const Rect& local, Vec2 scroll) const;

  DrawList& list;
  const Sprite& sprite;
  Affine toWorld;
  Color color;
};
