#pragma once

#include "engine/core/named_enum.h"

/// What swims at the fish counter and in the food hall's aquarium.
NAMED_ENUM(FISH_TYPE, NONE = 0, CRAB = 10, FISH_1, FISH_2, FISH_3, FISH_4, FISH_5, FISH_6);
