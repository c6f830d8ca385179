/*
 * Builds each animated property from the value its node had at rest and the tracks laid over it,
 * and writes the result to the node only when it has changed. Play picks a clip, Bind sorts its
 * tracks into slots and Pose shows it at once. From then on AdvanceAll, hooked to the world's clip
 * phase, takes the enabled animators through Advance, Pose and RaiseEvents. Node hooks and event
 * handlers may call Play in the middle of this, so Pose and RaiseEvents watch the switch counter
 * and stop once it has moved.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Animator, Component, _clips, _first, _fade, _speed, _phase, _parameters);

namespace {

using Channel = ClipTrack::Channel;
using Value = ClipTrack::Value;

WorldLocal<std::vector<Ref<Animator>>> enabledAnimators;

// Relies on the colour channels standing together in the enum, from Red to Alpha.
bool IsColor(Channel channel) { return channel >= Channel::Red && channel <= Channel::Alpha; }

float& Part(Color& color, Channel channel) {
  if (channel == Channel::Red) return color.r;
  if (channel == Channel::Green) return color.g;
  return channel == Channel::Blue ? color.b : color.a;
}

std::string ShownChild(const Node& node) {
  for (const auto& child : node.Children()) {
    if (child->IsActive()) return child->Name();
  }
  // With no active child the rest value is the empty name, for which Write hides every named child
  // again.
  return {};
}

Value Read(const Node& node, Channel channel) {
  switch (channel) {
    case Channel::X:
      return node.LocalPosition().x;
    case Channel::Y:
      return node.LocalPosition().y;
    case Channel::Z:
      return node.LocalPosition().z;
    case Channel::Angle:
      // Taken as a turn from 0, the form that Bind also gives to the angle a fade starts from, so
      // that the two can be blended.
      return DeltaAngle(0, node.LocalAngle());
    case Channel::ScaleX:
      return node.LocalScale().x;
    case Channel::ScaleY:
      return node.LocalScale().y;
    case Channel::Active:
      return node.IsActive();
    case Channel::Sprite:
      return node.GetComponent<SpriteRenderer>()->sprite;
    case Channel::Show:
      return ShownChild(node);
    default:
      // The renderer is used unchecked here and in Write because CheckFit refuses colour and
      // sprite tracks on nodes without one.
      return Part(node.GetComponent<SpriteRenderer>()->color, channel);
  }
}

void Write(Node& node, Channel channel, const Value& value) {
  switch (channel) {
    case Channel::X:
      return node.SetLocalX(std::get<float>(value));
    case Channel::Y:
      return node.SetLocalY(std::get<float>(value));
    case Channel::Z:
      return node.SetLocalZ(std::get<float>(value));
    case Channel::Angle:
      return node.SetLocalAngle(std::get<float>(value));
    case Channel::ScaleX:
      return node.SetLocalScale({std::get<float>(value), node.LocalScale().y});
    case Channel::ScaleY:
      return node.SetLocalScale({node.LocalScale().x, std::get<float>(value)});
    case Channel::Active:
      return node.SetActive(std::get<bool>(value));
    case Channel::Sprite:
      node.GetComponent<SpriteRenderer>()->sprite = std::get<Sprite>(value);
      return;
    case Channel::Show:
      for (const auto& child : node.Children())
        child->SetActive(child->Name() == std::get<std::string>(value));
      return;
    default:
      Part(node.GetComponent<SpriteRenderer>()->color, channel) = std::get<float>(value);
  }
}

void CheckFit(const ClipTrack& track, const Ref<Node>& node) {
  if (!node) track.origin.Fail("the animator has no node \"" + track.target + "\"");
  if ((IsColor(track.channel) || track.channel == Channel::Sprite) && !node->GetComponent<SpriteRenderer>()) {
    track.origin.Fail("\"" + track.target + "\" has no sprite");
  }
  if (track.channel != Channel::Show) return;
  for (const ClipTrack::Key& key : track.keys) {
    const auto& child = std::get<std::string>(key.value);
    // For a name that no child has, Write would hide them all.
    if (!node->Find(child)) track.origin.Fail("\"" + track.target + "\" has no child \"" + child + "\"");
  }
}

}  // namespace

const World::StepHook Animator::kStepHook(World::Phase::Clips, &Animator::AdvanceAll);

float Animator::ClipLength(std::string_view name) const {
  const Clip* clip = _clips.Find(name);
  return clip ? clip->length : 0;
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view name, float offset, std::optional<float> fadeSeconds) {
  const Clip* clip = _clips.Find(name);
  if (!clip) return;
  // There is nothing to fade from until a clip has been seen.
  _fadeLength = _age > 0 ? fadeSeconds.value_or(_fade) : 0;
  _fadeElapsed = 0;
  _clip = clip;
  _time = Clamp01(offset) * clip->length;
  // Tells a Pose or RaiseEvents that is still running further up the stack that its clip is no
  // longer the current one.
  ++_switches;
  Bind();
  Pose();
}

void Animator::onWired() {
  // Goes through every clip, not just the first to play, so that a wrong target shows at wiring
  // and not when a rare clip is played.
  for (const Clip& clip : Clips()) {
    for (const ClipTrack& track : clip.tracks) CheckFit(track, Target(track));
  }
  if (!_first.empty() && !_clips.Find(_first))
    throw ContentError(Describe() + " has no clip \"" + _first + "\"");
}

void Animator::onStarted() {
  if (!_clip) Play(_first);
}

void Animator::onEnabled() { enabledAnimators->emplace_back(this); }

void Animator::onDisabled() { std::erase(*enabledAnimators, this); }

void Animator::AdvanceAll() {
  // Walks a copy, since hooks and handlers may enable or disable animators and so change the list.
  // One that is gone or disabled by its turn is skipped; one enabled meanwhile waits for the next
  // step.
  for (const auto& animator : std::vector(*enabledAnimators)) {
    if (animator && animator->IsActiveAndEnabled()) Guarded(animator.Id(), [&] { animator->Advance(); });
  }
}

void Animator::Advance() {
  if (!_clip) return;
  const double from = _time;
  // A named parameter that was never set counts as 0 and holds the clip still.
  const float pace = _clip->speedParameter.empty() ? 1 : GetFloat(_clip->speedParameter);
  _time += Time::Delta() * _speed * pace;
  // With length 1, a step of 0.1 from 0.95 ends on exactly 1. Later steps then start and end
  // there, so RaiseEvents returns early and the last events are not raised again.
  if (!_clip->loops) _time = std::clamp<double>(_time, 0, _clip->length);
  _age += Time::Delta();
  _fadeElapsed += Time::Delta();
  Pose();
  RaiseEvents(from, _time);
}

Ref<Node> Animator::Target(const ClipTrack& track) const {
  // "body/arm" is followed as a path from this node, while "arm" alone is searched for by name.
  const bool isPath = track.target == "." || track.target.find('/') != std::string::npos;
  return isPath ? GetNode().Find(track.target) : GetNode().FindByName(track.target);
}

void Animator::Bind() {
  for (Slot& slot : _slots) {
    slot.tracks.clear();
    // Starting from what is shown, not from the old clip's pose, lets a switch in the middle of a
    // fade go on without a jump.
    slot.fadingFrom = slot.shown;
    // A finished spin must not unwind.
    if (slot.channel == Channel::Angle) slot.fadingFrom = DeltaAngle(0, std::get<float>(slot.shown));
  }
  for (const ClipTrack& track : _clip->tracks) {
    const Ref<Node> node = Target(track);
    if (!node) continue;
    auto slot = std::ranges::find_if(
        _slots, [&](const Slot& s) { return s.node == node && s.channel == track.channel; });
    if (slot == _slots.end()) {
      // Only a new slot reads the node. For a property already in a slot this would mistake an
      // animated value for the one at rest.
      const Value rest = Read(*node, track.channel);
      slot = _slots.insert(slot, {node, track.channel, rest, rest, rest, {}});
    }
    const auto firstRelative = std::ranges::find_if(slot->tracks, &ClipTrack::isRelative);
    // Absolute tracks go before the first relative one, so that none of them wipes out an
    // addition: set, add, set is applied as set, set, add.
    slot->tracks.insert(track.isRelative ? slot->tracks.end() : firstRelative, &track);
  }
}

void Animator::Pose() {
  const bool isFading = _fadeElapsed < _fadeLength;
  const float weight =
      isFading ? EaseFunction::GetValue(EaseType::easeInOutSine, 0, 1, _fadeElapsed / _fadeLength) : 1;
  const std::uint32_t switches = _switches;
  for (Slot& slot : _slots) {
    // A slot that the clip no longer moves has no tracks and heads for rest: with rest 0 and a
    // fade from 4, it shows 2 at weight 0.5.
    Value value = slot.rest;
    for (const ClipTrack* track : slot.tracks) track->Apply(track->runsFreely ? _age + _phase : _time, value);
    // Depth does not fade: it would pass through orders that neither clip has.
    if (auto* number = std::get_if<float>(&value); number && slot.channel != Channel::Z) {
      *number = Lerp(std::get<float>(slot.fadingFrom), *number, weight);
    }
    if (!slot.node || value == slot.shown) continue;
    // Noted before the write, because a Play from within a node's hooks makes Bind fade from this
    // value.
    slot.shown = value;
    Write(*slot.node, slot.channel, value);
    // Activating a node runs its hooks, which may have switched the clip.
    if (switches != _switches) return;
  }
  // By now the slots without tracks have been written back to rest and can go.
  if (!isFading) std::erase_if(_slots, [](const Slot& slot) { return slot.tracks.empty(); });
}

void Animator::RaiseEvents(double from, double to) {
  if (from == to || _clip->events.empty()) return;
  const Clip& clip = *_clip;
  const auto lapAt = [&](double time) {
    return clip.loops ? static_cast<int>(std::floor(time / clip.length)) : 0;
  };
  const bool hasEnded = !clip.loops && to == (to > from ? clip.length : 0);

  // The moment that a frame starts on belongs to it, and the one that it ends on to the next, if there is
  // one.
  std::vector<const ClipEvent*> passed;
  const auto [earlier, later] = std::minmax(from, to);
  // A loop starts one lap early for events that lie right at its end. With length 2 and an event
  // at 2, a step from 2 to 2.5 begins in lap 1, but the event due at its start belongs to lap 0.
  for (int lap = lapAt(earlier) - (clip.loops ? 1 : 0); lap <= lapAt(later); ++lap) {
    for (const ClipEvent& event : clip.events) {
      const double time = static_cast<double>(clip.length) * lap + event.time;
      if (time >= earlier && time <= later && (time != to || hasEnded)) passed.push_back(&event);
    }
  }
  if (to < from) std::ranges::reverse(passed);

  const std::uint32_t switches = _switches;
  for (const ClipEvent* event : passed) {
    if (switches == _switches) OnEvent(clip, event->argument);
  }
}
