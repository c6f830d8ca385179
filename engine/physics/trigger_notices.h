#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

/// Finds what overlaps the colliders that have subscribers, and only then tells them: first all exits,
/// then the enters and stays, in the order in which the colliders were switched on.
class TriggerNotices {
 public:
  void Step();

 private:
  struct Overlap {
    Ref<Collider2D> listener;
    Ref<Collider2D> other;
    /// Of both together: switching one off and on again between two steps makes a new overlap.
    std::uint32_t switchOffs = 0;

    bool IsBroken() const;
    void Tell(Event<Ref<Collider2D>> Collider2D::* notice) const;

    friend bool operator==(const Overlap&, const Overlap&) = default;
  };

  static std::vector<Overlap> FindOverlaps();

  /// Those whose enter has been told, and whose exit has not.
  std::vector<Overlap> _entered;
};
