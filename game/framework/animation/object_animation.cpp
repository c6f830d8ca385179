/*
 * Plays queues of points, each of which runs a tween from 0 to 1 and passes t to its plugins.
 * `PlayQueue` subscribes to the head of `_stack` and starts it; the head's events come back
 * through the `OnOAPoint_` handlers, and its completion removes it and starts the rest.
 * `_completePoint` holds the point last reached, and a play that begins with that point completes
 * it without a tween. The callbacks given to `Play` run before the matching `OnObjectAnimation_`
 * events.
 */
#include "game/framework/animation/object_animation.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/core/text.h"

REGISTER_COMPONENT(ObjectAnimation_Plugin, Component);
REGISTER_COMPONENT(ObjectAnimation_Point, Component, _speed, _delay, _key, _pluginTime, _plugins);
REGISTER_COMPONENT(ObjectAnimation_Path, Component, _points);
REGISTER_COMPONENT(ObjectAnimation, Component, _initPoints, _points, _transform);

Node& ObjectAnimation_Plugin::Subject() const {
  if (const auto animation = GetNode().GetComponentInParent<ObjectAnimation>()) return animation->Subject();
  const auto point = GetNode().GetComponentInParent<ObjectAnimation_Point>();
  // A plugin outside any point starts from its own node instead, and a node without a parent
  // stands for itself.
  Node& pointNode = point ? point->GetNode() : GetNode();
  return pointNode.Parent() ? *pointNode.Parent() : pointNode;
}

float ObjectAnimation_Point::GetTime() {
  if (_plugins.empty()) return 0;
  // With `_speed` = -0.5 the timing plugin returns 0.5 seconds without measuring a way.
  return (_pluginTime ? _pluginTime : _plugins.front())->GetTime(_speed);
}

void ObjectAnimation_Point::Init() {
  for (const auto& plugin : _plugins) plugin->Init();
}

void ObjectAnimation_Point::Calc() {
  for (const auto& plugin : _plugins) plugin->Calc();
}

void ObjectAnimation_Point::SetParams(const ObjectAnimation_Plugin::Params& params) {
  for (const auto& plugin : _plugins) plugin->SetParams(params);
}

void ObjectAnimation_Point::SetManual(float t) {
  for (const auto& plugin : _plugins) {
    // Calculating and applying go plugin by plugin, so a later plugin captures a state that the
    // earlier ones have already changed.
    plugin->Calc();
    plugin->OnOAPPlugin_Update(t);
  }
}

void ObjectAnimation_Point::Play() {
  // The duration is fixed here, before the delay. Plugins that keep the default start handler
  // capture their starting state again in `OnPoint_Start`.
  TweenEngine::ValueTo(GetNode(), 0, 1,
                       {.time = GetTime(),
                        .delay = _delay,
                        .onStart = {this, &ObjectAnimation_Point::OnPoint_Start},
                        .onUpdate = {this, &ObjectAnimation_Point::OnPoint_Update},
                        .onComplete = {this, &ObjectAnimation_Point::OnPoint_Complete}});
}

void ObjectAnimation_Point::Stop() { TweenEngine::Stop(GetNode()); }

void ObjectAnimation_Point::Pause() { TweenEngine::Pause(GetNode()); }

void ObjectAnimation_Point::Resume() { TweenEngine::Resume(GetNode()); }

void ObjectAnimation_Point::OnPoint_Start() {
  // Plugins go first, so that subscribers hear of the start after the plugins have captured it.
  for (const auto& plugin : _plugins) plugin->OnOAPPlugin_Start();
  OnOAPoint_Start(this);
}

void ObjectAnimation_Point::OnPoint_Update(float t) {
  for (const auto& plugin : _plugins) plugin->OnOAPPlugin_Update(t);
  OnOAPoint_Update(this, t);
}

void ObjectAnimation_Point::OnPoint_Complete() {
  for (const auto& plugin : _plugins) plugin->OnOAPPlugin_Complete();
  OnOAPoint_Complete(this);
}

int ObjectAnimation_Path::IndexOf(Ref<ObjectAnimation_Point> point) const {
  const auto found = std::ranges::find(_points, point);
  return found == _points.end() ? -1 : static_cast<int>(found - _points.begin());
}

void ObjectAnimation_Path::SetParams(const ObjectAnimation_Plugin::Params& params) {
  for (const auto& point : _points) point->SetParams(params);
}

void ObjectAnimation::onWired() {
  if (!_points.empty()) return;
  DefaultToDescendants(_points);
  // The search for descendants also finds points below a nested animation. Those belong to the
  // nearest animation above them, so they are dropped here. A list given in the content is taken
  // as it stands.
  std::erase_if(_points, [this](const Ref<ObjectAnimation_Point>& point) {
    return point->GetNode().GetComponentInParent<ObjectAnimation>() != this;
  });
}

// Deactivation ends the point's tween, and nobody should go on waiting for the state to change.
void ObjectAnimation::onDisabled() {
  // While the point's node is still active in the hierarchy, the play is left to go on.
  if (CurPoint() && !CurPoint()->GetNode().IsActiveInHierarchy()) Stop();
}

void ObjectAnimation::Init() {
  // All points record their state before one of them is posed. Init points may be missing from
  // `_points`, so they get a pass of their own, and the second pass skips them.
  for (const auto& point : _initPoints) point->Init();
  for (const auto& point : _points) {
    if (std::ranges::find(_initPoints, point) == _initPoints.end()) point->Init();
  }

  Points remaining = _initPoints;
  if (!remaining.empty()) {
    Set(remaining.front(), 1);
    remaining.erase(remaining.begin());
  }
  // This runs even when nothing remains, which stops an earlier play and clears its callbacks.
  Play(remaining);
}

