/*
 * Supplies the two ways out of a ride, plus small helpers for clips, touches and hints. Finish()
 * records the ride and celebrates, GiveUp() celebrates without a record or simply goes back, and
 * both celebrations change the level only when they are over.
 */
#include "game/halls/attractions/ride.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/shopping/purchases.h"

REGISTER_COMPONENT(Attractions_Ride, GameMainClass, _progress);

void Attractions_Ride::Finish(LEVEL_TYPE levelAfter) {
  AudioController::instance->Play(AVoice::v5_Well_done);
  _progress->Hide();
  Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_Attractions());
  Celebrate(levelAfter);
}

void Attractions_Ride::GiveUp(bool hasPlayed) { hasPlayed ? Celebrate(_levelPrev) : SetLevelBack(); }

void Attractions_Ride::Celebrate(LEVEL_TYPE levelAfter) {
  // The level is captured by value because the callback runs after this call has returned.
  Common_Complete::instanse->Play({this, [this, levelAfter] { SetLevelNext(levelAfter); }});
}

AnimatorClip OutOfStep(AnimatorClip clip) {
  clip.offset = Random::Range(0.0f, 1.0f);
  return clip;
}

// Needs at least one touch.
Vec2 FingerPosition(const Touches& touches) {
  return CameraController::instance->_cameraMain->ScreenToWorld(touches.at(0).position);
}

// The routine keeps only a view of the name across the frame, so the characters must outlive it,
// as those of a literal do.
Routine HintAfterRelease(std::string_view name) {
  co_await NextFrame();
  TutorialController::instance->Play(name, false);
}
