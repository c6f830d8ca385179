#pragma once

#include "tests/driver/child.h"

/// Leans the stick until the claw hangs over that x of the world, or as near as the rail goes.
void SteerClawTo(Child& child, float x);
