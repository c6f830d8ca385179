#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

/// The base of the repeating offsets: a bob, a rock, a breath, a spin. Stopping or pausing one acts on every
/// tween of the shake's own node.
class Shake_Main : public Component {
 public:
  NAMED_MEMBER_ENUM(SHAKE_STATE, play, stop, pause);
  /// `linear` is no wave: it gives each frame's share of the amplitude, which a rotation adds up.
  NAMED_MEMBER_ENUM(CURVE_TYPE, sin, linear, sin_half);

  using actionShake = Callback<>;

  /// New values for the fields of the same names: `{.time = 3, .amplitude = 0.02f}`.
  struct Params {
    std::optional<float> time = {};
    std::optional<float> timeShift = {};
    std::optional<float> timeScale = {};
    std::optional<CURVE_TYPE> curveType = {};
    std::optional<TweenEngine::LoopType> loopType = {};
    std::optional<bool> usingDamping = {};
    std::optional<float> amplitude = {};
    std::optional<Vec3> koeffValue = {};
    std::optional<Ref<Shake_Main>> onTargetUpdate = {};
  };

  SHAKE_STATE ShakeState() const { return _shakeState; }
  /// 0 to 1 through the cycle.
  float ShakeProgress() const { return _shakeProgress; }

  /// The first call takes the present pose as the one to shake around.
  void Init();
  void Init(const Params& params);
  void SetParams(const Params& params);
  void SetKoeffValue(Vec3 koeffValue) { _koeffValue = koeffValue; }
  /// A further factor for the sine curves.
  void SetAmplitudeKoreff(float value) { _amplitudeKoreff = value; }

  /// Starts, or resumes after `Pause`. A shake that is playing goes on as it is.
  void Play();
  void Play(const Params& params);
  void Pause();
  /// Settles at the nearer end of the cycle: at once for 0, at `speed` cycles a second above 0, and within
  /// |speed| seconds below.
  void Stop(float speed = 0);

  /// Applies a rotation shake's pose again, after something else has turned the node.
  void UpdateManual() { updateManual(_curUpdateValue); }
  /// Drives the shake without its tween; `value` runs from 0 to 1 in each cycle.
  void UpdateManual(float value);

  Event<> OnShake_Start;
  Event<> OnShake_Update;
  /// After a play that does not loop, and when a stopped one has settled.
  Event<> OnShake_Complete;

  Ref<Node> _transform;
  /// Seconds of one cycle.
  float _time = 1;
  /// The wave's phase is this times `_time`, in radians.
  float _timeShift = 0;
  /// How fast the progress follows the cycle. It may change during a play.
  float _timeScale = 1;
  CURVE_TYPE _curveType = CURVE_TYPE::sin;
  TweenEngine::LoopType _loopType = TweenEngine::LoopType::loop;
  /// Rotation only.
  bool _isLocal = true;
  bool _isPlayFromAwake = false;
  /// Let the wave die down over each cycle.
  bool _usingDamping = false;
  float _amplitude = 1;
  /// How much of the wave goes to each axis.
  Vec3 _koeffValue;

 protected:
  explicit Shake_Main(Vec3 koeffValue) : _koeffValue(koeffValue) {}

  void OnUpdate(float value);

 private:
  /// Captures the pose to shake around.
  virtual void Init_Virtual() = 0;
  virtual void apply(Vec3 offset) = 0;
  virtual void updateManual(float /*value*/) {}

  void onWired() override { DefaultToOwn(_transform); }
  void onCreated() override;
  void onEnabled() override;

  void StartCycles();
  bool CyclesWereCutOff() const;
  Callback<float> UpdateHandler();
  void UpdateShakeProgress(float value);
  float GetKoeff(float progress) const;
  void OnPlay_Complete();

  /// Another shake that this one's tweens drive in its place.
  Ref<Shake_Main> _ontargetupdate;
  float _curUpdateValue = 0;
  float _prevUpdateValue = 0;
  float _shiftUpdateValue = 0;
  float _shakeProgress = 0;
  float _amplitudeKoreff = 1;
  SHAKE_STATE _shakeState = SHAKE_STATE::stop;
  bool _isInit = false;
  bool _isSettling = false;
  /// The node's count of deactivations when the cycles' tween was made; none without such a tween.
  std::optional<std::uint32_t> _cyclesStartedAt;
};

/// Bobs a node around its local position; up and down unless told otherwise.
class Shake_Position : public Shake_Main {
 public:
  Shake_Position() : Shake_Main({0, 1, 0}) {}

 private:
  void Init_Virtual() override { _startLocalValue = _transform->LocalPosition(); }
  void apply(Vec3 offset) override { _transform->SetLocalPosition(_startLocalValue + offset); }

  Vec3 _startLocalValue;
};

/// Lets a node breathe; it narrows as it grows taller unless told otherwise.
class Shake_Scale : public Shake_Main {
 public:
  Shake_Scale() : Shake_Main({-1, 1, 0}) {}

 private:
  void Init_Virtual() override { _startLocalValue = _transform->LocalScale(); }
  void apply(Vec3 offset) override { _transform->SetLocalScale(_startLocalValue + offset.XY()); }

  Vec2 _startLocalValue;
};

/// Rocks a node by its amplitude in degrees or, with the `linear` curve, spins it that far in each cycle.
class Shake_Rotation : public Shake_Main {
 public:
  Shake_Rotation() : Shake_Main({0, 0, 1}) {}

 private:
  void Init_Virtual() override;
  void apply(Vec3 offset) override;
  void updateManual(float value) override { OnUpdate(value); }

  float _startLocalValue = 0;
  float _startValue = 0;
};

/// Plays several shakes with settings drawn from ranges, so that they do not move in step.
class Shake_Random : public Component {
 public:
  void Play();
  /// As `Shake_Main::Stop`.
  void Stop(float speed = 0);

 private:
  void onWired() override { DefaultToDescendants(_shakers); }
  void onCreated() override;

  std::vector<Ref<Shake_Main>> _shakers;
  bool _isPlayFromAwake = true;
  Vec2 _timeRange;
  Vec2 _timeShiftRange;
  Vec2 _timeScaleRange{1, 1};
  Vec2 _amplitudeRange;
  bool _amplitudeSignRnd = true;
  Vec2 _koeffXRange;
  Vec2 _koeffYRange;
  Vec2 _koeffZRange;
};
