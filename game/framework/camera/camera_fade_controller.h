#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// The cover in front of the game, behind which levels are swapped. A new fade abandons a running one,
/// whose callbacks never come.
class CameraFadeController : public Component {
 public:
  using actionCameraFade = Callback<>;

  static inline Ref<CameraFadeController> instance;

  /// Makes the cover opaque.
  void Init();

  /// Covers the picture.
  void FadeIn(actionCameraFade onActionComplete = {}) { FadeIn({}, std::move(onActionComplete)); }
  void FadeIn(actionCameraFade onActionStart, actionCameraFade onActionComplete);
  /// Reveals the picture.
  void FadeOut(actionCameraFade onActionComplete = {}) { FadeOut({}, std::move(onActionComplete)); }
  void FadeOut(actionCameraFade onActionStart, actionCameraFade onActionComplete);

  float Alpha() const;
  bool IsFadeInProgress() const { return _isFadeInProgress; }

 private:
  void onWired() override;
  void FadeTo(float alpha, actionCameraFade onActionStart, actionCameraFade onActionComplete);

  Ref<SpriteRenderer> _spriteRenderer;
  /// Seconds of real time.
  float _cameraFadeTime = 0.8f;
  bool _isFadeInProgress = false;
};
