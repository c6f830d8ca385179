#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "game/framework/levels/level_type.h"
#include "tests/driver/child.h"

/// What the command line says about one run of the game.
struct RunOptions {
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  /// How long the monkey mashes first.
  float monkeySeconds = 0;
  /// Where pictures go; none are taken without it.
  std::filesystem::path shots;
  /// If above 0, a further picture every so many game seconds, on until the next level.
  float shotEvery = 0;
  /// Settings for the service layer.
  std::filesystem::path config;
  /// Whether every frame is drawn as a window draws it, and some of them also whole, to compare.
  bool bothWays = false;
  /// Whether the bench draws a level's frames at the pace at which a window shows them, waiting between them
  /// as a window waits for the next step.
  bool paced = false;
};

/// Starts a fresh world. From then on `StepOrFail` throws the first error that gets logged.
void BeginRun(const RunOptions& options);
void StepOrFail();

// Each plays in a fresh world, prints one line, and returns whether all went well.
bool PlayLevel(LEVEL_TYPE level, const RunOptions& options);
bool PlayTrip(const RunOptions& options, bool looks = true);
/// Plays the same trip `again` more times in this process. Each must end in the same state as the first, with
/// as many objects and as much memory in use, give or take 5 %.
bool PlayTripAgain(const RunOptions& options, int again);

/// Lets the current level's scripted child play to the end, and checks the level's result.
void FinishLevel(Child& child);
