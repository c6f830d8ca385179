#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "game/halls/food/sweets/candyes_type.h"

/// Lets the sweets of a heap overlap in a random order.
template <class Sweet>
void ShuffleDepths(std::vector<Ref<Sweet>> sweets) {
  constexpr float kDepthStep = 0.0001f;
  Random::Shuffle(sweets);
  for (float lift = 0; const auto& sweet : sweets) {
    sweet->GetNode().SetLocalZ(sweet->GetNode().LocalPosition().z - lift);
    lift += kDepthStep;
  }
}

/// The first of those that is for that kind of sweets, or none.
template <class T>
Ref<T> OfKind(const std::vector<Ref<T>>& candidates, CANDYES_TYPE candyesType) {
  const auto found = std::ranges::find(candidates, candyesType, &T::_candyesType);
  return found == candidates.end() ? nullptr : *found;
}
