/*
 * Fades a sprite that covers the picture by tweening its alpha. Both directions run through
 * `FadeTo`, which starts from the present alpha, so a fade that interrupts another continues
 * without a jump. The renderer is switched on for every fade and off again only when one ends
 * fully transparent.
 */
#include "game/framework/camera/camera_fade_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(CameraFadeController, Component, _spriteRenderer, _cameraFadeTime);

void CameraFadeController::onWired() { DefaultToOwn(_spriteRenderer); }

void CameraFadeController::Init() {
  instance = this;
  _spriteRenderer->SetAlpha(1);
}

void CameraFadeController::FadeIn(actionCameraFade onActionStart, actionCameraFade onActionComplete) {
  FadeTo(1, std::move(onActionStart), std::move(onActionComplete));
}

void CameraFadeController::FadeOut(actionCameraFade onActionStart, actionCameraFade onActionComplete) {
  FadeTo(0, std::move(onActionStart), std::move(onActionComplete));
}

float CameraFadeController::Alpha() const { return _spriteRenderer->color.a; }

void CameraFadeController::FadeTo(float alpha, actionCameraFade onActionStart,
                                  actionCameraFade onActionComplete) {
  const auto finish = [this, onActionComplete] {
    // The flag and the renderer are settled before the callback, which may itself start a fade;
    // done afterwards, they would undo what that fade has set.
    _isFadeInProgress = false;
    if (Alpha() == 0) _spriteRenderer->SetEnabled(false);
    onActionComplete();
  };
  _spriteRenderer->SetEnabled(true);
  _isFadeInProgress = true;
  TweenEngine::Stop(GetNode());
  // The time does not depend on the distance: going from 0.5 to 1 takes as long as from 0 to 1.
  TweenEngine::ValueTo(GetNode(), Alpha(), alpha,
                       {.time = _cameraFadeTime,
                        .ignoreTimeScale = true,
                        .onStart = std::move(onActionStart),
                        .onUpdate = {_spriteRenderer, &SpriteRenderer::SetAlpha},
                        .onComplete = {this, finish}});
}
