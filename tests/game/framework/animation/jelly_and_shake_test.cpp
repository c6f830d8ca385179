/*
 * Steps wobbling and shaking objects to chosen moments and compares their scale, position and
 * angle with values worked out from the curves. The jelly tests cover callbacks, interruptions,
 * delays and loops. Bobbing starts a shake with a period of one second in its constructor, so its
 * tests begin with the shake already playing, and completions counts the ends it reports.
 */
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/shake.h"
#include "tests/support/world.h"

namespace {

using ShakeState = Shake_Main::SHAKE_STATE;

// The jelly's wave, cos²(πt/2) sin(10t), at t = 0.1 and 0.5.
constexpr float kWaveAtTenth = 0.82088f;
constexpr float kWaveAtHalf = -0.47946f;

TEST(Jelly, WobblesAroundTheRestScaleAndCallsBackOnce) {
  const auto jelly = Spawn<ObjectJelly>("{scale: 2, ObjectJelly: {_delay: 5}}");
  int calls = 0;
  jelly->Play([&] { ++calls; });
  StepSeconds(0.1f);
  // The wave moves the axes in opposite directions by a tenth of its height: about 1.918 wide and
  // 2.082 high. The _delay of 5 does not hold back Play.
  EXPECT_THAT(jelly->GetNode().LocalScale(), IsAt(2 - kWaveAtTenth / 10, 2 + kWaveAtTenth / 10));
  StepSeconds(0.4f);
  EXPECT_THAT(jelly->GetNode().LocalScale(), IsAt(2 - kWaveAtHalf / 10, 2 + kWaveAtHalf / 10));
  StepSeconds(0.5f);
  EXPECT_THAT(jelly->GetNode().LocalScale(), IsAt(2, 2));
  EXPECT_FALSE(jelly->IsPlay());
  EXPECT_EQ(calls, 1);
}

TEST(Jelly, ACallbackStoredFromWithinTheCallbackIsLost) {
  const auto jelly = Spawn<ObjectJelly>("ObjectJelly: {}");
  int secondCalls = 0;
  jelly->Play([&] { jelly->Play([&] { ++secondCalls; }); });
  StepSeconds(1.5f);
  // The first wobble ends after 1 second and its callback starts another, which is halfway through
  // here. It runs to its end, but the callback given with it is not called.
  EXPECT_TRUE(jelly->IsPlay());
  StepSeconds(1);
  EXPECT_EQ(secondCalls, 0);
}

TEST(Jelly, AnInterruptedWobbleNeverLeavesTheObjectSquashed) {
  const auto root = Spawn("{use: framework/jelly, scale: 2}");
  const auto jelly = root->GetComponentInChildren<ObjectJelly>();
  // Playing again must not take the squashed scale for the scale at rest, or the new wobble would
  // end there. Switching the root off comes last because nothing switches it on again.
  const std::function<void()> interruptions[] = {
      [&] { jelly->Stop(); },
      [&] {
        jelly->Play();
        StepSeconds(1);
      },
      [&] { root->SetActive(false); },
  };
  for (const auto& interrupt : interruptions) {
    jelly->Play();
    StepSeconds(0.1f);
    EXPECT_LT(root->LocalScale().x, 1.95);
    interrupt();
    EXPECT_THAT(root->LocalScale(), IsAt(2, 2));
    EXPECT_FALSE(jelly->IsPlay());
  }
}

TEST(JellyExt, WaitsBothDelaysDrivesItsChannelsAndLoopsUntilStopped) {
  const auto jelly = Spawn<ObjectJellyExt>(R"(
    at: [1, 1]
    angle: 90
    ObjectJellyExt: {_transformRotation: 100, _transformPosition: [0, 2], _playDelay: 0.5, _loopDelay: 0.2, _loopType: loop}
  )");
  Node& node = jelly->GetNode();
  jelly->Play();
  StepSeconds(0.4f);
  jelly->Stop();
  // Stopped after 0.4 of the 0.7 seconds of delay, the wobble must not begin later.
  StepSeconds(0.5f);
  EXPECT_EQ(node.Angle(), 90);

  jelly->Play();
  StepSeconds(0.7f);
  EXPECT_EQ(node.Angle(), 90);
  // The template drives only angle and position, so a scale set from outside has to survive.
  node.SetLocalScale(3);
  // The second step covers the remaining 0.9 seconds of the wave, the loop delay of 0.2 and 0.1 of
  // the next wave. It lands on the same height, since _playDelay is not waited for again.
  for (const float seconds : {0.1f, 1.2f}) {
    StepSeconds(seconds);
    EXPECT_NEAR(node.Angle(), 90 + 10 * kWaveAtTenth, 1e-2);
    EXPECT_THAT(node.Position(), IsAt(1, 1 + 0.2 * kWaveAtTenth));
    EXPECT_THAT(node.LocalScale(), IsAt(3, 3));
  }
  EXPECT_FALSE(jelly->IsPlay());
  jelly->Stop();
  StepSeconds(0.5f);
  EXPECT_THAT(node.Position(), IsAt(1, 1));
}

TEST(Shake, FollowsItsCurve) {
  // The plain curve is a sine with a period of _time: with 3 and an amplitude of 2 it gives 2
  // sin(30°) = 1. The half sine gives sin(45°), damping multiplies by cos²(π/8), and a period of
  // 0.2 is in its second round, at 1.25 turns.
  const std::pair<std::string, float> heightsAfterAQuarterSecond[] = {
      {"", 1},
      {"_time: 3, _amplitude: 2", 1},
      {"_curveType: sin_half", 0.70711f},
      {"_timeScale: 3", -1},
      {"_time: 2, _timeShift: 0.5", 0.97706f},  // sin(π/4 + 1)
      {"_usingDamping: true", 0.85355f},
      {"_time: 0.2", 1},
  };
  for (const auto& [fields, height] : heightsAfterAQuarterSecond) {
    const auto shake =
        Spawn<Shake_Main>("{at: [5, 5], Shake_Position: {_isPlayFromAwake: true, " + fields + "}}");
    StepSeconds(0.25f);
    EXPECT_THAT(shake->Position(), IsAt(5, 5 + height)) << fields;
  }
}

TEST(Shake, TemplatesOnOneNodeRunSideBySide) {
  const auto node = Spawn("{use: [framework/bob, framework/breathe, framework/spin], angle: 10}");
  StepSeconds(2.5f);
  EXPECT_THAT(node->Position(), IsAt(0, 0.02));
  EXPECT_THAT(node->LocalScale(), IsAt(0.98, 1.02));
  EXPECT_NEAR(node->Angle(), 100, 1e-2);
}

class Bobbing : public ::testing::Test {
 protected:
  Bobbing() {
    shake->OnShake_Complete.Subscribe([this] { ++completions; });
    shake->Play();
  }

