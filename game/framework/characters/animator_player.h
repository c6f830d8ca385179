#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"

/// One entry of an `AnimatorPlayer`'s queue: `{.namesrandom = "idle_1,idle_2", .offset = 0.5f}`.
struct AnimatorClip {
  std::string name;
  /// Names separated by commas; one of them becomes `name` when the queue is played.
  std::string namesrandom;
  float speed = 1;
  /// Where it starts, from 0 to 1.
  float offset = 0;
  /// Seconds before it is switched on.
  float delay = 0;
  /// It has been switched on.
  Callback<const AnimatorClip&> eventstart;
  /// It has run out.
  Callback<const AnimatorClip&> eventcomplete;
};

/// Clips to play in a row, however the caller has them: `"idle"`, `{"happy", "idle"}`,
/// `{{.name = "walk", .speed = 2}}` or a list from the content.
struct ClipQueue {
  ClipQueue() = default;
  ClipQueue(const char* name) : ClipQueue({std::string(name)}) {}
  ClipQueue(const std::string& name) : ClipQueue({name}) {}
  ClipQueue(std::initializer_list<std::string> names) : ClipQueue(std::vector<std::string>(names)) {}
  ClipQueue(const std::vector<std::string>& names);
  ClipQueue(AnimatorClip clip) : clips{std::move(clip)} {}
  ClipQueue(std::initializer_list<AnimatorClip> queued) : clips(queued) {}
  ClipQueue(std::vector<AnimatorClip> queued) : clips(std::move(queued)) {}

  std::vector<AnimatorClip> clips;
};

/// Plays a queue of an `Animator`'s clips one after another, and reports its start, its end and the clips'
/// events. Each `Play` replaces the queue before it, which then reports nothing more.
class AnimatorPlayer : public Component {
 public:
  using actionAnimatorPlayer = Callback<Ref<AnimatorPlayer>>;
  /// The clip is the one that the animator is playing.
  using actionAnimatorEvent = Callback<Ref<AnimatorPlayer>, const ::Clip&, const ClipEvent::Argument&>;

  // For every queue, after the callbacks of its own `Play`.
  actionAnimatorPlayer OnAnimatorPlayer_AnimatorStart;
  actionAnimatorPlayer OnAnimatorPlayer_AnimatorComplete;
  actionAnimatorEvent OnAnimatorPlayer_AnimatorEvent;

  void Play(ClipQueue clips) { Play({}, {}, {}, std::move(clips)); }
  /// `onComplete` comes one frame after the last clip has run out. That clip stays on, looping if it loops.
  void Play(actionAnimatorPlayer onComplete, ClipQueue clips) {
    Play({}, std::move(onComplete), {}, std::move(clips));
  }
  void Play(actionAnimatorPlayer onComplete, actionAnimatorEvent onEvent, ClipQueue clips) {
    Play({}, std::move(onComplete), std::move(onEvent), std::move(clips));
  }
  void Play(actionAnimatorPlayer onStart, actionAnimatorPlayer onComplete, actionAnimatorEvent onEvent,
            ClipQueue clips);
  /// Drops the queue and its callbacks. The clip that is on plays on.
  void Stop();

  /// The entry that is playing or was played last; null after `Stop`.
  const AnimatorClip* Clip() const { return _clip ? &*_clip : nullptr; }
  /// Its name, or empty.
  std::string ClipName() const { return _clip ? _clip->name : ""; }

  Ref<Animator> _animator;

 private:
  void onWired() override;
  void onCreated() override;
  Routine PlayQueue(std::vector<AnimatorClip> clips, actionAnimatorPlayer onStart,
                    actionAnimatorPlayer onComplete);
  void OnAnimator_Event(const ::Clip& clip, const ClipEvent::Argument& argument);

  std::optional<AnimatorClip> _clip;
  actionAnimatorEvent _onAnimatorEvent;
  RoutineHandle _queue;
};
