#include "game/framework/levels/service_views.h"

#include "game/framework/audio/audio_controller.h"
#include "game/framework/touch/touch_controller.h"
#include "service/facade/facade.h"

// The views outlive the game scene, and may close after a restart has taken its controllers away.

void ServiceViews::SetWuboViewOn() {
  if (TouchController::instance) TouchController::instance->SetActive(false);
  if (AudioController::instance) AudioController::instance->SetPauseOn();
}

void ServiceViews::SetWuboViewOff() {
  if (TouchController::instance) TouchController::instance->SetActive(true);
  if (AudioController::instance) AudioController::instance->SetPauseOff();
}

void ServiceViews::GameOfferShow() {
  Wubo::IWuboAds::mi_ads->GameOfferShow(&SetWuboViewOn, &SetWuboViewOff,
                                        {AudioController::instance, &AudioController::UpdateChange});
}
