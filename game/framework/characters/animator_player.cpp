/*
 * Plays queued clips from a single routine, which switches each one on, waits for its computed
 * length and moves on. `Play` clears the previous queue before starting its own. Animator events
 * arrive separately and are passed on to the current queue's callback and to the general one.
 */
#include "game/framework/characters/animator_player.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

REGISTER_COMPONENT(AnimatorPlayer, Component, _animator);

ClipQueue::ClipQueue(const std::vector<std::string>& names) {
  for (const std::string& name : names) clips.push_back({.name = name});
}

void AnimatorPlayer::onWired() { DefaultToDescendants(_animator); }

void AnimatorPlayer::onCreated() { _animator->OnEvent.Subscribe(this, &AnimatorPlayer::OnAnimator_Event); }

void AnimatorPlayer::Play(actionAnimatorPlayer onStart, actionAnimatorPlayer onComplete,
                          actionAnimatorEvent onEvent, ClipQueue clips) {
  Stop();
  for (AnimatorClip& clip : clips.clips) {
    // Drawn once per `Play`, so the entry keeps the same name for its callbacks and for `Clip`.
    if (!clip.namesrandom.empty()) clip.name = Random::Pick(Split(clip.namesrandom, ","));
  }
  _onAnimatorEvent = std::move(onEvent);
  RestartRoutine(_queue, PlayQueue(std::move(clips.clips), std::move(onStart), std::move(onComplete)));
}

void AnimatorPlayer::Stop() {
  _clip.reset();
  _onAnimatorEvent = {};
  _queue.Stop();
}

// The clips are taken by value because the routine uses them across its waits, long after `Play`
// has returned.
Routine AnimatorPlayer::PlayQueue(std::vector<AnimatorClip> clips, actionAnimatorPlayer onStart,
                                  actionAnimatorPlayer onComplete) {
  // A callback may stop or replace this queue, which must then leave the animator alone.
  const RoutineHandle self = _queue;
  onStart(this);
  OnAnimatorPlayer_AnimatorStart(this);
  if (!self.IsRunning()) co_return;

  for (const AnimatorClip& clip : clips) {
    // Set before the delay, so `Clip` already gives the coming entry while the animator still
    // shows the previous one.
    _clip = clip;
    if (clip.delay > 0) co_await Seconds(clip.delay);
    clip.eventstart(clip);
    if (!self.IsRunning()) co_return;

    _animator->SetSpeed(clip.speed);
    _animator->Play(clip.name, clip.offset);
    // A 2 second clip from offset 0.5 at speed 2 leaves 2 * 0.5 / 2 = 0.5 seconds. A looping clip
    // is thus given a single pass.
    const float remaining = _animator->ClipLength(clip.name) * (1 - clip.offset) / clip.speed;
    if (remaining > 0) co_await Seconds(remaining);
    clip.eventcomplete(clip);
    co_await NextFrame();
  }
  onComplete(this);
  OnAnimatorPlayer_AnimatorComplete(this);
}

void AnimatorPlayer::OnAnimator_Event(const ::Clip& clip, const ClipEvent::Argument& argument) {
  // After `Stop` this callback is empty, but the clip plays on and its events still reach the
  // general one.
  _onAnimatorEvent(this, clip, argument);
  OnAnimatorPlayer_AnimatorEvent(this, clip, argument);
}
