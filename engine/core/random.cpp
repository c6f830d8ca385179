#include "engine/core/random.h"

#include <cmath>

// SplitMix64: any seed is a good one, and neighbouring seeds have nothing in common.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
  constexpr int kSteps = 1 << 24;  // As many as a float tells apart.
  return std::lerp(min, max, static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

namespace Random {
namespace {

RandomStream rules;
RandomStream forks;

}  // namespace

void Seed(std::uint64_t seed) {
  rules = RandomStream(seed);
  forks = RandomStream(~seed);
}

RandomStream Fork() { return RandomStream(forks.Next()); }
int Range(int min, int max) { return rules.Range(min, max); }
float Range(float min, float max) { return rules.Range(min, max); }

}  // namespace Random
