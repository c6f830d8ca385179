#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/framework/hints/players.h"

class AnimatorPlayer;

/// The pointing finger. It waits, appears at the current hint's first step, makes the gestures of the
/// others, fades, and waits again, until the hint is stopped.
class TutorialFinger : public Component {
 public:
  /// With the current hint and its first step.
  using actionTutorialFinger =
      Event<Ref<TutorialFinger>, const TutorialFinger_SettingsMain&, const TutorialFinger_Settings&>;

  void Init();
  /// Replaces the current hint or, given no settings, lets it wait for its next showing.
  void Play(const TutorialSettingsList& param);
  /// Takes the finger out of sight until the next `Play`.
  void Pause();
  /// Forgets the current hint, which never returns if `iscomplete` is set.
  void Stop(bool iscomplete);

  /// The current hint; null if there is none.
  const TutorialFinger_SettingsMain* SettingMain() const { return _settingMain.get(); }

  // For the players.
  void PutAt(Vec3 worldPoint);
  /// The finger then goes along with that node. It does not become its child, and so outlives it.
  /// Depth stays the world's.
  void PutOn(Ref<Node> carrier, Vec3 localPoint);

  /// Before each try to show: the moment to switch targets on and off.
  actionTutorialFinger OnTutorialFinger_Show;
  actionTutorialFinger OnTutorialFinger_ShowStart;
  /// It has appeared, and the gestures begin.
  actionTutorialFinger OnTutorialFinger_ShowComplete;

  Ref<Node> _transform;

 private:
  void onWired() override;
  void onLateFrame() override;

  void Show(float delay);
  void StopWaiting();
  Routine WaitAndShow(float delay);
  /// False if a handler has paused, stopped or replaced the hint.
  bool Raise(const actionTutorialFinger& event);
  void OnShow_Complete();
  void PlayNextStep();
  void Hide();
  void OnHide_Complete();
  Ref<TutorialFinger_Player> PlayerOf(const TutorialFinger_Settings& step) const;

  Ref<AnimatorPlayer> _animatorPlayer;
  std::vector<Ref<TutorialFinger_Player>> _fingerPlayers;

  std::shared_ptr<TutorialFinger_SettingsMain> _settingMain;
  TutorialSettingsList _settings;
  std::size_t _step = 0;
  /// None from a stop until the next try to show.
  Ref<TutorialFinger_Player> _player;
  RoutineHandle _waiting;
  int _interruptions = 0;
  Ref<Node> _carrier;
  Vec2 _onCarrier;
};
