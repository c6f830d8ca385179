#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

// Every test starts in a fresh world, and fails on any logged error that it does not take with `TakeErrors`.

/// The errors logged since the last call, which no longer count against the test.
std::vector<std::string> TakeErrors();
std::vector<std::string> TakeWarnings();

/// Puts a copy of a template, written out in the test, into the scene.
Ref<Node> Spawn(const std::string& yaml);

/// The same, and returns its first such component.
template <class T>
Ref<T> Spawn(const std::string& yaml) {
  return Spawn(yaml)->GetComponentInChildren<T>();
}

void StepFrames(int frames = 1);
void StepSeconds(float seconds);
/// Returns the frames that it took. Throws, and so fails the test, if the time runs out first.
int StepUntil(const std::function<bool()>& condition, float mostSeconds = 60,
              const std::source_location& caller = std::source_location::current());

void PrintTo(Vec2 value, std::ostream* out);
void PrintTo(Vec3 value, std::ostream* out);
void PrintTo(const Rect& value, std::ostream* out);

/// A `Vec2`, or a `Vec3` without regard to its depth, within a thousandth of a unit.
MATCHER_P2(IsAt, x, y, "") { return Distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 1e-3f; }
