#pragma once

#include "engine/scene/world.h"
#include "game/framework/levels/level_type.h"

/// The hall that the child last took to the checkout. The checkout inherits it and notes the hall; the mall's
/// map lets the walker out of that hall's door.
class PaidHall {
 public:
  static inline WorldLocal<LEVEL_TYPE> _prevLevelType{LEVEL_TYPE::Menu};
};
