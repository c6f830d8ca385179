#pragma once

#include "engine/platform/screen.h"
#include "game/framework/camera/camera_controller.h"
#include "tests/support/world.h"

/// Sets up the game's cameras with a view of 4 by 2 units around the origin, and returns the main one's node.
inline Ref<Node> SpawnCameras() {
  Screen::Open(1000, 500);
  const auto cameras = Spawn<CameraController>("{Camera: {}, CameraController: {_cameraMain: .}}");
  cameras->Init();
  return cameras->TransformMain();
}
