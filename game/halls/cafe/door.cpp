/*
 * Plays the café door's opening and closing with their sounds. Both animations report to one
 * handler, which calls the single stored callback.
 */
#include "game/halls/cafe/door.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(KafeMap_Door, Component, _openImgAnim, _closeImgAnim);

void KafeMap_Door::Init() {
  for (const auto& animation : {_openImgAnim, _closeImgAnim}) {
    animation->OnImageAnimation_Complete.Subscribe(this, &KafeMap_Door::OnAnimation_Complete);
  }
  _openImgAnim->SetSetting(0);
  _openImgAnim->SetFrame(0);
}

void KafeMap_Door::Open(actionDoor onActionComplete) {
  AudioController::instance->Play(ASound::MapKafe_DoorOpen);
  // Stored before Play, so that the end of this animation finds the new callback.
  _onActionComplete = std::move(onActionComplete);
  _openImgAnim->Play();
}

void KafeMap_Door::Close(actionDoor onActionComplete) {
  AudioController::instance->Play(ASound::MapKafe_DoorClose);
  _onActionComplete = std::move(onActionComplete);
  _closeImgAnim->Play();
}
