#pragma once

#include <vector>

#include "engine/render/renderer.h"

/// Draws a line of even width through its points, at the depth of the first. Templates call it `Line`.
class LineRenderer : public Renderer {
 public:
  Rect Bounds() const override;

  std::vector<Vec3> points;
  float width = 0.02f;
  bool worldSpace = true;  ///< Else points and width are in the node's space.
  /// Its left and right halves are the line's ends, and the column between them is drawn out along the line.
  Sprite sprite = Sprite::Load("disc");

 private:
  void draw(DrawList& list) const override;
  float depth() const override;
  const Sprite* sampleSprite() const override { return &sprite; }

  Affine ToWorld() const { return worldSpace ? Affine{} : GetNode().LocalToWorld(); }
};

/// Keeps the line on its node running smoothly through other nodes: a rope.
class CurvedLineRenderer : public Component {
 public:
  /// Follows the nodes now. It does so by itself at the end of each frame.
  void Redraw();

  std::vector<Ref<Node>> points;  ///< The node's children, if the content names none.

 private:
  void onWired() override;
  void onLateFrame() override { Redraw(); }

  Ref<LineRenderer> _line;
};
