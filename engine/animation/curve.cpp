/*
 * Blends between sorted keys with one cubic per segment, and reads such keys from content.
 * Evaluate finds the segment by binary search and has SlopeAt derive the slope at each end from
 * the neighbouring keys. ReadContent refuses times that do not increase, which keeps the divisions
 * by time away from zero.
 */
#include "engine/animation/curve.h"

#include "engine/content/read.h"

float Curve::SlopeAt(std::size_t index) const {
  if (index == 0 || index + 1 == _keys.size()) return 0;
  const auto slope = [](Key a, Key b) { return (b.value - a.value) / (b.time - a.time); };
  const float before = slope(_keys[index - 1], _keys[index]);
  const float after = slope(_keys[index], _keys[index + 1]);
  // The harmonic mean is never steep enough to overshoot.
  return before * after > 0 ? 2 / (1 / before + 1 / after) : 0;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key later than the time, so a time exactly on a key starts that key's segment at t =
  // 0.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return _keys.front().value;
  if (next == _keys.end()) return _keys.back().value;

  const auto index = static_cast<std::size_t>(next - _keys.begin());
  const Key from = _keys[index - 1];
  const float length = next->time - from.time;
  const float t = (time - from.time) / length;
  // Slopes are per second, so the length scales them. The term is 0 at t = 0 and t = 1, so it
  // leaves the keys' own values alone.
  const float bend = length * t * (1 - t) * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index));
  return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

void ReadContent(const ContentValue& value, Curve& out) {
  std::vector<Curve::Key> keys;
  for (const ContentValue& item : value.List()) {
    const auto [time, height] = item.As<std::array<float, 2>>();
    if (!keys.empty() && time <= keys.back().time) item.Fail("a curve's keys go forward in time");
    keys.push_back({time, height});
  }
  out = Curve(std::move(keys));
}
