#pragma once

#include "engine/core/named_enum.h"

/// What a cake is made of, in the order of building.
NAMED_ENUM(CAKE_PARTS, NONE = 0, DOUGH = 10, CREAM, ACSESSORYES, BOXES, BOWS);
