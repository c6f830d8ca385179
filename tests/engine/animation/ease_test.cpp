/*
 * Checks the easing curves against a table of values, then their behaviour outside the times 0 to
 * 1 and for numbers that name no curve. The range from 2 to 12 is used because its start is not 0
 * and its span is not 1, so a curve that forgets to add the one or scale by the other shows up.
 */
#include "engine/animation/ease.h"

#include <array>

#include "tests/support/world.h"

namespace {

using EaseFunction::GetValue;
using enum EaseType;

TEST(Ease, EveryCurveRunsFromTwoToTwelveThroughItsValues) {
  // The times 0.2 and 0.8 mirror each other, which helps to check a row: an ease-in at 0.8 and its
  // ease-out at 0.2 add up to 14, as 8.4 and 5.6 do for the quadratic pair. The 0.45 and 0.8 fall
  // into the two halves of the in-out curves.
  constexpr std::array kTimes{0.0f, 0.2f, 0.45f, 0.8f, 0.95f, 1.0f};
  // In the order of the enumerators' numbers. The exponential curves miss their ends by a thousandth.
  const std::pair<EaseType, std::array<double, kTimes.size()>> curves[] = {
      {easeInQuad, {2, 2.4, 4.025, 8.4, 11.025, 12}},
      {easeOutQuad, {2, 5.6, 8.975, 11.6, 11.975, 12}},
      {easeInOutQuad, {2, 2.8, 6.05, 11.2, 11.95, 12}},
      {easeInCubic, {2, 2.08, 2.9112, 7.12, 10.5737, 12}},
      {easeOutCubic, {2, 6.88, 10.3362, 11.92, 11.9987, 12}},
      {easeInOutCubic, {2, 2.32, 5.645, 11.68, 11.995, 12}},
      {easeInQuart, {2, 2.016, 2.4101, 6.096, 10.1451, 12}},
      {easeOutQuart, {2, 7.904, 11.0849, 11.984, 11.9999, 12}},
      {easeInOutQuart, {2, 2.128, 5.2805, 11.872, 11.9995, 12}},
      {easeInQuint, {2, 2.0032, 2.1845, 5.2768, 9.7378, 12}},
      {easeOutQuint, {2, 8.7232, 11.4967, 11.9968, 12, 12}},
      {easeInOutQuint, {2, 2.0512, 4.9525, 11.9488, 12, 12}},
      {easeInSine, {2, 2.4894, 4.3959, 8.9098, 11.2154, 12}},
      {easeOutSine, {2, 5.0902, 8.4945, 11.5106, 11.9692, 12}},
      {easeInOutSine, {2, 2.9549, 6.2178, 11.0451, 11.9384, 12}},
      {easeInExpo, {2.0098, 2.0391, 2.221, 4.5, 9.0711, 12}},
      {easeOutExpo, {2, 9.5, 11.5581, 11.9609, 11.9862, 11.9902}},
      {easeInOutExpo, {2.0049, 2.0781, 4.5, 11.9219, 11.9902, 11.9951}},
      {easeInCirc, {2, 2.202, 3.0697, 6, 8.8775, 12}},
      {easeOutCirc, {2, 8, 10.3516, 11.798, 11.9875, 12}},
      {easeInOutCirc, {2, 2.4174, 4.8206, 11.5826, 11.9749, 12}},
      {linear, {2, 4, 6.5, 10, 11.5, 12}},
      {spring, {2, 7.573, 12.0035, 11.7236, 12.0795, 12}},
      {easeInBounce, {2, 2.6, 4.4984, 8.975, 11.8109, 12}},
      {easeOutBounce, {2, 5.025, 10.1891, 11.4, 11.8453, 12}},
      {easeInOutBounce, {2, 3.1375, 6.6219, 10.8625, 11.9406, 12}},
      {easeInBack, {2, 1.5355, 1.0161, 4.942, 9.8059, 12}},
      {easeOutBack, {2, 9.058, 12.6525, 12.4645, 12.0392, 12}},
      {easeInOutBack, {2, 1.0744, 4.5941, 12.9256, 12.1118, 12}},
      {easeInElastic, {2, 1.9805, 2.1105, 0.75, 5.5355, 12}},
      {easeOutElastic, {2, 13.25, 12.4419, 12.0195, 11.9931, 12}},
      {easeInOutElastic, {2, 2.0781, 0.75, 11.9219, 11.9902, 12}},
  };
  int number = 0;
  for (const auto& [ease, values] : curves) {
    // Pins the numbers 0 to 31 to the names, so reordering the enumerators fails here even if each
    // curve is still right.
    EXPECT_EQ(static_cast<int>(ease), number++);
    for (std::size_t i = 0; i < kTimes.size(); ++i) {
      EXPECT_NEAR(GetValue(ease, 2, 12, kTimes[i]), values[i], 2e-4) << NameOf(ease) << " at " << kTimes[i];
    }
  }
}

TEST(Ease, OnlyLinearAndSpringStopAtTheEnds) {
  EXPECT_FLOAT_EQ(GetValue(linear, 2, 12, 1.5f), 12);
  EXPECT_FLOAT_EQ(GetValue(linear, 2, 12, -0.5f), 2);
  EXPECT_FLOAT_EQ(GetValue(spring, 2, 12, 1.5f), 12);
  // Beyond 1 the formula simply goes on: 2 + 10 * 2 * 2 is 42. The sine below has turned back
  // halfway by 1.5, and its range runs downwards.
  EXPECT_FLOAT_EQ(GetValue(easeInQuad, 2, 12, 2), 42);
  EXPECT_NEAR(GetValue(easeInOutSine, 1, 0, 1.5f), 0.5, 1e-6);
}

TEST(Ease, WhatIsNoCurveGivesZero) {
  // Zero lies outside the range from 2 to 12, so it cannot be mistaken for a start value. The
  // number 33 is past the table's last, 31.
  for (const EaseType ease : {punch, static_cast<EaseType>(33), static_cast<EaseType>(-1)}) {
    EXPECT_EQ(GetValue(ease, 2, 12, 0.5f), 0);
  }
}

}  // namespace
