#pragma once

#include "engine/core/named_enum.h"

/// The kinds of sweets.
NAMED_ENUM(CANDYES_TYPE, NONE = 0, BEAR = 10, CANDYES1, CANDYES2, LOLLIPOP, MARSHMALLOW, STARS, STICKS,
           STONES);
