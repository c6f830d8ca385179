#pragma once

#include "engine/core/named_enum.h"

/// The animals that a child can play or meet.
NAMED_ENUM(CHARACTER, NONE = 0, bear = 10, cat, dog, giraffe, monkey, panda, rabbit, rhino, tiger);
