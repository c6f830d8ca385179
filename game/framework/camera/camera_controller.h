#pragma once

#include "engine/render/camera.h"
#include "engine/scene/world.h"

/// Holds the game scene's cameras, and answers what levels ask to lay themselves out.
class CameraController : public Component {
 public:
  enum class Orientation { Portrait = 1, LandscapeLeft = 3 };

  static inline Ref<CameraController> instance;

  /// What the main camera shows of the world, in units. Fixed at the first reading: zooming does not change
  /// it.
  static Vec2 CameraSize();
  /// The part of the view that no notch or bar hides, in units from its lower left corner.
  static Rect SafeAres();
  static Orientation ScreenOrientation();

  void Init();
  /// Takes back any pan, zoom or turn of the main camera.
  void ResetMain();

  Ref<Node> TransformMain() const { return NodeOf(_cameraMain); }
  Ref<Node> TransformUI() const { return NodeOf(_cameraUI); }

  Ref<Camera> _cameraMain;
  /// The main one, if the content has no other.
  Ref<Camera> _cameraUI;

 private:
  static Ref<Node> NodeOf(const Ref<Camera>& camera) { return camera ? &camera->GetNode() : nullptr; }

  static inline WorldLocal<Vec2> _cameraSize;
};
