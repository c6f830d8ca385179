/*
 * Times the player's way through the maps and departments by game time, and turns that into a yes
 * or no for an interstitial at each change of level. Entries into halls and departments set the
 * two marks; the ways out are measured against them.
 */
#include "game/framework/levels/interstitial_pacing.h"

#include <chrono>

#include "engine/scene/time.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kShortIntervalsAfter = std::chrono::local_days(2025y / std::chrono::September / 14) + 12h;
constexpr TimeInter kShortIntervals{13, 25, 30};

bool HasPassed(float seconds, double since) { return Time::Now() - since >= seconds - Time::kTolerance; }

}  // namespace

bool InterstitialPacing::CheckDateTime() {
  if (Time::LocalDate() <= kShortIntervalsAfter) return false;
  m_timeInter = kShortIntervals;
  return true;
}

bool InterstitialPacing::OnLevelChange(LEVEL_TYPE from, LEVEL_TYPE to) {
  using enum LEVEL_TYPE;
  // The start of the game, `NONE`, counts as a department.
  const bool fromDepartment = from > Cash;

  if ((from == Menu && to == Map) || ((from == Map || from == NONE) && to == Menu)) return false;
  if (from == Map && IsHallMap(to)) {
    m_timeToMap = Time::Now();
    return false;
  }
  if (IsHallMap(from) && to > Cash) {
    m_time = Time::Now();
    return false;
  }
  if (IsHallMap(from) && to == Map) return HasPassed(m_timeInter._timeToMap, m_timeToMap);
  // Entered at 100 with the interval of 21, a department left at 121 brings an offer, and one left
  // at 115 does not. The way to the checkout below needs no wait at all.
  if (fromDepartment && IsHallMap(to)) return HasPassed(m_timeInter._time, m_time);
  if (fromDepartment && to == Cash) return true;
  return HasPassed(m_timeInter._timeElse, m_time);
}