  float Height() const { return shake->Position().y; }

  Ref<Shake_Main> shake = Spawn<Shake_Main>("Shake_Position: {}");
  int completions = 0;
};

TEST_F(Bobbing, SettlesAtTheNearerEndInTheTimeThatTheSpeedGives) {
  struct Case {
    float secondsPlayed;
    float speed;
    int framesToSettle;
  };
  // A positive speed divides the distance to the nearer end of the period: 1.3 is 0.3 past an end,
  // so 18 frames, and 0.8 is 0.2 short of one, so 6 at double speed. A negative speed is the
  // duration itself, 0.5 seconds or 30 frames, and zero settles at once.
  for (const auto [seconds, speed, frames] :
       {Case{0.3f, 0, 0}, {1.3f, 1, 18}, {0.3f, -0.5f, 30}, {0.8f, 2, 6}}) {
    shake->Play();
    StepSeconds(seconds);
    // Must come before Stop, which completes within the call when the speed is zero.
    completions = 0;
    shake->Stop(speed);
    EXPECT_EQ(StepUntil([&] { return completions == 1; }), frames);
    EXPECT_NEAR(Height(), 0, 1e-3);
  }
}

TEST_F(Bobbing, StoppedBeforeItsFirstFrameRaisesNothing) {
  shake->Stop();
  StepSeconds(0.25f);
  EXPECT_EQ(Height(), 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(Bobbing, PlayedAgainWhileSettlingCanStillBeStopped) {
  StepSeconds(0.3f);
  shake->Stop(-0.5f);
  StepSeconds(0.1f);
  shake->Play();
  StepSeconds(1.25f);
  EXPECT_EQ(shake->ShakeState(), ShakeState::play);
  // The new play starts from zero, so 1.25 seconds end at a peak. The abandoned settling neither
  // pulls it back nor adds to completions.
  EXPECT_NEAR(Height(), 1, 1e-3);

  shake->Stop();
  StepSeconds(0.3f);
  EXPECT_NEAR(Height(), 0, 1e-3);
  EXPECT_EQ(completions, 1);
}

TEST_F(Bobbing, ResumesAfterAPauseAndStartsAgainAfterDeactivation) {
  StepSeconds(0.25f);
  shake->Pause();
  StepSeconds(0.4f);
  shake->Play();
  StepSeconds(0.5f);
  // The pause does not count: 0.25 + 0.5 seconds are three quarters of the period, its lowest
  // point.
  EXPECT_NEAR(Height(), -1, 1e-3);

  shake->GetNode().SetActive(false);
  shake->GetNode().SetActive(true);
  StepSeconds(0.25f);
  // Had the curve gone on from three quarters, the height would be 0; it starts from the
  // beginning, without a call to Play.
  EXPECT_NEAR(Height(), 1, 1e-3);
}

TEST_F(Bobbing, PausedWhenStoppedOrSettlingItPlaysAfreshWhenPlayedAgain) {
  for (const float speed : {0.0f, -0.5f}) {
    StepSeconds(0.3f);
    shake->Stop(speed);
    shake->Pause();
    shake->Play();
    EXPECT_EQ(shake->ShakeState(), ShakeState::play) << speed;
    StepSeconds(1.25f);
    // Resuming from 0.3 would give about -0.31 here instead of the peak.
    EXPECT_NEAR(Height(), 1, 1e-3) << speed;
  }
}

TEST_F(Bobbing, WithoutALoopCompletesByItself) {
  // Raises no completion before the first frame, so the one awaited below comes from the play of
  // 0.5 seconds.
  shake->Stop();
  shake->Play({.time = 0.5f, .loopType = TweenEngine::LoopType::none});
  EXPECT_EQ(StepUntil([&] { return completions == 1; }), 30);
  EXPECT_EQ(shake->ShakeState(), ShakeState::stop);
}

TEST(RandomGroups, GiveEachMemberItsOwnSettings) {
  const auto root = Spawn(R"(
    Shake_Random: {_timeRange: 1, _amplitudeRange: [0.02, 0.04], _koeffXRange: 1}
    ObjectJellyRnd: {_delayRange: [0.1, 0.5]}
    children:
      weed: {repeat: 20, use: framework/jelly, Shake_Position: {}}
  )");
  root->GetComponent<ObjectJellyRnd>()->Play();
  StepSeconds(0.25f);
  int leaningLeft = 0;
  int wobbling = 0;
  for (const auto& weed : root->Children()) {
    // With a period of 1 a quarter second is the peak, where the offset equals the member's own
    // amplitude, between 0.02 and 0.04.
    EXPECT_NEAR(std::abs(weed->Position().x), 0.03, 0.01);
    leaningLeft += weed->Position().x < 0;
    wobbling += weed->LocalScale().x != 1;
  }
  // Allows 1 to 19 of the twenty, so it fails only when all lean the same way. The wobble count
  // likewise needs some delays to be over and others not.
  EXPECT_NEAR(leaningLeft, 10, 9);
  EXPECT_NEAR(wobbling, 10, 9);
}

}  // namespace
