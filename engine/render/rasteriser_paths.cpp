/*
 * Sets an environment variable, leaving a value already present untouched.
 */
#include "engine/render/rasteriser_paths.h"

#include <cstdlib>

void ChooseRasteriserPaths() { setenv("LP_PERF", "no_linear", 0); }
