#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/random.h"

/// Up to `count` different kinds of a counter's goods, in random order. `NONE` is never among them.
template <NamedEnum Kind>
std::vector<Kind> RandomKinds(int count) {
  std::vector<Kind> kinds = ValuesOf<Kind>();
  std::erase(kinds, Kind::NONE);
  Random::Shuffle(kinds);
  if (std::ssize(kinds) > count) kinds.resize(count);
  return kinds;
}
