/*
 * Opens the cocktail level with a spoken question, the play hint and a wobble of the buttons, and
 * goes back once the shared celebration ends.
 */
#include "game/halls/cafe/cocktail/cocktail.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(KafeCoctail_General, GameMainClass, _automat);

void KafeCoctail_General::init() {
  // Set before Init, so the machine has its listener before a button can be touched.
  _automat->OnAutomat_Complete = {this, &KafeCoctail_General::OnAutomat_Complete};
  _automat->Init();
}

void KafeCoctail_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v49_What_cocktail_would_you_like_to_drink);
  TutorialController::instance->Play("KafeCoctail_Play", false);
  _automat->OnSceneStart();
}

void KafeCoctail_General::OnAutomat_Complete() {
  Common_Complete::instanse->Play({this, [this] { SetLevelBack(); }});
}
