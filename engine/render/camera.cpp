/*
 * Converts points between window pixels, shares of the viewport and world units. The conversions
 * to and from the world rest on one matrix, built afresh on each call from the node's pose and the
 * viewport, so they follow a moved camera or a resized window at once.
 */
#include "engine/render/camera.h"

#include "engine/content/registry.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Camera, Component, orthographicSize, depth, layers, wholeWindow, background);

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  for (const auto& camera : World::FindAll<Camera>()) {
    // The comparison is strict, so of several cameras with the lowest depth the first one found
    // wins.
    if (camera->IsActiveAndEnabled() && !camera->wholeWindow && (!main || camera->depth < main->depth))
      main = camera;
  }
  return main;
}

Rect Camera::Viewport() const {
  return wholeWindow ? Rect::Between({}, Screen::Size()) : Screen::GameViewport();
}

float Camera::Aspect() const {
  return wholeWindow ? Screen::Size().x / Screen::Size().y : Screen::GameAspect();
}

Rect Camera::ViewBounds() const { return ScreenToWorldMatrix().Apply(Viewport()); }

bool Camera::Shows(std::string_view layer) const {
  return layers.empty() || std::ranges::find(layers, layer) != layers.end();
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const { return ScreenToWorldMatrix().Apply(pixel); }
Vec2 Camera::WorldToScreen(Vec2 point) const { return WorldToScreenMatrix().Apply(point); }
Vec2 Camera::ViewportToWorld(Vec2 share) const { return ScreenToWorld(ViewportToScreen(share)); }
Vec2 Camera::WorldToViewport(Vec2 point) const { return ScreenToViewport(WorldToScreen(point)); }
Vec2 Camera::ScreenToViewport(Vec2 pixel) const { return (pixel - Viewport().Min()) / Viewport().Size(); }
Vec2 Camera::ViewportToScreen(Vec2 share) const { return Viewport().Min() + share * Viewport().Size(); }

// A view of zero size has no inverse; the identity then stands in.
Affine Camera::WorldToScreenMatrix() const { return ScreenToWorldMatrix().Inverse().value_or(Affine{}); }

Affine Camera::ScreenToWorldMatrix() const {
  const Rect viewport = Viewport();
  // Read from right to left: the viewport's centre moves to the origin, then pixels are scaled to
  // units, turned and moved to the node. With orthographicSize 4.5 and 1600 by 900 pixels the view
  // is 16 by 9 units, so a pixel is 0.01 units.
  return Affine::FromPose(Position(), GetNode().Angle(), ViewSize() / viewport.Size()) *
         Affine{.origin = -viewport.Center()};
}
