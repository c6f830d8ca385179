#pragma once

#include <vector>

#include "engine/content/value.h"

/// A smooth curve through key frames. It is level at its ends and its peaks, so it never overshoots a key,
/// and it stays at its end values outside them. In content: `[[0, 0], [0.5, 1], [1, 0]]`.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;
  /// The keys are in order of time.
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> _keys;
};

void ReadContent(const ContentValue& value, Curve& out);
