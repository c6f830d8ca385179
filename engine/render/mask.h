#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

/// A shape outside which renderers do not show: those below its node, and those whose `mask` names it. It is
/// not drawn itself. While it is disabled or has no sprite it hides nothing. A renderer obeys one mask only.
class SpriteMask : public Component {
 public:
  Sprite sprite;
};

/// An upright rectangle outside which the renderers below its node do not show. It is much cheaper than a
/// mask, and clips within clips add up.
class RectClip : public Component {
 public:
  Rect rect;  ///< In the node's space.
};

/// Each of its children arrives whole: the first frame that shows it waits for its textures, and while it is
/// hidden they are not made ahead. For levels and for pages that open over the game; the game's own hidden
/// things are kept ready instead, and appear without a wait.
class ArrivesWhole : public Component {};
