#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/node.h"

enum class TutorialType { main, point, round };

/// The base of the records that the finger plays a hint from.
class TutorialFinger_Settings {
 public:
  virtual ~TutorialFinger_Settings() = default;
  virtual TutorialType Type() const = 0;

  // Whether the child has completed a hint, in this run or an earlier one.
  static bool GetSettingsComplete(std::string_view name);
  static void SetSettingsComplete(std::string_view name, bool flag);
  static std::string GetSettingsKey(std::string_view name);
};

using TutorialSettingsList = std::vector<std::shared_ptr<TutorialFinger_Settings>>;

/// What holds for a hint as a whole.
class TutorialFinger_SettingsMain final : public TutorialFinger_Settings {
 public:
  TutorialFinger_SettingsMain(std::string name, float zOrder, float delayPlay, float delayLoop,
                              std::string layerName);
  TutorialType Type() const override { return TutorialType::main; }

  const std::string& Name() const { return _name; }
  const std::string& LayerName() const { return _layerName; }
  float ZOrder() const { return _zOrder; }
  float DelayPlay() const { return _delayPlay; }
  float DelayLoop() const { return _delayLoop; }
  bool IsComplete() const { return _isComplete; }
  /// Stores it too.
  void SetComplete(bool flag);

 private:
  std::string _name;
  std::string _layerName;
  float _zOrder;
  float _delayPlay;
  float _delayLoop;
  bool _isComplete;
};

/// What all kinds of step have: targets to choose from, and a pace.
class TutorialFinger_SettingsStep : public TutorialFinger_Settings {
 public:
  /// A node or, without one, a stored point.
  struct Target {
    Ref<Node> transform;
    Vec3 position;
  };

  /// One of the active nodes and one of the stored points, at random; none if there is neither.
  std::optional<Target> GetPointRnd() const;
  /// Seconds, for a way of that many units or degrees.
  float Duration(float way) const { return _speed < 0 ? -_speed : way / _speed; }

  std::vector<Ref<Node>> _transforms;
  std::vector<Vec3> _positions;
  Vec3 _positionShift;
  /// Seconds before the step starts.
  float _delay = 0;
  /// Units or degrees per second; below 0, minus the seconds that the step lasts.
  float _speed = 1.5f;
  EaseType _easeType = EaseType::linear;
  /// The finger moves in the target's space, and so goes along with it.
  bool _isLocal = false;
};

/// A move to the target.
class TutorialFinger_SettingsPoint : public TutorialFinger_SettingsStep {
 public:
  TutorialType Type() const override { return TutorialType::point; }

  // The axes of a stored point that count. On the others the finger stays.
  bool _positionUseX = true;
  bool _positionUseY = true;
  bool _positionUseZ = false;
};

/// A sweep around the target. Its angles are degrees, clockwise from the right.
class TutorialFinger_SettingsRound : public TutorialFinger_SettingsStep {
 public:
  TutorialType Type() const override { return TutorialType::round; }

  float _radius = 0.5f;
  float _angleStart = 0;
  float _angleRotation = 360;
};
