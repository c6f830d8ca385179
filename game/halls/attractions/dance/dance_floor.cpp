/*
 * Runs the dance ride, in which a press is judged against the shape now in the lane and the
 * verdict drives score, bar, music, loudspeakers and animal together. init() connects the
 * callbacks, onSceneStart() releases the first shape, and from there the figures controller sends
 * the next ones by itself. A twentieth hit stops that supply, but the ride ends only when the
 * bar's fill has arrived and reports completion.
 */
#include "game/halls/attractions/dance/dance_floor.h"

#include "engine/content/registry.h"
#include "engine/render/text_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(AttractionsDance_Score, Component, _text, _jelly);
REGISTER_COMPONENT(AttractionsDance_General, Attractions_Ride, _character, _figuresController, _score,
                   _buttons, _speakers);

namespace {

constexpr std::string_view kPlayHint = "AttractionsDance_Play";
constexpr int kHighestScore = 99;
// One hit is worth 1 / 20 = 0.05 of the bar, which takes half a second to fill at kFillSpeed.
constexpr float kHitsToFinish = 20;
/// Both a second.
constexpr float kFillSpeed = 0.1f;
constexpr float kMusicFadeSpeed = 1;

}  // namespace

void AttractionsDance_Score::onWired() { DefaultToDescendants(_text, _jelly); }

void AttractionsDance_Score::AddScore(int val) {
  // The score stays at the cap: 98 + 1 gives 99, and 99 + 1 is still 99.
  _score = std::min(_score + val, kHighestScore);
  SetScore(true);
}

void AttractionsDance_Score::SetScore(bool isanim) {
  _text->text = std::to_string(_score);
  if (isanim) _jelly->Play();
}

void AttractionsDance_General::onWired() {
  DefaultToDescendants(_character, _figuresController, _score, _buttons, _speakers);
}

void AttractionsDance_General::init() {
  _progress->OnProgress_Complete = {this, &AttractionsDance_General::OnProgress_Complete};
  _progress->Init();
  _character->Init();
  _figuresController->Init(_character, _buttons);
  _score->Init();
  for (const auto& button : _buttons) {
    button->OnButton_Click = {this, &AttractionsDance_General::OnButton_Click};
    button->Init();
  }
}

// The dance music begins at volume 0 and becomes audible once a right press calls SetDance(true).
void AttractionsDance_General::onAudioPlay() { AudioController::instance->VolumeFade(AMusic::ADance, 0, 0); }

void AttractionsDance_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v58_Click_on_the_right_shapes_to_dance);
  _progress->Show();
  _figuresController->Play();
  TutorialController::instance->Play(kPlayHint, false);
}

void AttractionsDance_General::SetDance(bool flag) {
  AudioController::instance->VolumeFade(AMusic::ADance, flag ? 1 : 0, kMusicFadeSpeed);
  for (const auto& speaker : _speakers) flag ? speaker->Play() : speaker->Stop();
}

void AttractionsDance_General::OnButton_Click(Ref<AttractionsDance_Button> button) {
  AudioController::instance->Play(ASound::ADance_BtnClick);
  // This is a reference of its own, because a hit makes the controller drop the one it holds. It
  // is null while a collected shape fades, and a press then clicks but changes neither score nor
  // dancing.
  const auto figure = _figuresController->Figure();
  if (!figure) return;

  const bool isRight = figure->SetButton(button->_figureType);
  if (isRight) CountHit();
  SetDance(isRight);
  _character->SetDance(isRight);
}

void AttractionsDance_General::CountHit() {
  TutorialController::instance->Stop(kPlayHint, true);
  _score->AddScore(1);
  _progress->Set(Clamp01(static_cast<float>(_score->Score()) / kHitsToFinish), kFillSpeed);
  // Progress() is the value just asked for, not the visible fill, so the supply of shapes ends at
  // the twentieth hit itself, before the fading shape could call up another.
  if (_progress->Progress() >= 1) _figuresController->Stop();
}
