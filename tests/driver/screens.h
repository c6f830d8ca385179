#pragma once

#include "tests/driver/run.h"

/// Opens each of the service layer's screens over the menu, with a stand-in server's house advertisements,
/// and saves a picture of each into `options.shots`. The system's locale picks the language. Returns whether
/// all could be opened.
bool PhotographScreens(RunOptions options);
