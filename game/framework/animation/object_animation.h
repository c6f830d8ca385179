#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

/// Drives one property for an `ObjectAnimation_Point`, from where it stood at the point's start to its
/// target.
class ObjectAnimation_Plugin : public Component {
 public:
  /// What code may bind before a play. A member that is left out changes nothing.
  struct Params {
    /// The node that a follower moves.
    std::optional<Ref<Node>> transform = {};
    /// The node that it follows.
    std::optional<Ref<Node>> point = {};
  };

  Vec3 From() const { return _from; }
  Vec3 To() const { return _to; }

  void Init() { init(); }
  void Calc() { calc(); }
  void SetParams(const Params& params) { setParams(params); }
  /// Seconds: |speed| itself unless it is above 0, else the way's length over it.
  float GetTime(float speed) { return speed <= 0 ? -speed : getTime(speed); }
  void OnOAPPlugin_Start() { onOAPPlugin_Start(); }
  void OnOAPPlugin_Update(float t) { onOAPPlugin_Update(t); }
  void OnOAPPlugin_Complete() { onOAPPlugin_Complete(); }

 protected:
  /// What a plugin animates when the content names nothing: the node of the animation above it, or, for a
  /// point that belongs to none, the point's parent.
  Node& Subject() const;

  virtual void onOAPPlugin_Complete() {}
  virtual void onOAPPlugin_Update(float /*t*/) {}
  virtual void onOAPPlugin_Start() { calc(); }
  /// Captures the present state as the start, and works out the target.
  virtual void calc() {}
  virtual void setParams(const Params& /*params*/) {}
  virtual float getTime(float /*speed*/) { return 0; }
  /// Records the initial state.
  virtual void init() {}

  Vec3 _from;
  Vec3 _to;
};

/// One named pose. It runs t from 0 to 1 in a tween on its own node and hands that to its plugins.
class ObjectAnimation_Point : public Component {
 public:
  using actionOAPoint = Callback<Ref<ObjectAnimation_Point>>;
  using actionOAPointUpdate = Callback<Ref<ObjectAnimation_Point>, float>;

  const std::string& Key() const { return _key.empty() ? GetNode().Name() : _key; }
  /// Seconds, measured from the present state.
  float GetTime();

  void Init();
  void Calc();
  void SetParams(const ObjectAnimation_Plugin::Params& params);
  /// Takes the pose for t at once, starting from the present state.
  void SetManual(float t);

  void Play();
  void Stop();
  void Pause();
  void Resume();

  /// The first `T` on a node of one of the plugins.
  template <class T>
  Ref<T> GetPlugin() const {
    for (const auto& plugin : _plugins) {
      if (auto found = plugin->template GetComponent<T>()) return found;
    }
    return {};
  }

  Event<Ref<ObjectAnimation_Point>> OnOAPoint_Start;
  Event<Ref<ObjectAnimation_Point>, float> OnOAPoint_Update;
  Event<Ref<ObjectAnimation_Point>> OnOAPoint_Complete;

  /// Above 0: units a second, as the timing plugin measures them. Otherwise minus the seconds that it lasts.
  float _speed = 0;
  /// Seconds between `Play` and the start.
  float _delay = 0;

 private:
  void onWired() override { DefaultToDescendants(_plugins); }
  void OnPoint_Start();
  void OnPoint_Update(float t);
  void OnPoint_Complete();

  std::string _key;
  /// The timing plugin, if that is not the first.
  Ref<ObjectAnimation_Plugin> _pluginTime;
  std::vector<Ref<ObjectAnimation_Plugin>> _plugins;
};

/// Points that are played as one sequence: the stations of a walk.
class ObjectAnimation_Path : public Component {
 public:
  const std::vector<Ref<ObjectAnimation_Point>>& Points() const { return _points; }
  int PointsCount() const { return static_cast<int>(_points.size()); }
  /// -1 for a point that is not on the path.
  int IndexOf(Ref<ObjectAnimation_Point> point) const;
  void SetParams(const ObjectAnimation_Plugin::Params& params);

 private:
  void onWired() override { DefaultToDescendants(_points); }

