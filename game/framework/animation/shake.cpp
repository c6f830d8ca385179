/*
 * Runs a tween from 0 to 1 on the shake's node and turns each value into an offset that the
 * derived class lays on the node. `Play` captures the pose once through `Init`, then `StartCycles`
 * makes the tween, whose updates go through `OnUpdate` to the progress, the wave and `apply`.
 * `_shakeState` says what was asked for, while `_cyclesStartedAt` tells whether the cycles' tween
 * still exists, and resuming needs both. `Shake_Random` only hands drawn settings to a group of
 * such shakes.
 */
#include "game/framework/animation/shake.h"

#include "engine/content/registry.h"
#include "game/framework/helper.h"

REGISTER_COMPONENT(Shake_Main, Component, _transform, _time, _timeShift, _timeScale, _curveType, _loopType,
                   _isLocal, _isPlayFromAwake, _usingDamping, _amplitude, _koeffValue, _ontargetupdate);
REGISTER_COMPONENT(Shake_Position, Shake_Main);
REGISTER_COMPONENT(Shake_Scale, Shake_Main);
REGISTER_COMPONENT(Shake_Rotation, Shake_Main);
REGISTER_COMPONENT(Shake_Random, Component, _shakers, _isPlayFromAwake, _timeRange, _timeShiftRange,
                   _timeScaleRange, _amplitudeRange, _amplitudeSignRnd, _koeffXRange, _koeffYRange,
                   _koeffZRange);

void Shake_Main::Init() {
  // The flag is raised once, so the centre of the shake stays the pose of the first call, even if
  // the node has been moved since and `Play` is called again.
  if (!std::exchange(_isInit, true)) Init_Virtual();
}

void Shake_Main::Init(const Params& params) {
  SetParams(params);
  Init();
}

// An unset option keeps the field's present value, and a set one stays for later plays too. During
// a play, amplitude and curve count from the next update, but the running tween keeps the duration
// and loop type it was made with.
void Shake_Main::SetParams(const Params& params) {
  _time = params.time.value_or(_time);
  _timeShift = params.timeShift.value_or(_timeShift);
  _timeScale = params.timeScale.value_or(_timeScale);
  _curveType = params.curveType.value_or(_curveType);
  _loopType = params.loopType.value_or(_loopType);
  _usingDamping = params.usingDamping.value_or(_usingDamping);
  _amplitude = params.amplitude.value_or(_amplitude);
  _koeffValue = params.koeffValue.value_or(_koeffValue);
  _ontargetupdate = params.onTargetUpdate.value_or(_ontargetupdate);
}

void Shake_Main::Play() {
  if (_shakeState == SHAKE_STATE::play) return;
  Init();
  const bool wasPaused = std::exchange(_shakeState, SHAKE_STATE::play) == SHAKE_STATE::pause;
  // A pause that caught no cycles running, such as one of a stopped shake, leaves nothing to resume.
  if (wasPaused && _cyclesStartedAt && !CyclesWereCutOff()) return TweenEngine::Resume(GetNode());

  // Left alive, the settling would end in the state `stop` while the new cycles run on.
  if (std::exchange(_isSettling, false)) TweenEngine::Stop(GetNode());
  StartCycles();
}

void Shake_Main::Play(const Params& params) {
  SetParams(params);
  Play();
}

void Shake_Main::Pause() {
  if (std::exchange(_shakeState, SHAKE_STATE::pause) != SHAKE_STATE::pause) TweenEngine::Pause(GetNode());
}

void Shake_Main::Stop(float speed) {
  // A second `Stop` during the settling ends here, so it neither restarts nor shortens it.
  if (std::exchange(_shakeState, SHAKE_STATE::stop) == SHAKE_STATE::stop) return;
  TweenEngine::Stop(GetNode());
  _cyclesStartedAt.reset();
  _isSettling = false;
  // No update has moved the node away from the start of the cycle, so there is nothing to settle,
  // and `OnShake_Complete` is not raised.
  if (_curUpdateValue == 0) return;

  const float end = _shakeProgress < 0.5f ? 0 : 1;
  if (speed == 0) {
    OnUpdate(end);
    OnPlay_Complete();
    return;
  }
  _isSettling = true;
  // From progress 0.8 the end is 1: a speed of 0.5 takes 0.2 / 0.5 = 0.4 seconds, and a speed of
  // -0.5 takes half a second whatever the distance.
  TweenEngine::ValueTo(GetNode(), _shakeProgress, end,
                       {.time = speed < 0 ? -speed : std::abs(_shakeProgress - end) / speed,
                        .onUpdate = UpdateHandler(),
                        .onComplete = {this, &Shake_Main::OnPlay_Complete}});
}

void Shake_Main::UpdateManual(float value) {
  Init();
  // No tween is made here. As the state is now `play`, a later `Play` returns at once until the
  // shake has been stopped or paused.
  _shakeState = SHAKE_STATE::play;
  OnUpdate(value);
}

void Shake_Main::OnUpdate(float value) {
  UpdateShakeProgress(value);
  apply(_koeffValue * GetKoeff(Clamp01(_shakeProgress)));
  OnShake_Update();
}

void Shake_Main::onCreated() {
  if (_isPlayFromAwake) Play();
}

