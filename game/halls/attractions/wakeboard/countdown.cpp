/*
 * Shows the pictures of the countdown one by one on a single reused counter, and calls back before
 * the last one is hidden. With three pictures they start to appear at 0.5, 2.5 and 4.5 seconds,
 * the callback comes at 5.5 and the last picture begins to hide at 6.5.
 */
#include "game/halls/attractions/wakeboard/countdown.h"

#include <array>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(AttractionsBeach_TimerCounter, Component, _spriteRenderer, _jelly, _objectAnimation);
REGISTER_COMPONENT(AttractionsBeach_Timer, Component, _sprites, _counter);

namespace {

constexpr std::array kBeeps{ASound::ABeach_3, ASound::ABeach_2, ASound::ABeach_1};
constexpr float kSecondsBeforeCounting = 0.5f;
/// The ride starts halfway through the last count.
constexpr float kSecondsACount = 2;

}  // namespace

void AttractionsBeach_TimerCounter::onWired() {
  DefaultToDescendants(_spriteRenderer, _jelly, _objectAnimation);
}

void AttractionsBeach_TimerCounter::Init() { _objectAnimation->Init(); }

void AttractionsBeach_TimerCounter::Show(Sprite sprite, int num) {
  // Kept for OnShow_Complete, which gets no arguments.
  _num = num;
  _spriteRenderer->sprite = std::move(sprite);
  // The counter still stands at "show" from the picture before, so it goes back to the start to
  // pop up again.
  _objectAnimation->Set("init", 1);
  _objectAnimation->Play({this, &AttractionsBeach_TimerCounter::OnShow_Complete}, "show");
}

void AttractionsBeach_TimerCounter::OnShow_Complete() {
  // The beep waits until the picture has popped up. A picture beyond the third has no beep and
  // appears silently.
  if (_num < std::ssize(kBeeps)) AudioController::instance->Play(kBeeps.at(_num));
  _jelly->Play();
}

void AttractionsBeach_TimerCounter::Hide() { _objectAnimation->Play("hide"); }

// Takes the callback by value, so that it lives in the coroutine across the waits.
Routine AttractionsBeach_Timer::CountDown(actionTimer onActionComplete) {
  for (int num = 0; num < std::ssize(_sprites); ++num) {
    co_await Seconds(num == 0 ? kSecondsBeforeCounting : kSecondsACount);
    _counter->Show(_sprites[num], num);
  }
  co_await Seconds(kSecondsACount / 2);
  onActionComplete();
  co_await Seconds(kSecondsACount / 2);
  _counter->Hide();
}
