#pragma once

#include <algorithm>

#include "engine/scene/time.h"

/// Turns the real time that passes into a number of fixed steps. The first is owed at once: a window's first
/// picture does not wait a step's time for it.
class StepClock {
 public:
  /// Beyond this a slow machine, or a hitch, slows the game down instead of making it jump.
  static constexpr int kMaxSteps = 5;
  /// A display of 60 Hz is never quite on time. Without this slack it would get two steps, then none.
  static constexpr double kSlack = Time::kStep / 4;

  int Advance(double seconds) {
    _owed = std::min(_owed + seconds, double{kMaxSteps} * Time::kStep);
    const int steps = static_cast<int>((_owed + (_wasStepping ? kSlack : 0)) / Time::kStep);
    _owed -= double{Time::kStep} * steps;
    _wasStepping = steps > 0;
    return steps;
  }

  double SecondsToNextStep() const { return Time::kStep - _owed; }

 private:
  double _owed = Time::kStep;
  bool _wasStepping = false;
};
