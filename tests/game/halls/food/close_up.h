#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/framework/camera/camera_controller.h"

/// That the main camera, as it stands, shows each of these whole on the narrowest, the usual and the widest
/// screen.
inline void ExpectInViewOnEveryScreen(const std::vector<Rect>& shown) {
  const auto& camera = *CameraController::instance->_cameraMain;
  const Vec2 size = Screen::Size();
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1600, 720}}) {
    Screen::Open(width, height);
    const Rect view = camera.ViewBounds();
    for (const Rect& one : shown)
      EXPECT_TRUE(view.Contains(one.Min()) && view.Contains(one.Max())) << width << "x" << height;
  }
  Screen::Open(static_cast<int>(size.x), static_cast<int>(size.y));
}