  std::vector<Ref<ObjectAnimation_Point>> _points;
};

/// Plays the poses of one object ("show", "hide") one after another, and remembers the one last reached.
class ObjectAnimation : public Component {
 public:
  NAMED_MEMBER_ENUM(ANIMATION_STATE, stop, play, pause);

  using Points = std::vector<Ref<ObjectAnimation_Point>>;
  using actionObjectAnimation = Callback<Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>>;
  using actionObjectAnimationUpdate = Callback<Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>, float>;

  /// What to play: `"show"`, `{"open", "close"}`, a point, a list of points or a path.
  struct Sequence {
    Sequence(const char* key) : keys{key} {}
    Sequence(std::string_view key) : keys{std::string(key)} {}
    Sequence(std::string key) : keys{std::move(key)} {}
    Sequence(std::initializer_list<std::string> keys) : keys(keys) {}
    Sequence(std::vector<std::string> keys) : keys(std::move(keys)) {}
    Sequence(Ref<ObjectAnimation_Point> point) : points{point} {}
    Sequence(Points points) : points(std::move(points)) {}
    Sequence(Ref<ObjectAnimation_Path> path) : points(path->Points()) {}

    std::vector<std::string> keys;
    Points points;
  };

  /// Lets the plugins record the initial state, poses the object at the first init point and plays the
  /// others.
  void Init();

  /// Replaces the current play. The callbacks run for every point of the sequence. A point that has been
  /// reached already completes inside this call; a sequence without points calls nothing back.
  void Play(actionObjectAnimation onActionStart, actionObjectAnimationUpdate onActionUpdate,
            actionObjectAnimation onActionComplete, const Sequence& sequence);
  void Play(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete,
            const Sequence& sequence);
  void Play(actionObjectAnimation onActionComplete, const Sequence& sequence);
  void Play(const Sequence& sequence);
  /// Leaves the object where it is, and calls nothing back.
  void Stop();
  void Pause();
  void Resume();

  /// Poses the object at once and counts the point as reached. A running play goes on.
  void Set(std::string_view pointKey, float t) { Set(GetPoint(pointKey), t); }
  void Set(Ref<ObjectAnimation_Point> point, float t);
  /// Forgets the point last reached, so that playing it again animates it.
  void Reset() { _completePoint = nullptr; }

  /// Keys ignore case.
  Ref<ObjectAnimation_Point> GetPoint(std::string_view pointKey) const;
  ANIMATION_STATE AnimationState() const { return _animationState; }
  Ref<ObjectAnimation_Point> CurPoint() const { return _stack.empty() ? nullptr : _stack.front(); }
  Ref<ObjectAnimation_Point> CompletePoint() const { return _completePoint; }
  /// Empty while a point is running.
  std::string CompleteKey() const { return _completePoint ? _completePoint->Key() : std::string(); }
  /// The node that its plugins animate unless they name another.
  Node& Subject() const { return _transform ? *_transform : GetNode(); }

  Event<Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>> OnObjectAnimation_Start;
  Event<Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>, float> OnObjectAnimation_Update;
  /// Once, after the last point of a play.
  Event<Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>> OnObjectAnimation_Complete;

 private:
  void onWired() override;
  void onDisabled() override;

  Points GetPoints(const Sequence& sequence) const;
  void PlayQueue(Points queue);
  void StopPoint(Ref<ObjectAnimation_Point> point);
  void OnOAPoint_Start(Ref<ObjectAnimation_Point> point);
  void OnOAPoint_Update(Ref<ObjectAnimation_Point> point, float t);
  void OnOAPoint_Complete(Ref<ObjectAnimation_Point> point);

  Ref<Node> _transform;
  Points _points;
  Points _initPoints;
  /// What is left of the current play; the first is running.
  Points _stack;
  Ref<ObjectAnimation_Point> _completePoint;
  actionObjectAnimation _onActionStart;
  actionObjectAnimationUpdate _onActionUpdate;
  actionObjectAnimation _onActionComplete;
  ANIMATION_STATE _animationState = ANIMATION_STATE::stop;
};
