#pragma once

#include <vector>

#include "engine/scene/component.h"

/// One part of the celebration. It reports when it has come to an end of its own.
class Common_CompletePlugin : public Component {
 public:
  void Init() { init(); }
  void Play(Callback<> onActionComplete);
  void Stop() { stop(); }
  bool CheckComplete() const { return checkComplete(); }

 protected:
  Callback<> _onActionComplete;

 private:
  virtual void init() = 0;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool checkComplete() const = 0;
};

/// The celebration of a finished level: a jingle, confetti and balloons to pop.
class Common_Complete : public Component {
 public:
  using actionComplete = Callback<>;

  static inline Ref<Common_Complete> instanse;

  void Init();
  /// Takes the level's touchable objects and buttons away. Calls back on each report of a part that finds
  /// all parts complete; the balloons go on until `Stop`.
  void Play(actionComplete onActionComplete);
  /// Every level change does this, once the picture is black.
  void Stop();
  bool IsPlaying() const { return static_cast<bool>(_onActionComplete); }

 private:
  void onWired() override;
  void OnPlugin_Complete();

  std::vector<Ref<Common_CompletePlugin>> _plugins;
  actionComplete _onActionComplete;
};
