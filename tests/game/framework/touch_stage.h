/*
 * Sets up cameras and a touch controller for tests, and turns points of the world into the screen
 * positions that Input expects. Press, Move and Release go through Act, which reports the touch
 * and then steps a frame so that the controller handles it.
 */
#pragma once

#include "game/framework/camera/camera_controller.h"
#include "game/framework/touch/touch_controller.h"
#include "tests/support/world.h"

/// The game's cameras and touch controller, and fingers that act at points of the world. Each act takes a
/// frame.
class TouchStage : public testing::Test {
 protected:
  TouchStage() {
    stage->GetComponent<CameraController>()->Init();
    controller->Init();
    StepFrames();
  }

  void Press(Vec2 point, int finger = 0) { Act(Input::Press, finger, point); }
  void Move(Vec2 point, int finger = 0) { Act(Input::Move, finger, point); }
  void Release(Vec2 point, int finger = 0) { Act(Input::Release, finger, point); }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }

  Vec2 OnScreen(Vec2 point) const { return camera->WorldToScreen(point); }

  Ref<Node> stage = Spawn(R"(
CameraController: {_cameraMain: camera, _cameraUI: interface}
children:
  camera: {Camera: {layers: Default, background: "#ffe9cf"}}
  interface: {Camera: {layers: UI, depth: 1}}
  touch: {TouchController: {}, TouchController_ObjectSort: {}}
)");
  // These two look inside the stage, so they must stay declared after it: members are initialised
  // in the order of declaration.
  Ref<Camera> camera = stage->GetComponentInChildren<Camera>();
  Ref<TouchController> controller = stage->GetComponentInChildren<TouchController>();

 private:
  void Act(void (*report)(int, Vec2), int finger, Vec2 point) {
    report(finger, OnScreen(point));
    StepFrames();
  }
};
