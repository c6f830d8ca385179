/*
 * Runs all tweens from one list, stepped in the world's tween phase. The public functions only add
 * an entry with a way to measure its span, or set flags on a node's entries. Each step, Advance
 * moves the clock, calls Start once the delay is over, then has Show write the value to the node
 * or callback. Callbacks may add, stop or pause tweens at any point, so the state is checked again
 * after them, and entries that are over are erased only at the end of the step.
 */
#include "engine/animation/tween.h"

#include <utility>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace TweenEngine {
namespace {

enum class Property { Value, Position, Angle, Scale };

/// The ends of a tween. Those of one number use x alone.
struct Span {
  Vec3 from;
  Vec3 to;
};

Vec3 Number(float value) { return {value, 0, 0}; }

/// A tween on its way.
struct Running {
  // Comparing counts also catches a node that was deactivated and activated again between two
  // steps.
  bool IsOver() const { return stopped || !node || node->Deactivations() != deactivations; }

  void Advance();
  void Start();
  void Show(float progress) const;

  Ref<Node> node;
  Property property;
  Tween tween;
  /// Looks at the node when the delay is over.
  std::function<Span()> measure;
  // Add fills the four members above by position, and this one reads the node, so the order of
  // declaration matters.
  std::uint32_t deactivations = node->Deactivations();
  std::int64_t madeInFrame = Time::Frame();
  Span span;
  /// Seconds into the cycle, the delay included.
  double clock = 0;
  bool started = false;
  bool backwards = false;
  bool paused = false;
  bool stopped = false;
};

// Tweens are freed only after the walk, never from under a callback.
std::vector<std::unique_ptr<Running>> tweens;

const World::StepHook kStep(World::Phase::Tweens, [] {
  // A callback may add a tween and reallocate the list, hence the index instead of an iterator.
  // The Running itself stays put behind its pointer. A new tween is reached in the same walk, but
  // Advance skips it in the frame it was made.
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    Running& running = *tweens[i];
    if (!Guarded(running.node.Id(), [&] { running.Advance(); })) running.stopped = true;
  }
  std::erase_if(tweens, [](const auto& running) { return running->IsOver(); });
});

const World::ResetHook kReset([] { tweens.clear(); });

template <class Visit>
void ForEachOf(const Node& node, const Visit& visit) {
  for (const auto& running : tweens) {
    if (running->node.Id() == node.Id() && !running->IsOver()) visit(*running);
  }
}

Vec3 PositionOf(const Node& node, bool isLocal) { return isLocal ? node.LocalPosition() : node.Position(); }
float AngleOf(const Node& node, bool isLocal) { return isLocal ? node.LocalAngle() : node.Angle(); }
void Place(Node& node, Vec3 position, bool isLocal) {
  isLocal ? node.SetLocalPosition(position) : node.SetPosition(position);
}

Vec3 Completed(Axes axes, Vec3 rest) {
  return {axes.x.value_or(rest.x), axes.y.value_or(rest.y), axes.z.value_or(rest.z)};
}

void Running::Advance() {
  if (IsOver() || paused || madeInFrame == Time::Frame() || !node->IsActiveInHierarchy()) return;
  clock += tween.ignoreTimeScale ? Time::kStep : Time::Delta();
  if (clock < tween.delay - Time::kTolerance) return;

  if (!started) {
    Start();
    // The start callback may have stopped or paused this tween. After a pause it resumes without a
    // second start.
    if (IsOver() || paused) return;
  }
  // The tolerance lets the clock be slightly short of the delay, which would make this negative.
  const double elapsed = std::max(clock - tween.delay, 0.0);
  // A time of 0, as when a speed has no distance to cover, is at its end at once, so the division
  // below is not reached.
  const bool atEnd = elapsed >= tween.time - Time::kTolerance;
  Show(atEnd ? 1 : static_cast<float>(elapsed / tween.time));
  if (!atEnd || IsOver()) return;

  // Set before the callback, so that a tween without a loop already counts as over inside it. A
  // repeat waits for the delay again but keeps its span, since started stays true.
  clock = 0;
  stopped = tween.loop == LoopType::none;
  backwards = tween.loop == LoopType::pingPong && !backwards;
  tween.onComplete();
}

