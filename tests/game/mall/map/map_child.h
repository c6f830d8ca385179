#pragma once

#include "game/mall/map/location.h"
#include "tests/driver/child.h"

/// Puts the notepad away, or takes a trolley, if the map waits for that. Returns whether it did.
bool GetPastTheEntrance(Child& child);

/// One move towards that location: a stretch of the way under an arrow, or a tap on its door.
void MakeForDoor(Child& child, Ref<Map_Location> location);
