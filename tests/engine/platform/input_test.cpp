/*
 * Feeds raw finger events and window sizes in, and checks what the game sees: touches frame by
 * frame, and the viewport it draws in.
 */
#include "engine/platform/input.h"

#include "engine/platform/screen.h"
#include "tests/support/world.h"

namespace {

/// Steps, and spells the game's touches: finger, phase and x.
std::string NextTouches() {
  StepFrames();
  std::string touches;
  for (const Touch& touch : Input::Touches()) {
    // The phase's number picks the sign, so 0, 1 and 2 spell began, held and ended.
    touches += fmt::format("{}{}{} ", touch.fingerId, "v-^"[static_cast<int>(touch.phase)], touch.position.x);
  }
  return touches;
}

TEST(Input, EveryPressAndReleaseGetsAFrameAndOlderFingersComeFirst) {
  Input::Press(7, {1, 0});
  Input::Press(0, {2, 0});
  Input::Release(7, {3, 0});
  Input::Press(7, {4, 0});
  EXPECT_EQ(NextTouches(), "7v1 0v2 ");
  EXPECT_EQ(NextTouches(), "7^3 0-2 ");
  // Finger 7's second press is newer than finger 0's, so it now comes second.
  EXPECT_EQ(NextTouches(), "0-2 7v4 ");
  Input::ReleaseAll();
  EXPECT_EQ(NextTouches(), "0^2 7^4 ");
  EXPECT_EQ(NextTouches(), "");
}

TEST(Input, AFingerThatBeginsOnTheOverlayNeverReachesTheGame) {
  Input::SetOverlay([](Vec2 pixel) { return pixel.x < 10; });
  Input::Press(0, {5, 0});
  Input::Press(1, {50, 0});
  EXPECT_EQ(NextTouches(), "1v50 ");
  Input::Move(0, {60, 0});
  Input::Move(1, {5, 0});
  // Where a finger goes down decides for its whole life; AllTouches still lists both.
  EXPECT_EQ(NextTouches(), "1-5 ");
  EXPECT_EQ(Input::AllTouches().size(), 2u);
}

TEST(Screen, TheGameKeepsItsShapeBetweenBars) {
  Screen::Open(3000, 900);
  // The game is 20:9, so a height of 900 gives a width of 2000 and bars of 500.
  EXPECT_EQ(Screen::GameViewport(), (Rect{500, 0, 2000, 900}));
  Screen::Resize(1000, 1000);
  EXPECT_EQ(Screen::GameViewport(), (Rect{0, 275, 1000, 450}));
}

}  // namespace
