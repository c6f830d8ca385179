/*
 * Pours a layered drink, one button press per layer, and passes the finished colours to the café.
 * A touch locks the buttons and starts the "on" animation; its end starts the jet and a tween of
 * the glass's level; the tween's end starts the "off" animation, whose end either restarts the
 * help or finishes the drink. The button callbacks carry this chain, and `_buttonTouch` keeps the
 * pressed button for the later steps. The glass's level decides which layer is coloured and
 * whether the drink is done.
 */
#include "game/halls/cafe/cocktail/automat.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/image_animation.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/framework/touch/touch_object.h"
#include "game/halls/cafe/foods_controller.h"

REGISTER_COMPONENT(KafeCoctail_AutomatButton, Component, _color, _touchObject, _objectAnimation, _jelly);
REGISTER_COMPONENT(KafeCoctail_AutomatJet, Component, _imageAnimation, _shake);
REGISTER_COMPONENT(KafeCoctail_CupComplete, Component, _objectAnimation, _particleSystem, _shakeR, _shakeP);
REGISTER_COMPONENT(KafeCoctail_Cup, Component, _liquidsController, _complete);
REGISTER_COMPONENT(KafeCoctail_Automat, Component, _cup, _jet, _buttons);

namespace {

// Must match the key that KafeCoctail_General::onSceneStart plays, or the first press would not
// stop that hint.
constexpr std::string_view kPlayHint = "KafeCoctail_Play";
/// Seconds that one layer takes to pour.
constexpr float kPourSeconds = 2;
/// Seconds between two wobbles of the help.
constexpr float kHelpGapSeconds = 4;
/// Seconds after the level's creation before the help's first wait.
constexpr float kFirstHelpDelay = 3;
/// The praise waits for the glass's first hop.
constexpr float kPraiseDelay = 1;

}  // namespace

void KafeCoctail_AutomatButton::Init() {
  _objectAnimation->Init();
  _touchObject->Init();
}

void KafeCoctail_AutomatButton::SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

void KafeCoctail_AutomatButton::SetTurnOn() {
  _objectAnimation->Play(
      {this, [](auto, auto) { AudioController::instance->Play(ASound::KCoctail_BtnPressin); }},
      {this, [this](auto, auto) { OnButton_OnComplete(this); }}, "on");
}

void KafeCoctail_AutomatButton::SetTurnOff() {
  _objectAnimation->Play({this,
                          [this](auto, auto) {
                            AudioController::instance->Play(ASound::KCoctail_BtnPressout);
                            OnButton_OffStart(this);
                          }},
                         {this, [this](auto, auto) { OnButton_OffComplete(this); }}, "off");
}

void KafeCoctail_AutomatButton::OnTouch_Down(Ref<TouchObject>, const Touches&) { OnButton_TouchDown(this); }

void KafeCoctail_AutomatJet::Init() {
  _imageAnimation->GetComponent<SpriteRenderer>()->SetEnabled(false);
  _shake->Init();
}

void KafeCoctail_AutomatJet::Play(Color color) {
  _shake->Play();
  const auto stream = _imageAnimation->GetComponent<SpriteRenderer>();
  stream->color = color;
  stream->SetEnabled(true);
  _imageAnimation->Play();
}

void KafeCoctail_AutomatJet::Stop() {
  _shake->Stop();
  _imageAnimation->GetComponent<SpriteRenderer>()->SetEnabled(false);
  _imageAnimation->Stop();
}

void KafeCoctail_CupComplete::Init() { _objectAnimation->Init(); }

void KafeCoctail_CupComplete::Play() {
  _objectAnimation->Play({this,
                          [this](auto, auto) {
                            _particleSystem->Play();
                            _shakeP->Play();
                          }},
                         {"show0", "show1"});
  // Starts at once, while the particles and `_shakeP` wait for the animation's callback.
  _shakeR->Play();
}

void KafeCoctail_Cup::Init() {
  _liquidsController->Init();
  _complete->Init();
}

void KafeCoctail_Cup::Complete() {
  AudioController::instance->Play(AVoice::v5_Well_done, {.Delay = kPraiseDelay});
  AudioController::instance->Play(ASound::Common_LevelComplete);
  _complete->Play();
}

