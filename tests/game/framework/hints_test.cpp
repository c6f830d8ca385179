#include "engine/platform/data_folder.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/hints/tutorial_controller.h"
#include "tests/game/framework/touch_stage.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr char kLevel[] = R"(
children:
  bun: {at: [-1, 0.5]}
  bags:
    children:
      red: {at: [1, -0.5]}
      blue: {at: [0, -0.5], active: false}
  hints:
    use: framework/hints/hints
    children:
      Tap: {use: framework/hints/tap, with: {target: /bags/*}}
      Hold: {use: framework/hints/hold, with: {target: /bun, seconds: 2}}
      Drag: {use: framework/hints/drag, with: {from: /bun, to: /bags/*}}
      Stir: {use: framework/hints/circle, with: {target: /bun, radius: 0.5, start: 0}}
      Walk:
        TutorialFinger_ObjectsContainer: {}
        children:
          start: {TutorialFinger_ObjectPoint: {_positions: [[-1.5, 0, 9]]}}
          skipped: {TutorialFinger_ObjectPoint: /bags/blue}
          end: {TutorialFinger_ObjectPoint: {_positions: [[1, 1]], _positionUseY: false, _positionShift: [0.5, 0], _speed: 2}}
      Orbit:
        TutorialFinger_ObjectsContainer: {}
        TutorialFinger_ObjectRound: {_transforms: /bun, _isLocal: true}
)";

class Hints : public TouchStage {
 protected:
  Hints() { StepFrames(); }

  static TutorialController& Tutorial() { return *TutorialController::instance; }
  static Vec3 Finger() { return Tutorial()._finger->Position(); }
  static bool IsInSight() {
    return Tutorial()._finger->GetNode().Find("hand")->GetComponent<SpriteRenderer>()->color.a > 0;
  }

  static float SecondsUntil(const std::function<bool()>& condition) {
    return StepUntil(condition) * Time::kStep;
  }
  static void WaitForGestures() {
    // The subscription outlives this call, so the handler shares ownership of the flag. A plain
    // local captured by reference would be written to after its lifetime when a later showing
    // raises the event again.
    const auto begun = std::make_shared<bool>();
    Tutorial()._finger->OnTutorialFinger_ShowComplete.Subscribe([begun] { *begun = true; });
    StepUntil([&] { return *begun; });
  }
  static bool StaysAway() {
    // Ten seconds is well beyond the three that pass between showings, so a finger that is merely
    // late is still caught. A hand that is visible on entry fails the check at once.
    for (int frame = 0; frame < 10 * Time::kFramesPerSecond && !IsInSight(); ++frame) StepFrames();
    return !IsInSight();
  }

  /// Frames go by between a wait's end and the first trace of the finger.
  static constexpr float kSlack = 0.06f;
  Ref<Node> level = Spawn(kLevel);
};

TEST_F(Hints, TheFingerShowsADragAgainAndAgain) {
  Tutorial().Play("Drag", false);
  EXPECT_EQ(Tutorial().SettingName(), "Drag");
  // The first showing comes one second after Play, the repeat three seconds after the drag has
  // ended.
  for (const float wait : {1.0f, 3.0f}) {
    EXPECT_NEAR(SecondsUntil(IsInSight), wait, kSlack);
    EXPECT_EQ(Finger(), Vec3(-1, 0.5f, -50));
    StepUntil(std::not_fn(IsInSight));
    EXPECT_EQ(Finger(), Vec3(1, -0.5f, -50));
  }
}

TEST_F(Hints, ATouchSendsTheFingerAwayUntilAWhileAfterTheRelease) {
  Tutorial().Play("Drag", false);
  WaitForGestures();
  Press({0, 0});
  // Press has stepped one frame already; the hand gets one more to vanish, because StaysAway fails
  // on a hand that is still visible when it begins.
  StepFrames();
  EXPECT_TRUE(StaysAway());
  Release({0, 0});
  EXPECT_NEAR(SecondsUntil(IsInSight), 3, kSlack);
}

TEST_F(Hints, AFingerThatRestsOnTheScreenHoldsBackTheFirstShowing) {
  Tutorial().Play("Tap", false);
  Press({0, 0});
  EXPECT_TRUE(StaysAway());
  Release({0, 0});
  // The release starts the three-second wait, not the one second that a fresh Play has.
  EXPECT_NEAR(SecondsUntil(IsInSight), 3, kSlack);
}

TEST_F(Hints, ACompletedHintIsNeverOfferedAgainNotEvenAfterARestart) {
  const TemporaryFolder folder;
  DataFolder::Set(folder.Path());
  Tutorial().Play("Drag", false);
  StepUntil(IsInSight);
  // With true as the second argument, a name other than the playing hint's leaves that hint
  // running.
  Tutorial().Stop("Tap", true);
  EXPECT_TRUE(Tutorial().IsPlay());
  Tutorial().Stop("Drag", true);
  EXPECT_EQ(Settings::GetInt("tutorialKey_Drag"), 1);
  Tutorial().Play("Drag", false);
  StepFrames();
  EXPECT_TRUE(StaysAway());

  // The game is started again, and reads what was stored.
  level->Destroy();
  // The old level has to be gone before the settings are read again and a new controller is
  // spawned.
  StepFrames();
  Settings::Load();
  level = Spawn(kLevel);
  // The first name that can be offered wins: Unknown is no hint of the level and Drag is stored as
  // completed, which leaves Tap. Asking for Drag afterwards does not displace it.
  Tutorial().Play({"Unknown", "Drag", "Tap"});
  EXPECT_EQ(Tutorial().SettingName(), "Tap");
  Tutorial().Play("Drag", false);
  EXPECT_EQ(Tutorial().SettingName(), "Tap");
  DataFolder::Set({});
}

TEST_F(Hints, StoppingByAnotherNameCompletesNothing) {
  Tutorial().Play("Tap", false);
  // Without the second argument the playing hint does stop, even though the name is another's.
  Tutorial().Stop("Drag");
  EXPECT_FALSE(Tutorial().IsPlay());
  Tutorial().PlayNext(true);
  EXPECT_EQ(Tutorial().SettingName(), "");
}

TEST_F(Hints, AHintStoppedBeforeItShowsNeverDoes) {
  Tutorial().Play("Drag", false);
  StepSeconds(0.5f);
  Tutorial().Stop(false);
  EXPECT_TRUE(StaysAway());

  // The event is raised before the hand becomes visible, so stopping from inside its handler must
  // still prevent the showing.
  Tutorial()._finger->OnTutorialFinger_Show.Subscribe([] { Tutorial().Stop(false); });
  Tutorial().Play("Drag", false);
  EXPECT_TRUE(StaysAway());
}

TEST_F(Hints, WithoutAnActiveTargetItTriesAgainUntilTheLevelOffersOne) {
  level->Find("bags/red")->SetActive(false);
  int tries = 0;
  Tutorial()._finger->OnTutorialFinger_Show.Subscribe(
      [&] { level->Find("bags/blue")->SetActive(++tries == 3); });
  Tutorial().Play("Tap", false);
  EXPECT_NEAR(SecondsUntil(IsInSight), 3, kSlack);
  EXPECT_THAT(Finger(), IsAt(0, -0.5));
}

TEST_F(Hints, TheFingerGoesAlongWithItsTargetAndOutlivesIt) {
  Tutorial().Play("Drag", false);
  StepUntil(IsInSight);
  level->Find("bun")->SetX(0.3f);
  StepFrames();
  EXPECT_THAT(Finger(), IsAt(0.3, 0.5));

  WaitForGestures();
  // Now no bag is active: red is gone and blue was off from the start. The drag under way has to
  // end and the finger has to come back regardless.
  level->Find("bags/red")->Destroy();
  StepUntil(std::not_fn(IsInSight));
  StepUntil(IsInSight);
}

TEST_F(Hints, StepsKeepToTheirSpeedAndAxesAndOneWithoutATargetIsSkipped) {
  Tutorial().Play("Walk", false);
  WaitForGestures();
  EXPECT_EQ(Finger(), Vec3(-1.5f, 0, -50));
  // The end point is 1 + 0.5 = 1.5 in x, while y stays 0 because the step does not use it. That
  // makes 3 units at speed 2, so 1.5 seconds, with no time spent on the inactive blue bag.
  EXPECT_NEAR(SecondsUntil([] { return Finger() == Vec3(1.5f, 0, -50); }), 1.5, kSlack);
}

TEST_F(Hints, AHoldStaysDownForItsTime) {
  Tutorial().Play("Hold", false);
  WaitForGestures();
  EXPECT_GT(SecondsUntil(std::not_fn(IsInSight)), 2.5);
  EXPECT_THAT(Finger(), IsAt(-1, 0.5));
}

TEST_F(Hints, ASweepStartsBesideItsTargetAndRunsClockwise) {
  Tutorial().Play("Orbit", false);
  StepUntil(IsInSight);
  EXPECT_EQ(Finger(), Vec3(-0.5f, 0.5f, -50));

  Tutorial().Play("Stir", false);
  WaitForGestures();
  StepSeconds(0.5f);
  // The circle begins at (-0.5, 0.5), right of the bun. A finger below the bun after half a second
  // means clockwise, and after a whole second it is half way round, at x = -1 - 0.5.
  EXPECT_LT(Finger().y, 0.2);
  StepSeconds(0.5f);
  EXPECT_THAT(Finger(), IsAt(-1.5, 0.5));
}

}  // namespace