// Scenery that was hidden for a while, or a pooled balloon, goes on swaying when it comes back.
void Shake_Main::onEnabled() {
  // A paused shake is left alone here; its next `Play` finds the cycles cut off and starts new
  // ones.
  if (_shakeState == SHAKE_STATE::play && CyclesWereCutOff()) StartCycles();
}

void Shake_Main::StartCycles() {
  // A value left from an earlier play would make the first small update look like a wrap into a
  // new cycle and add a false step.
  _prevUpdateValue = 0;
  _shakeProgress = 0;
  _cyclesStartedAt = GetNode().Deactivations();

  TweenEngine::Tween tween{.time = _time,
                           .loop = _loopType,
                           .onStart = {this, [this] { OnShake_Start(); }},
                           .onUpdate = UpdateHandler()};
  if (_loopType == TweenEngine::LoopType::none) tween.onComplete = {this, &Shake_Main::OnPlay_Complete};
  TweenEngine::ValueTo(GetNode(), 0, 1, std::move(tween));
}

bool Shake_Main::CyclesWereCutOff() const {
  // The node has been deactivated since the tween was made, and such a tween is taken as lost,
  // neither resumed nor waited for.
  return _cyclesStartedAt && *_cyclesStartedAt != GetNode().Deactivations();
}

Callback<float> Shake_Main::UpdateHandler() {
  const Ref<Shake_Main> target = _ontargetupdate ? _ontargetupdate : this;
  // The target may never have played itself, and its `OnUpdate` needs a captured pose to apply the
  // offset to.
  target->Init();
  return {target, &Shake_Main::OnUpdate};
}

void Shake_Main::UpdateShakeProgress(float value) {
  const bool isNewCycle = value < _prevUpdateValue;
  // A falling value means that the tween has wrapped: from 0.9 to 0.1 the step is 1 - 0.9 + 0.1 =
  // 0.2. Settling back towards 0 relies on this too: at a time scale of 1, from 0.3 to 0.25 adds
  // 0.95, and 1.25 wraps to 0.25.
  _shiftUpdateValue = isNewCycle ? 1 - _prevUpdateValue + value : value - _prevUpdateValue;
  _curUpdateValue = _prevUpdateValue = value;
  _shakeProgress += _shiftUpdateValue * _timeScale;
  // Takes off whole cycles but leaves an exact end at 1: 1.3 becomes 0.3, while 1 and 2 both give
  // 1, so a finished cycle is not thrown back to 0.
  if (_shakeProgress > 1) _shakeProgress -= std::ceil(_shakeProgress) - 1;
}

float Shake_Main::GetKoeff(float progress) const {
  const float envelope = _usingDamping ? EaseFunction::GetValue(EaseType::easeInOutSine, 1, 0, progress) : 1;
  // Uses the step of the tween's value, before `_timeScale`. With an amplitude of 360, a step of
  // 0.25 gives 90, and the steps of a whole cycle add up to 360.
  if (_curveType == CURVE_TYPE::linear) return _shiftUpdateValue * _amplitude * envelope;

  // Without a phase, `sin` swings to both sides and `sin_half` to one, with its peak at progress
  // 0.5.
  const float cycleRadians = _curveType == CURVE_TYPE::sin_half ? kPi : 2 * kPi;
  return std::sin(cycleRadians * progress + _time * _timeShift) * _amplitude * _amplitudeKoreff * envelope;
}

void Shake_Main::OnPlay_Complete() {
  // The state is settled before the event, so a handler may call `Play` again without its new
  // cycles being marked as stopped.
  _shakeState = SHAKE_STATE::stop;
  _cyclesStartedAt.reset();
  _isSettling = false;
  OnShake_Complete();
}

void Shake_Rotation::Init_Virtual() {
  _startLocalValue = _transform->LocalAngle();
  _startValue = _transform->Angle();
}

void Shake_Rotation::apply(Vec3 offset) {
  const bool spins = _curveType == CURVE_TYPE::linear;
  if (_isLocal) {
    // The linear offset is only one step and must build on the present angle; the waves give the
    // whole offset and must start from the captured one, or they would pile up.
    _transform->SetLocalAngle((spins ? _transform->LocalAngle() : _startLocalValue) + offset.z);
  } else {
    _transform->SetAngle((spins ? _transform->Angle() : _startValue) + offset.z);
  }
}

void Shake_Random::Play() {
  using Helper::RndRange;
  for (const auto& shake : _shakers) {
    // The draws replace the shake's own values, and each shake gets its own. Curve, loop type,
    // damping and update target stay as they were set.
    Shake_Main::Params params{.time = RndRange(_timeRange),
                              .timeShift = RndRange(_timeShiftRange),
                              .timeScale = RndRange(_timeScaleRange),
                              .amplitude = RndRange(_amplitudeRange)};
    if (_amplitudeSignRnd) *params.amplitude *= Helper::RndSign();
    params.koeffValue = Vec3{RndRange(_koeffXRange), RndRange(_koeffYRange), RndRange(_koeffZRange)};
    shake->Play(params);
  }
}

void Shake_Random::Stop(float speed) {
  for (const auto& shake : _shakers) shake->Stop(speed);
}

void Shake_Random::onCreated() {
  if (_isPlayFromAwake) Play();
}
