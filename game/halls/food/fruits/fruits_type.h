#pragma once

#include "engine/core/named_enum.h"

/// The produce of the fruit and vegetable counter.
NAMED_ENUM(FRUITS_TYPE, NONE = 0, ANANAS = 10, APPLE, BANANA, CARROT, CHERRY, CUCUMBER, ORANGE, PEAR,
           POTATOES, SALAT, STRAWBERRY, TOMATO);
