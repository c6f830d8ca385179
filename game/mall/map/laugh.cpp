/*
 * Keys the laugh by the animal's own id, not by the node it is heard from, so different animals
 * can laugh together while each has just one laugh.
 */
#include "game/mall/map/laugh.h"

#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"

void PlayLaugh(const Component& animal, Ref<Node> place) {
  AudioController::instance->Play(ASound::Character_Laugh,
                                  {.InstanceID = animal.Id(),
                                   .Transform = place,
                                   .IsPlayOnce = true,
                                   .CameraWatch = CameraController::instance->_cameraMain,
                                   .CameraAreaX = {-1.25f, -0.75f, 0.75f, 1.25f}});
}
