#pragma once

#include "engine/render/mask.h"
#include "engine/scene/component.h"

class DrawList;

/// Something that is drawn at its node while it is enabled. Smaller z is in front, and of two at one depth
/// the later in the tree.
class Renderer : public Component {
 public:
  /// The upright box around it in the world, right now, whether or not it shows.
  virtual Rect Bounds() const = 0;

  void SetAlpha(float alpha) { color.a = alpha; }

  /// Multiplies what is drawn.
  Color color;
  /// In place of the nearest mask above the node.
  Ref<SpriteMask> mask;

 private:
  friend class Painter;

  virtual void draw(DrawList& list) const = 0;
  virtual float depth() const { return Position().z; }
  /// A sprite whose sheet should be ready while this is in the scene; null, or a null sprite, if none.
  virtual const Sprite* sampleSprite() const { return nullptr; }
};
