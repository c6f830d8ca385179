/*
 * Feeds the clock frame times and counts the steps it asks for, which must match elapsed time at
 * any refresh rate.
 */
#include "engine/platform/step_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(StepClock, KeepsSixtyStepsASecondOnAnyDisplay) {
  for (const int hertz : {30, 50, 60, 75, 144}) {
    StepClock clock;
    int steps = 0;
    for (int frame = 0; frame < 10 * hertz; ++frame) steps += clock.Advance(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
}

TEST(StepClock, OwesTheFirstStepAtOnce) {
  StepClock clock;
  EXPECT_EQ(clock.Advance(0), 1);
  EXPECT_EQ(clock.Advance(Time::kStep / 2), 0);
  EXPECT_NEAR(clock.SecondsToNextStep(), Time::kStep / 2, 1e-9);
}

TEST(StepClock, EvensOutJitterAndForgetsAHitch) {
  StepClock clock;
  // Three seconds are worth 180 steps; what exceeds the maximum is dropped, or later frames would
  // ask for more than one.
  EXPECT_EQ(clock.Advance(3), StepClock::kMaxSteps);
  for (int frame = 0; frame < 100; ++frame)
    EXPECT_EQ(clock.Advance(Time::kStep + (frame % 2 ? 0.002 : -0.002)), 1);
}

}  // namespace
