#pragma once

#include <vector>

#include "tests/driver/run.h"

/// Prints what the reference scene, a busy scene and each level cost, each measured in a process of its own.
/// Returns whether all could be played.
bool Bench(const std::vector<LEVEL_TYPE>& levels, const RunOptions& options);
