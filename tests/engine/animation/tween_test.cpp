/*
 * Runs tweens on a bare node frame by frame, and checks curves and splines by sampling them.
 * Noting fills a tween's callbacks so that each writes its frame and what happened into one
 * string; comparing that string checks values, order and timing at once. A frame lasts 1/60 s.
 */
#include "engine/animation/tween.h"

#include "engine/animation/bezier_spline.h"
#include "engine/animation/curve.h"
#include "tests/support/world.h"

namespace {

using testing::ElementsAre;
using TweenEngine::LoopType;
using TweenEngine::Tween;

class Tweens : public testing::Test {
 protected:
  /// Notes each callback, with its frame.
  Tween Noting(Tween tween) {
    tween.onStart = [this] { Note("start"); };
    tween.onUpdate = [this](float value) { Note(fmt::format("{:.3}", value)); };
    tween.onComplete = [this] { Note("end"); };
    return tween;
  }

  void Note(const std::string& what) { notes += fmt::format("{}:{} ", Time::Frame(), what); }

  Node& node = *Node::Create("toy");
  std::string notes;
};

constexpr float kTwoFrames = 2 * Time::kStep;

TEST_F(Tweens, StartOnceAfterTheDelayAndWaitItAgainBeforeEachRepeat) {
  // The start is noted once, on frame 2, but the delay counts again after the end on frame 4: the
  // way back begins on frame 6.
  TweenEngine::ValueTo(node, 1, 3,
                       Noting({.time = kTwoFrames, .delay = kTwoFrames, .loop = LoopType::pingPong}));
  StepFrames(8);
  EXPECT_EQ(notes, "2:start 2:1 3:2 4:3 4:end 6:3 7:2 8:1 8:end ");
}

TEST_F(Tweens, OneOfNoTimeStillRunsOnALaterFrameAndEndsExactly) {
  // The exponential curve ends a thousandth short, which would be noted as 6.99. The tween must
  // therefore finish on the target itself.
  TweenEngine::ValueTo(node, 0, 7, Noting({.time = 0, .ease = EaseType::easeOutExpo}));
  EXPECT_EQ(notes, "");
  StepFrames(2);
  EXPECT_EQ(notes, "1:start 1:7 1:end ");
}

TEST_F(Tweens, ACallbackMayStopItsNodesTweensAndStartAnother) {
  const auto replace = [this] {
    // Also stops the second tween, which is due on this same frame and must leave no note. The
    // replacement first runs on the next frame.
    TweenEngine::Stop(node);
    TweenEngine::ValueTo(node, 0, 5, Noting({.time = 0}));
  };
  TweenEngine::ValueTo(node, 0, 1, {.time = 0, .onComplete = replace});
  TweenEngine::ValueTo(node, 0, 9, Noting({.time = 0}));
  StepFrames(3);
  EXPECT_EQ(notes, "2:start 2:5 2:end ");
}

TEST_F(Tweens, APauseInTheStartCallbackHoldsTheUpdateBack) {
  Tween tween = Noting({.time = 0});
  // Running this callback again after Resume would pause the tween again, so the notes on frame 4
  // also show that a start is not repeated.
  tween.onStart = [this] { TweenEngine::Pause(node); };
  TweenEngine::ValueTo(node, 0, 1, tween);
  StepFrames(3);
  TweenEngine::Resume(node);
  StepFrames(2);
  EXPECT_EQ(notes, "4:1 4:end ");
}

TEST_F(Tweens, EndWhenTheirNodeIsSwitchedOffButWaitIfItIsOffAlready) {
  TweenEngine::ValueTo(node, 0, 1, Noting({.time = 0}));
  node.SetActive(false);
  TweenEngine::ValueTo(node, 0, 2, Noting({.time = 0}));
  StepFrames(2);
  node.SetActive(true);
  StepFrames(2);
  EXPECT_EQ(notes, "3:start 3:2 3:end ");
}

TEST_F(Tweens, MovesLastTheirDistanceOverTheirSpeedAndTurnsTakeTheShorterWay) {
  node.SetLocalPosition({1, 1, 4});
  node.SetLocalAngle(350);
  // A distance of 1 at speed 2 and a turn of 30 degrees at 60 a second both take 0.5 s, or 30
  // frames. The turn passes 0, so halfway is 5; x and z are not named and stay.
  TweenEngine::MoveTo(node, {.y = 2}, {.speed = 2});
  TweenEngine::RotateTo(node, 20, {.speed = 60});
  StepFrames(15);
  EXPECT_THAT(node.Position(), IsAt(1, 1.5f));
  EXPECT_NEAR(node.Angle(), 5, 1e-3f);
  EXPECT_EQ(StepUntil([&] { return TweenEngine::Count(node) == 0; }), 15);
  EXPECT_EQ(node.Position(), Vec3(1, 2, 4));
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndStaysAtItsEnds) {
  const Curve curve({{0, 0}, {0.1f, 0.9f}, {0.85f, 1}, {1, -1}});
  EXPECT_THAT(
      (std::array{curve.Evaluate(-1), curve.Evaluate(0.1f), curve.Evaluate(0.85f), curve.Evaluate(2)}),
      ElementsAre(0, 0.9f, 1, -1));
  // The steep fall after 0.85 would make a plain smooth curve bulge above 1 just before that key.
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1);
}

TEST(BezierSpline, RunsAtAnEvenSpeedAlongACircle) {
  const auto circle = Spawn<BezierSpline>(R"(
    at: [5, 0]
    scale: 2
    BezierSpline:
      _closed: true
      _anchors: [{at: [1, 0], handle: [0, 0.5523]}, {at: [0, 1], handle: [-0.5523, 0]},
                 {at: [-1, 0], handle: [0, -0.5523]}, {at: [0, -1], handle: [0.5523, 0]}])");
  // Handles of 0.5523 make four Bezier pieces nearly a unit circle, which the node's scale turns
  // into radius 2. Taking t as the raw Bezier parameter would miss the point at 0.1 by about
  // 0.007, more than allowed below.
  EXPECT_NEAR(circle->Length(), 4 * kPi, 0.01f);
  for (const float t : {0.0f, 0.1f, 0.4f, 0.9f, 1.0f}) {
    EXPECT_LT(Distance(circle->GetPointAt(t), Vec2{5, 0} + Vec2::FromAngle(360 * t) * 2), 0.005f) << t;
  }
}

}  // namespace
