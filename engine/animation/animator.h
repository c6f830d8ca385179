#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

/// Plays one clip at a time on the nodes below it (docs/content.md). It writes only what the clip moves, and
/// puts that back as it found it once another clip no longer does.
class Animator : public Component {
 public:
  /// Raised when playback passes an event, forwards or backwards. The handler may play another clip.
  Event<const Clip&, const ClipEvent::Argument&> OnEvent;

  std::span<const Clip> Clips() const { return _clips.All(); }
  /// In seconds; 0 if there is no clip of exactly that name.
  float ClipLength(std::string_view name) const;

  /// Switches at once to the clip, `offset` (0 to 1) of the way through; an unknown name changes nothing.
  /// The picture follows over `fadeSeconds`, or over the content's `_fade`. A clip that does not loop
  /// stays on its last frame.
  void Play(std::string_view name, float offset = 0, std::optional<float> fadeSeconds = {});
  /// Null before the first one.
  const Clip* CurrentClip() const { return _clip; }

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  /// A parameter that was never set is 0.
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { _parameters[name] = value; }

 private:
  /// One property of one node that the clip moves, or that is on its way back to rest.
  struct Slot {
    Ref<Node> node;
    ClipTrack::Channel channel;
    ClipTrack::Value rest;
    ClipTrack::Value shown;
    ClipTrack::Value fadingFrom;
    std::vector<const ClipTrack*> tracks;
  };

  void onWired() override;
  void onStarted() override;
  void onEnabled() override;
  void onDisabled() override;

  static void AdvanceAll();
  static const World::StepHook kStepHook;

  void Advance();
  Ref<Node> Target(const ClipTrack& track) const;
  void Bind();
  void Pose();
  void RaiseEvents(double from, double to);

  ClipSet _clips;
  /// Plays by itself unless the game has chosen a clip by then.
  std::string _first;
  float _fade = 0;
  float _speed = 1;
  /// Where the clock of `meanwhile` clips starts, so that a crowd does not blink as one.
  float _phase = 0;
  std::map<std::string, float> _parameters;

  const Clip* _clip = nullptr;
  std::vector<Slot> _slots;
  /// Within the clip, counting on through its loops.
  double _time = 0;
  double _age = 0;
  float _fadeLength = 0;
  float _fadeElapsed = 0;
  std::uint32_t _switches = 0;
};
