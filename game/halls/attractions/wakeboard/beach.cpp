/*
 * Directs the ride from countdown to standstill. The parallax controller is its clock: its speed
 * drives the rider's effects, and its distance drives the progress bar and decides when the ride
 * ends. Touches and hits come in between as jumps and short slowdowns.
 */
#include "game/halls/attractions/wakeboard/beach.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(AttractionsBeach_General, Attractions_Ride, _timer, _paralax, _character);

namespace {

constexpr std::string_view kJumpHint = "AttractionsBeach_Control";
// At kTowingSpeed, 3 units a second, this takes about 60 seconds, and longer with the start and
// any crashes.
constexpr float kRideLength = 180;
constexpr float kCrashSpeed = 0.5f;
constexpr float kSecondsToStart = 2;
constexpr float kSecondsToCrash = 0.5f;
constexpr float kSecondsToRecover = 1;
constexpr float kSecondsToStop = 2;

}  // namespace

void AttractionsBeach_General::init() {
  _paralax->OnParalaxController_SpeedUpdate = {this,
                                               [this] { _character->OnSpeedUpdate(_paralax->CurSpeed()); }};
  _paralax->OnParalaxController_DistanceUpdate = {this, &AttractionsBeach_General::OnParalax_DistanceUpdate};
  _timer->Init();
  _paralax->Init(0);
  _progress->Init();
  _character->OnCharacter_TriggerEnter2D = {this, &AttractionsBeach_General::OnCharacter_TriggerEnter2D};
  _character->Init();
  // Found by name, so the scene's layer must keep it; the end of the ride depends on this layer.
  _layerBarrier = _paralax->GetLayer("Layer_Barrier");
}

void AttractionsBeach_General::onSceneStart() {
  _timer->Go({this, &AttractionsBeach_General::OnTimer_Complete});
}

void AttractionsBeach_General::OnTimer_Complete() {
  AudioController& audio = *AudioController::instance;
  audio.Play(AVoice::v56_Jump_over_obstacles);
  _progress->Show();
  _character->Go(kSecondsToStart, {this, &AttractionsBeach_General::OnCharacter_Go});
  // Takes as long as the rope does to tighten, so full speed and the jump hint come together.
  _paralax->SetSpeed(kTowingSpeed, kSecondsToStart, 0, EaseType::easeInSine);
  audio.Play(AudioController::Players{audio.Create(ASound::ABeach_Motornoice_In),
                                      audio.Create(ASound::ABeach_Motornoice, {.IsLoop = true})});
}

void AttractionsBeach_General::OnCharacter_Go() { TutorialController::instance->Play(kJumpHint, false); }

void AttractionsBeach_General::onTouchSimple_Down(const Touches&, int objectDownCount) {
  // Only touches that landed on no object make the rider jump.
  if (objectDownCount > 0) return;
  TutorialController::instance->Stop(kJumpHint, true);
  _character->Jump();
}

void AttractionsBeach_General::OnCharacter_TriggerEnter2D() {
  AudioController::instance->Play(ASound::ABeach_Crash);
  const auto recover = [this] {
    _paralax->SetSpeed(kTowingSpeed, kSecondsToRecover, 0, EaseType::easeInSine);
  };
  // Drops to 0.5 within half a second; only when that is reached does recover bring the speed back
  // to 3, over one second.
  _paralax->SetSpeed(kCrashSpeed, kSecondsToCrash, 0, EaseType::easeOutSine, {this, recover});
  _character->Stumble();
}

void AttractionsBeach_General::OnParalax_DistanceUpdate() {
  // Once the bar is full this block is skipped, so hiding it and ending the generation happen
  // once.
  if (_progress->Progress() < 1) {
    // A distance of 90 gives 0.5, and anything past 180 stays at 1.
    _progress->Set(Clamp01(_paralax->DistanceTotal() / kRideLength), 0);
    if (_progress->Progress() >= 1) {
      _progress->Hide();
      // No new barriers come, but those already out still pass by, and the ride goes on until the
      // layer is empty.
      _layerBarrier->_isActiveGeneration = false;
    }
  }
  // While it generates, the layer always holds the next barrier.
  if (_layerBarrier->Items().empty()) SlowToAStop();
}

void AttractionsBeach_General::SlowToAStop() {
  // The distance still grows while the ride slows down and the layer stays empty, so without this
  // each update would begin the stop again.
  _paralax->OnParalaxController_DistanceUpdate = nullptr;
  _character->Stop(kSecondsToStop);
  _paralax->SetSpeed(0, kSecondsToStop, 0, EaseType::easeInSine,
                     {this, &AttractionsBeach_General::OnParalax_StopComplete});
  // The motor sound loops and would otherwise go on after the ride.
  AudioController::instance->Stop(ASound::ABeach_Motornoice);
  AudioController::instance->Play(ASound::ABeach_Motornoice_Out);
}

void AttractionsBeach_General::OnParalax_StopComplete() {
  TutorialController::instance->Stop(kJumpHint, false);
  // Foam and spray are turned off only now, at a standstill.
  _character->StopComplete();
  Finish(_levelNext);
}
