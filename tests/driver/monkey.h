#pragma once

#include <cstdint>

#include "tests/driver/scripted_child.h"

/// The monkey has found the quit prompt and said yes, which is no fault of the game's.
struct GameHasQuit {};

/// Mashes the script's level for that much game time, as a two-year-old would: taps and drags with several
/// fingers, during fades too, and now and then a loss of focus. Between those it makes moves of the script,
/// to reach the level's later stages. Whenever the level gets left it enters it again, and it ends inside it.
void Mash(Child& child, const ScriptedChild::Script& script, float seconds, std::uint64_t seed);
