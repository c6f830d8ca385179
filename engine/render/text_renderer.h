#pragma once

#include <memory>
#include <string>

#include "engine/core/named_enum.h"
#include "engine/render/renderer.h"

struct TextLayout;

/// The point of a text's box that lies at its node. Lines are aligned to the same side.
NAMED_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

/// Draws a text in any script. Its measures follow its fields at once. Templates call it `Text`.
class TextRenderer : public Renderer {
 public:
  /// Of its lines, in the node's space.
  Vec2 Size() const;
  Rect LocalBounds() const;
  Rect Bounds() const override { return GetNode().LocalToWorld().Apply(LocalBounds()); }

  std::string text;       ///< UTF-8.
  float fontSize = 0.1f;  ///< The em, in units.
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool bold = false;
  bool markup = false;  ///< Pango's: <b>, <i>, <big>, <span color="#ff6f66">.
  float wrapWidth = 0;  ///< In units; 0 leaves the lines as they are.
  float outline = 0;    ///< Around the letters, in units.
  Color outlineColor;

 private:
  void draw(DrawList& list) const override;

  /// Per axis -1, 0 or 1.
  Vec2 AnchorSide() const;
  /// A text of several colours has them in its texture; any other is white there, so recolouring it is free.
  bool HasOwnColors() const { return markup || outline > 0; }
  const TextLayout& Layout() const;
  /// In the node's space.
  Rect BoundsOf(const TextLayout& layout) const;
  /// From the layout's art pixels, whose origin is its top left corner, to the world.
  Affine ToWorld(const TextLayout& layout) const;
  void Draw(DrawList& list, const TextLayout& layout) const;

  mutable std::shared_ptr<const TextLayout> _layout;
  /// The layout last drawn: a changed text shows as before until its own strips can be shown.
  mutable std::shared_ptr<const TextLayout> _shown;
};
