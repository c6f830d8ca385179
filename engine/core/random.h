#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

/// A sequence of random numbers that is the same on every machine for the same seed.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t Next();
  /// From `min` up to but not including `max`; `min` when there is no such number.
  int Range(int min, int max);
  /// Between the two, both included.
  float Range(float min, float max);

 private:
  std::uint64_t _state;
};

/// The stream that the game's rules draw from: a seed and a list of touches replay a game exactly.
namespace Random {

void Seed(std::uint64_t seed);
/// A stream of its own, for effects whose draws should not shift those of the rules.
RandomStream Fork();

/// From `min` up to but not including `max`; `min` when there is no such number.
int Range(int min, int max);
/// Between the two, both included.
float Range(float min, float max);

/// An index into a list of that size.
inline int Index(std::size_t size) { return Range(0, static_cast<int>(size)); }

/// A copy of one element. Throws for an empty list.
template <class List>
auto Pick(const List& list) {
  if (std::empty(list)) throw std::out_of_range("nothing to pick from");
  return *std::next(std::begin(list), Index(std::size(list)));
}

template <class List>
void Shuffle(List& list) {
  for (std::size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
}

}  // namespace Random
