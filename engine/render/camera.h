#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Shows the world around its node, at every depth. Screen points are window pixels and viewport points run
/// from 0 to 1, both from the bottom left.
class Camera : public Component {
 public:
  /// The active camera of the game's view that draws first; empty if there is none.
  static Ref<Camera> Main();

  /// The pixels that it draws to.
  Rect Viewport() const;
  /// Width over height.
  float Aspect() const;
  /// In units.
  Vec2 ViewSize() const { return Vec2{Aspect(), 1} * (2 * orthographicSize); }
  /// The upright rectangle around what it sees of the world.
  Rect ViewBounds() const;
  bool Shows(std::string_view layer) const;

  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ViewportToWorld(Vec2 share) const;
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 ScreenToViewport(Vec2 pixel) const;
  Vec2 ViewportToScreen(Vec2 share) const;
  Affine WorldToScreenMatrix() const;

  float orthographicSize = 1;       ///< Half the view's height.
  int depth = 0;                    ///< A camera draws over those of lower depth.
  std::vector<std::string> layers;  ///< All, if empty.
  bool wholeWindow = false;         ///< Else it keeps to the game's view, between the bars.
  std::optional<Color> background;

 private:
  Affine ScreenToWorldMatrix() const;
};
