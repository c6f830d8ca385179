#pragma once

#include <functional>
#include <source_location>

#include "tools/stand_in/stand_in.h"

/// Points the build's settings at the stand-in, as `mall --config` would. Call it before the service layer
/// starts.
void UseServers(const StandIn& servers);

/// Steps until the condition holds, and lets the network finish before each frame: an exchange then takes one
/// frame of game time, however slow the machine. Returns the frames that it took; throws if the time runs
/// out.
int StepOnlineUntil(const std::function<bool()>& condition, float mostSeconds = 60,
                    const std::source_location& caller = std::source_location::current());
/// The same for a fixed game time.
void StepOnline(float seconds, const std::source_location& caller = std::source_location::current());
