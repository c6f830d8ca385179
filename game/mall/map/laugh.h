#pragma once

#include "engine/scene/component.h"

/// The laugh of a tapped animal: one at a time for each, and fading as `place` leaves the view.
void PlayLaugh(const Component& animal, Ref<Node> place);
