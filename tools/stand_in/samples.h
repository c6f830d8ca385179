#pragma once

#include "tools/stand_in/stand_in.h"

/// Has the stand-in serve the folder samples/: reply.json as the configuration and the rules, NAME.svg as the
/// picture NAME_WIDTHxHEIGHT.png at any size, and any other file there as a video.
void ServeSamples(StandIn& standIn);
