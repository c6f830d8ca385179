#pragma once

#include "engine/core/named_enum.h"

/// The meat counter's goods: a fat banger, a rasher of bacon, a thin red-hot, a linked sausage, a grilled
/// snag and a little wiener.
NAMED_ENUM(MEAT_TYPE, NONE = 0, BANGER = 10, BECON, REDHOT, SAUSAGE, SNAG, WENNIE);
