#pragma once

#include "game/framework/levels/level_type.h"

/// The seconds of play that must lie before an interstitial.
struct TimeInter {
  float _time;       ///< in a department, before its hall map
  float _timeToMap;  ///< in a hall, before the mall map
  float _timeElse;   ///< since a department was last entered, before any other level
};

/// Decides between which two levels an interstitial advertisement is offered.
class InterstitialPacing {
 public:
  /// Takes the shorter intervals once their date has passed; returns whether it has.
  bool CheckDateTime();
  /// Notes a change of level, now, and tells whether to offer an interstitial before the next one.
  bool OnLevelChange(LEVEL_TYPE from, LEVEL_TYPE to);

 private:
  TimeInter m_timeInter{21, 40, 50};
  double m_time = 0;       ///< game time of the last entry into a department from its hall map
  double m_timeToMap = 0;  ///< and into a hall map from the mall map
};
