#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/framework/hints/settings.h"

class TutorialFinger;

/// The base of what carries out one kind of step with the finger.
class TutorialFinger_Player : public Component {
 public:
  virtual TutorialType Type() const = 0;

  void Init(Ref<TutorialFinger> finger) { _finger = finger; }
  /// Puts the finger where the step places it. False if the step has no target.
  bool SetSettings(std::shared_ptr<TutorialFinger_Settings> setting);
  /// Starts the step's gesture. False if it has no target; `onActionComplete` then never comes.
  bool Play(Callback<> onActionComplete, std::shared_ptr<TutorialFinger_Settings> setting);
  void Stop() { _gesture.Stop(); }

 protected:
  /// The world point that a stored one stands for.
  virtual Vec3 storedPosition(Vec3 stored) const { return stored; }
  virtual void setSettings() = 0;
  /// Called when the step's delay is over. Returns the way that lies ahead, in units or degrees.
  virtual float begin() = 0;
  /// `t` runs from 0 to 1.
  virtual void pose(float t) = 0;

  // In the step's space, which is the target's for a local step. Depth is always the world's.
  Vec3 TargetPoint() const;
  Vec3 FingerPoint() const;
  void PutFinger(Vec3 point) const;

  std::shared_ptr<const TutorialFinger_SettingsStep> _setting;
  Ref<TutorialFinger> _finger;
  /// Where the target was when it was chosen, in the world.
  Vec3 _position;

 private:
  bool updateSettings(std::shared_ptr<TutorialFinger_Settings> setting);
  Routine play(Callback<> onActionComplete);

  /// The chosen target; the hints' own node for a stored point.
  Ref<Node> _transformPoint;
  RoutineHandle _gesture;
};

/// Moves the finger to a step's target.
class TutorialFinger_PlayerPoints final : public TutorialFinger_Player {
 public:
  TutorialType Type() const override { return TutorialType::point; }

 private:
  Vec3 storedPosition(Vec3 stored) const override;
  void setSettings() override;
  float begin() override;
  void pose(float t) override;

  Vec3 _start;
  Vec3 _end;
};

/// Sweeps the finger around a step's target.
class TutorialFinger_PlayerRound final : public TutorialFinger_Player {
 public:
  TutorialType Type() const override { return TutorialType::round; }

 private:
  void setSettings() override { pose(0); }
  float begin() override;
  void pose(float t) override { PutFinger(GetPos(t)); }

  const TutorialFinger_SettingsRound& Round() const;
  Vec3 GetPos(float t) const;
};
