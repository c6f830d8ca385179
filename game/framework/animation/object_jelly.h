#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

/// Squashes and stretches a node for a moment, and lets it settle. Playing or stopping it ends every other
/// tween of the jelly's own node.
class ObjectJelly : public Component {
 public:
  using actionJelly = Callback<>;

  bool IsPlay() const { return _isPlay; }
  void Play() { Play(_delay); }
  void Play(float delay);
  /// Starts without a delay.
  void Play(actionJelly onActionComplete);
  /// Puts the rest scale back.
  void Stop();
  /// The first call takes the present scale as the rest scale.
  void Init();
  /// Stops where the wobble stands, and takes that as the rest scale.
  void ReInit();
  void OnJelly_Update(float t);

  Ref<Node> _transform;
  /// Seconds.
  float _time = 1;
  float _delay = 0;
  /// The amplitude, in local scale.
  float _scaleA = 0.1f;
  /// Radians of the wave per unit of `_waveLength`.
  float _scaleT = 10;
  /// How far the wave runs. It has died down at 1.
  float _waveLength = 1;
  bool _isRndSignA = false;

 private:
  void onWired() override { DefaultToOwn(_transform); }
  void onDisabled() override;
  void SetJelly(float delay);
  void Jelly_Complete();

  Vec2 _localScale;
  bool _isInit = false;
  bool _isPlay = false;
  actionJelly _onActionComplete;
};

/// The jelly's wave on any mix of scale, angle and position, once or again and again.
class ObjectJellyExt : public Component {
 public:
  using actionJellyExt = Callback<>;

  /// A looping wobble counts as playing only in its first cycle.
  bool IsPlay() const { return _isPlay; }
  void Play() { Play(_loopDelay); }
  void Play(actionJellyExt onActionComplete) { Play(0, std::move(onActionComplete)); }
  /// `delay` comes before every cycle. The callback runs once, after the first.
  void Play(float delay, actionJellyExt onActionComplete = {});
  /// Puts the rest pose back.
  void Stop();
  /// The first call takes the present pose as the rest pose.
  void Init();
  /// Takes the present pose as the rest pose again, and stops nothing.
  void ReInit();
  void OnJellyExt_Update(float t);

  Ref<Node> _transform;
  /// Seconds.
  float _time = 1;
  float _scaleA = 0.1f;
  /// Radians of the wave per cycle.
  float _scaleT = 10;
  bool _isRndSign = false;
  /// How much of the wave goes to each property. One whose factors are zero is left alone.
  Vec2 _transformScale;
  float _transformRotation = 0;
  Vec3 _transformPosition;
  /// Seconds before the first cycle, on top of the cycle's own delay.
  float _playDelay = 0;
  float _loopDelay = 0;
  TweenEngine::LoopType _loopType = TweenEngine::LoopType::none;

 private:
  void onWired() override { DefaultToOwn(_transform); }
  void onDisabled() override;
  Routine OnPlay_Delay(float delay);
  void OnJellyExt_Complete();

  Vec2 _localScale;
  float _localRotation = 0;
  Vec3 _localPosition;
  float _rndSign = 1;
  bool _isInit = false;
  bool _isPlay = false;
  actionJellyExt _onActionComplete;
};

/// Plays several jellies with settings drawn from ranges, so that they do not wobble in step.
class ObjectJellyRnd : public Component {
 public:
  void Play();
  void Stop();

 private:
  void onWired() override { DefaultToDescendants(_jellies); }

  std::vector<Ref<ObjectJelly>> _jellies;
  Vec2 _timeRange{1, 1};
  Vec2 _delayRange;
  Vec2 _scaleARange{0.1f, 0.1f};
  Vec2 _scaleTRange{10, 10};
};
