/*
 * Draws random values and measures where a number lies relative to a range, keeping no state of
 * its own between calls.
 */
#include "game/framework/helper.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Helper {

// The draw works on its own copy of the list, so the caller's stays whole. A black value listed
// twice takes out two equal values if there are that many.
std::vector<int> RndList(std::vector<int> orig, int count, const std::vector<int>& blackvalues) {
  for (const int black : blackvalues) {
    if (const auto found = std::ranges::find(orig, black); found != orig.end()) orig.erase(found);
  }
  std::vector<int> drawn;
  while (std::ssize(drawn) < count && !orig.empty()) {
    const auto pick = orig.begin() + Random::Index(orig.size());
    drawn.push_back(*pick);
    orig.erase(pick);
  }
  return drawn;
}

std::vector<int> RndList(int valfrom, int valto, int count, const std::vector<int>& blackvalues) {
  std::vector<int> values(std::max(valto - valfrom, 0));
  std::iota(values.begin(), values.end(), valfrom);
  return RndList(std::move(values), count, blackvalues);
}

bool RndBool() { return Random::Range(0, 101) > 50; }

float RndSign() { return RndBool() ? 1 : -1; }

float RndRange(Vec2 range) { return range.x == range.y ? range.x : Random::Range(range.x, range.y); }

float InverseLerp(float a, float b, float value) {
  constexpr float kMaxWraps = 9999;
  const float low = std::min(a, b);
  const float high = std::max(a, b);
  const float width = high - low;

  float wraps = 0;
  if (value > high) wraps = std::ceil((value - high) / width);
  if (value < low) wraps = -std::ceil((low - value) / width);
  if (std::abs(wraps) > kMaxWraps) {
    Log::Error("InverseLerp watchdog {}", wraps > 0 ? "max" : "min");
    wraps = Sign(wraps) * kMaxWraps;
  }
  return wraps * Sign(b - a) + ::InverseLerp(a, b, value - wraps * width);
}

}  // namespace Helper
