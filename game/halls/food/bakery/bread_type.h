#pragma once

#include "engine/core/named_enum.h"

/// The numbered ones are a round cob, a tin loaf, a baguette, a plait and a wheat ear.
NAMED_ENUM(BREAD_TYPE, NONE = 0, BREAD_1 = 10, BREAD_2, BREAD_3, BREAD_4, BREAD_5, BUN, CROISSANT, DONUT,
           LOAF);
