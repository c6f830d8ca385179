#pragma once

#include "engine/scene/node.h"

/// Creates the real service layer, as the game scene does when it starts alone, and steps until it is up.
/// Change `BuildConfig::Current()` first, or call `UseServers`.
void StartService();

/// Presses and lifts a finger at a pixel of the window, a frame each.
void TapPixel(Vec2 pixel);
/// The same where that node of the view layer is, and lets a button's bounce end.
void TapView(const Node& node);

/// Keeps the window minimised for that long.
void StayAway(float seconds);