void ObjectAnimation::Play(actionObjectAnimation onActionStart, actionObjectAnimationUpdate onActionUpdate,
                           actionObjectAnimation onActionComplete, const Sequence& sequence) {
  // The callbacks must be in place before `PlayQueue`, because a head that has been reached
  // already completes inside that call.
  _onActionStart = std::move(onActionStart);
  _onActionUpdate = std::move(onActionUpdate);
  _onActionComplete = std::move(onActionComplete);
  PlayQueue(GetPoints(sequence));
}

void ObjectAnimation::Play(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete,
                           const Sequence& sequence) {
  Play(std::move(onActionStart), nullptr, std::move(onActionComplete), sequence);
}

void ObjectAnimation::Play(actionObjectAnimation onActionComplete, const Sequence& sequence) {
  Play(nullptr, nullptr, std::move(onActionComplete), sequence);
}

void ObjectAnimation::Play(const Sequence& sequence) { Play(nullptr, nullptr, nullptr, sequence); }

void ObjectAnimation::Stop() {
  StopPoint(CurPoint());
  _stack.clear();
  _animationState = ANIMATION_STATE::stop;
}

void ObjectAnimation::Pause() {
  if (!CurPoint()) return;
  _animationState = ANIMATION_STATE::pause;
  CurPoint()->Pause();
}

void ObjectAnimation::Resume() {
  if (!CurPoint() || _animationState != ANIMATION_STATE::pause) return;
  _animationState = ANIMATION_STATE::play;
  CurPoint()->Resume();
}

void ObjectAnimation::Set(Ref<ObjectAnimation_Point> point, float t) {
  // A key that matches no point arrives here as null from `GetPoint` and changes nothing.
  if (!point) return;
  point->SetManual(t);
  _completePoint = point;
}

Ref<ObjectAnimation_Point> ObjectAnimation::GetPoint(std::string_view pointKey) const {
  const Points found = GetPoints(pointKey);
  return found.empty() ? nullptr : found.front();
}

ObjectAnimation::Points ObjectAnimation::GetPoints(const Sequence& sequence) const {
  // Points given directly come first, then the matches key by key. Keys {"open", "close"} over
  // points named close, open, open give open, open, close. A key without a match adds nothing, and
  // duplicates stay.
  Points found = sequence.points;
  for (const std::string& key : sequence.keys) {
    for (const auto& point : _points) {
      if (EqualsIgnoringCase(point->Key(), key)) found.push_back(point);
    }
  }
  return found;
}

// The queue is taken by value because `OnOAPoint_Complete` passes `_stack` itself, which `Stop`
// clears before the queue is stored again.
void ObjectAnimation::PlayQueue(Points queue) {
  Stop();
  if (queue.empty()) return;

  _stack = std::move(queue);
  const auto head = _stack.front();
  head->OnOAPoint_Start.Subscribe(this, &ObjectAnimation::OnOAPoint_Start);
  head->OnOAPoint_Update.Subscribe(this, &ObjectAnimation::OnOAPoint_Update);
  head->OnOAPoint_Complete.Subscribe(this, &ObjectAnimation::OnOAPoint_Complete);
  _animationState = ANIMATION_STATE::play;

  // The exchange forgets the reached point in either case, so nothing counts as reached while the
  // head runs. If the head was that point, it completes at once, with no start or update. In a
  // sequence of A, A the second A therefore finishes as soon as the first does.
  if (head == std::exchange(_completePoint, nullptr)) {
    OnOAPoint_Complete(head);
  } else {
    head->Play();
  }
}

void ObjectAnimation::StopPoint(Ref<ObjectAnimation_Point> point) {
  if (!point) return;
  point->OnOAPoint_Start.Unsubscribe(this);
  point->OnOAPoint_Update.Unsubscribe(this);
  point->OnOAPoint_Complete.Unsubscribe(this);
  point->Stop();
}

void ObjectAnimation::OnOAPoint_Start(Ref<ObjectAnimation_Point> point) {
  _onActionStart(this, point);
  OnObjectAnimation_Start(this, point);
}

void ObjectAnimation::OnOAPoint_Update(Ref<ObjectAnimation_Point> point, float t) {
  _onActionUpdate(this, point, t);
  OnObjectAnimation_Update(this, point, t);
}

void ObjectAnimation::OnOAPoint_Complete(Ref<ObjectAnimation_Point> point) {
  // An earlier subscriber of the point's own event may have stopped or replaced the play.
  if (point != CurPoint()) return;

  // The queue, the subscriptions, the reached point and the state are all brought up to date
  // before the callback runs, so it sees the finished point as `CompletePoint` and may start a new
  // play.
  _stack.erase(_stack.begin());
  StopPoint(point);
  _completePoint = point;
  if (_stack.empty()) _animationState = ANIMATION_STATE::stop;
  _onActionComplete(this, point);

  // By now the queue may be that of a play which the callback has started.
  if (!_stack.empty()) return PlayQueue(_stack);
  // Cleared before the event is raised, so that a play started by one of its handlers keeps its
  // own callbacks.
  _onActionStart = nullptr;
  _onActionUpdate = nullptr;
  _onActionComplete = nullptr;
  OnObjectAnimation_Complete(this, point);
}