void Running::Start() {
  if (property != Property::Value) {
    // This tween has not started yet, so it does not stop itself, and others still in their delay
    // are spared too. Only tweens that are not over are visited, so the assignment cannot revive
    // one.
    ForEachOf(*node, [this](Running& other) { other.stopped = other.started && other.property == property; });
  }
  started = true;
  span = measure();
  // A distance of 6 at a speed of 3 lasts 2 seconds. Later cycles keep this time.
  if (tween.speed > 0) tween.time = (span.to - span.from).Length() / tween.speed;
  tween.onStart();
}

void Running::Show(float progress) const {
  const float along = backwards ? 1 - progress : progress;
  // The last update of a cycle bypasses the easing, so it lands exactly on 1, or on 0 when running
  // backwards.
  const float fraction = progress == 1 ? along : EaseFunction::GetValue(tween.ease, 0, 1, along);
  const Vec3 value = fraction == 1 ? span.to : span.from + (span.to - span.from) * fraction;
  switch (property) {
    case Property::Value:
      return tween.onUpdate(value.x);
    case Property::Position:
      Place(*node, value, tween.isLocal);
      break;
    case Property::Angle:
      tween.isLocal ? node->SetLocalAngle(value.x) : node->SetAngle(value.x);
      break;
    case Property::Scale:
      node->SetLocalScale(value.XY());
      break;
  }
  tween.onUpdate(fraction);
}

void Add(Node& node, Property property, Tween tween, std::function<Span()> measure) {
  tweens.push_back(std::make_unique<Running>(&node, property, std::move(tween), std::move(measure)));
}

}  // namespace

void ValueTo(Node& node, float from, float to, Tween tween) {
  Add(node, Property::Value, std::move(tween), [=] { return Span{Number(from), Number(to)}; });
}

void MoveTo(Node& node, Axes target, Tween tween) {
  // The node is held by reference, which is sound because Start calls this only after Advance has
  // found the node still there.
  const auto measure = [&node, target, isLocal = tween.isLocal] {
    const Vec3 from = PositionOf(node, isLocal);
    return Span{from, Completed(target, from)};
  };
  Add(node, Property::Position, std::move(tween), measure);
}

void MoveFrom(Node& node, Axes start, Tween tween) {
  // Read before the jump, since afterwards the node no longer knows where it was.
  const Vec3 home = PositionOf(node, tween.isLocal);
  Place(node, Completed(start, home), tween.isLocal);
  MoveTo(node, Axes::Of(home), std::move(tween));
}

void RotateTo(Node& node, float degrees, Tween tween) {
  const auto measure = [&node, degrees, isLocal = tween.isLocal] {
    // The start is shifted, not the end: from 350 to 10 degrees, a difference of 20 gives a span
    // from -10 to 10.
    return Span{Number(degrees - DeltaAngle(AngleOf(node, isLocal), degrees)), Number(degrees)};
  };
  Add(node, Property::Angle, std::move(tween), measure);
}

void RotateBy(Node& node, float degrees, Tween tween) {
  const auto measure = [&node, degrees, isLocal = tween.isLocal] {
    return Span{Number(AngleOf(node, isLocal)), Number(AngleOf(node, isLocal) + degrees)};
  };
  Add(node, Property::Angle, std::move(tween), measure);
}

void ScaleTo(Node& node, Vec2 localScale, Tween tween) {
  Add(node, Property::Scale, std::move(tween),
      [&node, localScale] { return Span{{node.LocalScale(), 0}, {localScale, 0}}; });
}

void Stop(const Node& node) {
  ForEachOf(node, [](Running& running) { running.stopped = true; });
}

void Pause(const Node& node) {
  ForEachOf(node, [](Running& running) { running.paused = true; });
}

void Resume(const Node& node) {
  ForEachOf(node, [](Running& running) { running.paused = false; });
}

// Tweens that are paused or still in their delay count too.
int Count(const Node& node) {
  int count = 0;
  ForEachOf(node, [&](const Running&) { ++count; });
  return count;
}

}  // namespace TweenEngine
