/*
 * Checks the wakeboard ride from the countdown to the arrival, with a child who taps the water or
 * leaves it alone. Speed comes from the parallax layers, which carry the barriers past the rider,
 * while jumps, landings and crashes are counted by their sounds.
 */
#include "game/halls/attractions/wakeboard/beach.h"

#include "engine/physics/collider.h"
#include "game/framework/camera/camera_controller.h"
#include "tests/game/halls/attractions/ride_test.h"

namespace {

class Wakeboard : public RideTest<AttractionsBeach_General, LEVEL_TYPE::Attractions_Beach> {
 protected:
  float Speed() const { return level->_paralax->CurSpeed(); }
  void TapTheWater() { child.Tap({0.5f, -0.3f}); }
};

TEST_F(Wakeboard, NobodyMovesOrJumpsUntilTheCountdownIsOver) {
  TapTheWater();
  child.WaitSeconds(5.2f);
  // The tap during the countdown must have been dropped, not kept for later. The ride starts
  // between 5.2 and 5.7 seconds after entering.
  EXPECT_EQ(Speed(), 0);
  EXPECT_EQ(heard.Count(ASound::ABeach_Jump), 0);
  for (const ASound beep : {ASound::ABeach_3, ASound::ABeach_2, ASound::ABeach_1})
    EXPECT_EQ(heard.Count(beep), 1);

  child.WaitSeconds(0.5f);
  EXPECT_GT(Speed(), 0);
  TapTheWater();
  // This second tap finds the rider already in the air and must not start another jump.
  TapTheWater();
  EXPECT_EQ(heard.Count(ASound::ABeach_Jump), 1);
}

TEST_F(Wakeboard, TheRopeReachesPastTheEdgeAndTightensUnderTow) {
  const auto rope = InLevel<AttractionsBeach_CharacterRope>();
  const auto middle = InLevel<Rigidbody2D>();
  EXPECT_GT(rope->GetNode().Find("far")->Position().x, CameraController::CameraSize().x / 2);

  const Vec2 slack = middle->Position();
  child.WaitUntil([&] { return Speed() == kTowingSpeed; });
  // At full tow the middle of the rope has to rise by more than 0.15 while it stays at the same x.
  EXPECT_GT(middle->Position().y, slack.y + 0.15f);
  EXPECT_NEAR(middle->Position().x, slack.x, 0.01f);
}

TEST_F(Wakeboard, ABarrierBurstsOnceAndSlowsTheRideForAMoment) {
  child.WaitUntil([&] { return heard.Count(ASound::ABeach_Crash) > 0; });
  // The barrier that was hit remains first in its layer, but with its collider off it cannot crash
  // again.
  EXPECT_FALSE(
      level->_paralax->GetLayer("Layer_Barrier")->ItemFirst()->GetComponent<Collider2D>()->IsEnabled());
  child.WaitSeconds(0.5f);
  // Half a second after the crash the speed is about 0.5, and 1.1 seconds later it is back at the
  // towing speed.
  EXPECT_NEAR(Speed(), 0.5f, 0.05f);
  child.WaitSeconds(1.1f);
  EXPECT_EQ(Speed(), kTowingSpeed);
  EXPECT_EQ(heard.Count(ASound::ABeach_Crash), 1);
}

TEST_F(Wakeboard, AChildWhoNeverJumpsHitsEveryBarrierAndArrivesAllTheSame) {
  child.WaitUntil([&] { return Records() > 0; }, 180);
  EXPECT_GT(level->_paralax->DistanceTotal(), 180);
  EXPECT_EQ(Speed(), 0);
  // Every barrier that the layer generated must have been hit exactly once.
  EXPECT_EQ(heard.Count(ASound::ABeach_Crash),
            level->_paralax->GetLayer("Layer_Barrier")->TotalGenItemsCount());
}

TEST_F(Wakeboard, AJumpInTimeClearsEveryBarrier) {
  PlayToTheEnd(child);
  // Without enough landings, a ride that met no barriers would pass the check for no crashes as
  // well.
  EXPECT_GT(heard.Count(ASound::ABeach_Landing), 15);
  EXPECT_EQ(heard.Count(ASound::ABeach_Crash), 0);
}

}  // namespace
