#include "game/mall/map/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Layout {
  std::string name;
  std::vector<Map_Frame> frames;
  /// Left of the middle less than right, as on a map: 4:3 and 20:9.
  Map_Reach reach;
};

std::vector<Layout> Layouts() {
  // A hall: its exit and checkout near one another at the left end, then doors 3.1 apart, with the frame of
  // each a little right of its door, as beside the panel; the last frame left of its door, as a ride's.
  const std::vector<Map_Frame> hall{{0.55, 0.78}, {1.88, 2.1}, {4.95, 5.17}, {8.05, 8.28}, {11.15, 11.1}};
  constexpr Map_Reach kNarrow{0.45f, 0.57f};
  return {{"narrow", hall, kNarrow},
          {"wide", hall, {0.45f, 1.46f}},
          {"one door", {{3, 3.3}}, kNarrow},
          {"none", {}, kNarrow}};
}

TEST(MapView, FollowsTheWalkerSmoothlyNeverBackAndKeepsItWithinReach) {
  for (const auto& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    constexpr float kStep = 0.001f;
    float before = Map_ViewMiddle(-2, layout.frames, layout.reach);
    float steepest = 0;
    for (float walker = -2 + kStep; walker < 16; walker += kStep) {
      const float middle = Map_ViewMiddle(walker, layout.frames, layout.reach);
      ASSERT_GE(middle, before - 1e-5f) << walker;
      ASSERT_LE(walker - middle, layout.reach.right + 1e-5f) << walker;
      ASSERT_LE(middle - walker, layout.reach.left + 1e-5f) << walker;
      steepest = std::max(steepest, (middle - before) / kStep);
      before = middle;
    }
    // A jump would show as a step thousands of times the walker's.
    EXPECT_LT(steepest, 6);
  }
}

TEST(MapView, FramesTheDoorThatTheWalkerStandsBeforeAndElseTheWalker) {
  const auto hall = Layouts().front().frames;
  constexpr Map_Reach kNarrow{0.45f, 0.57f};
  constexpr Map_Reach kWide{0.45f, 1.46f};
  struct Case {
    float walker;
    Map_Reach reach;
    float middle;
  };
  const Case cases[] = {
      // Before a door, on either side, where the frame is within reach.
      {4.95f - 0.2f, kNarrow, 5.17f},
      {4.95f + 0.6f, kNarrow, 5.17f},
      {8.05f + 0.6f, kWide, 8.28f},
      // Further left the frame is out of reach, and the walker keeps to the edge of it.
      {4.95f - 0.6f, kNarrow, 4.35f + 0.45f},
      {8.05f - 0.6f, kWide, 7.45f + 0.45f},
      // Halfway between two doors, and beyond the last.
      {6.5f, kNarrow, 6.5f},
      {14, kNarrow, 14},
      // The checkout, near the exit.
      {1.88f + 0.3f, kNarrow, 2.1f},
  };
  for (const Case& each : cases) {
    EXPECT_NEAR(Map_ViewMiddle(each.walker, hall, each.reach), each.middle, 1e-4f) << each.walker;
  }
}

}  // namespace