void KafeCoctail_Automat::Init() {
  _cup->Init();
  _jet->Init();
  for (const auto& button : _buttons) {
    // The callbacks are set before the button becomes touchable, so a press finds the whole chain
    // in place.
    button->OnButton_OffStart = {this, &KafeCoctail_Automat::OnButton_OffStart};
    button->OnButton_OffComplete = {this, &KafeCoctail_Automat::OnButton_OffComplete};
    button->OnButton_OnComplete = {this, &KafeCoctail_Automat::OnButton_OnComplete};
    button->OnButton_TouchDown = {this, &KafeCoctail_Automat::OnButton_TouchDown};
    button->Init();
    button->SetTouchable(true);
  }
  // Without a press, the first wobble comes 3 + 4 = 7 seconds from here.
  HelpStart(kFirstHelpDelay);
}

void KafeCoctail_Automat::OnSceneStart() {
  for (const auto& button : _buttons) button->_jelly->Play();
}

void KafeCoctail_Automat::HelpStart(float delay) { _helps.push_back(StartRoutine(OnHelp_Delay(delay))); }

void KafeCoctail_Automat::HelpStop() {
  // Stops the whole list, not just the latest: buttons are touchable again from the start of a
  // release, so a press can come before that release ends and starts a help of its own.
  for (auto& help : _helps) help.Stop();
  _helps.clear();
}

Routine KafeCoctail_Automat::OnHelp_Delay(float delay) {
  co_await Seconds(delay);
  co_await Seconds(kHelpGapSeconds);
  for (;;) {
    const auto& jelly = Random::Pick(_buttons)->_jelly;
    // Drops the jelly's own start delay, which OnSceneStart leaves in force, so that the picked
    // button wobbles at once.
    jelly->_delay = 0;
    jelly->Play();
    co_await Seconds(kHelpGapSeconds);
  }
}

void KafeCoctail_Automat::SetButtonsTouchable(bool flag) {
  for (const auto& button : _buttons) button->SetTouchable(flag);
}

void KafeCoctail_Automat::OnButton_TouchDown(Ref<KafeCoctail_AutomatButton> button) {
  TutorialController::instance->Stop(kPlayHint, true);
  _buttonTouch = button;
  button->SetTurnOn();
  // The layer is chosen from the level at rest, so this must come before the pour moves it: with
  // four layers and a level of 0.5, layer 2 gets the colour.
  _cup->SetColor(button->_color);
  HelpStop();
  // One pour at a time: a second press would note another colour and replace `_buttonTouch` while
  // this layer is still filling.
  SetButtonsTouchable(false);
}

void KafeCoctail_Automat::OnButton_OnComplete(Ref<KafeCoctail_AutomatButton> /*button*/) {
  _jet->Play(_buttonTouch->_color);
  const float level = _cup->T();
  // Raises the level by one layer's share: with four layers, the second pour runs from 0.25 to
  // 0.5. OnPour_Update passes the values to the glass.
  TweenEngine::ValueTo(GetNode(), level, level + 1.0f / static_cast<float>(_cup->LiquidsCount()),
                       {.time = kPourSeconds,
                        .ease = EaseType::easeOutSine,
                        .onStart = {this, &KafeCoctail_Automat::OnPour_Start},
                        .onUpdate = {this, &KafeCoctail_Automat::OnPour_Update},
                        .onComplete = {this, &KafeCoctail_Automat::OnPour_Complete}});
}

void KafeCoctail_Automat::OnPour_Start() {
  // Looped, so it sounds until OnPour_Complete stops it.
  AudioController::instance->Play(ASound::KCoctail_Pour, {.IsLoop = true});
}

void KafeCoctail_Automat::OnPour_Complete() {
  AudioController::instance->Stop(ASound::KCoctail_Pour);
  _jet->Stop();
  _buttonTouch->SetTurnOff();
}

void KafeCoctail_Automat::OnButton_OffStart(Ref<KafeCoctail_AutomatButton> /*button*/) {
  // A full glass keeps the buttons locked, since another SetColor would ask for a layer past the
  // last one and `at` would throw.
  if (_cup->T() != 1) SetButtonsTouchable(true);
}

void KafeCoctail_Automat::OnButton_OffComplete(Ref<KafeCoctail_AutomatButton> /*button*/) {
  if (_cup->T() != 1) return HelpStart(0);
  KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Coctail>(_cup->Colors()));
  _cup->Complete();
  OnAutomat_Complete();
}
