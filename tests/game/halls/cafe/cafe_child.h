#pragma once

#include "tests/driver/child.h"

/// Hands the café a dish, as a café game does when the child has finished it: one of the three, at random.
void HandOverADish();

/// One move in the café: feed the guests whatever is served, and leave once it has been used up. Guests that
/// are still waiting for their dish order one.
void EatUpAndLeave(Child& child);
