/*
 * Rides the roller coaster and checks boarding, speed, camera and arrival. Start waits for the
 * riders to sit, taps the button and returns with the car under way. Speeds are then measured as
 * the share of the track covered in a second, and compared with one another instead of with fixed
 * numbers. The last test leaves the level's own track aside and spawns a tiny one with very few
 * samples.
 */
#include "game/halls/attractions/roller/roller_coaster.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/halls/attractions/roller/camera.h"
#include "tests/game/halls/attractions/ride_test.h"

namespace {

class RollerCoaster : public RideTest<AttractionsRoller_General, LEVEL_TYPE::Attractions_Roller> {
 protected:
  static Ref<Camera> View() { return CameraController::instance->_cameraMain; }
  static std::string RidersClip() { return InLevel<Common_Character>()->_animatorPlayer->ClipName(); }

  void WaitForBoarding() {
    child.WaitUntil([&] { return CanTouch(level->_button); });
  }

  // The car may set off some frames after the tap, so the last wait is needed before anything
  // reads its progress.
  void Start() {
    WaitForBoarding();
    child.Tap(level->_button);
    child.WaitUntil([&] { return level->_car->IsPlay(); });
  }

  // The difference in progress over one second serves as the speed. The car must be under way and
  // stay so for that second.
  float ShareCoveredInASecond() {
    const float before = level->_car->Progress();
    child.WaitSeconds(1);
    return level->_car->Progress() - before;
  }
};

TEST_F(RollerCoaster, RidersCrossGrassAndThenPlanksAndSitBeforeTheButtonWakes) {
  // At this moment the riders are still on the grass, so no step on wood may have been heard yet.
  child.WaitSeconds(0.6f);
  EXPECT_GT(heard.Count(ASound::ARoller_Stepgrass), 0);
  EXPECT_EQ(heard.Count(ASound::ARoller_Stepwood), 0);

  WaitForBoarding();
  EXPECT_GT(heard.Count(ASound::ARoller_Stepwood), 0);
  for (const auto& rider : AllInLevel<Common_Character>())
    EXPECT_EQ(rider->_animatorPlayer->ClipName(), "sitting_idle");
}

TEST_F(RollerCoaster, HoldingTriplesTheSpeedWidensTheViewAndThrillsTheRiders) {
  Start();
  EXPECT_FALSE(level->_button->GetComponent<TouchObject>()->IsTouchable());
  const auto sparks = level->_car->GetNode().GetComponentInChildren<ParticleSystem>();
  const float normal = ShareCoveredInASecond();
  EXPECT_EQ(sparks->rate, 0);

  child.Press(View());
  // Speed and view change gradually. Measuring before they settle would mix the normal speed with
  // the fast one.
  child.WaitSeconds(2.1f);
  // If the car covered 0.02 of the track in the normal second, it must now cover about 0.06.
  EXPECT_NEAR(ShareCoveredInASecond() / normal, 3, 0.01f);
  EXPECT_EQ(View()->orthographicSize, 2);
  EXPECT_EQ(sparks->rate, 222);
  EXPECT_EQ(RidersClip(), "sitting_happy");

  child.Release();
  // Letting go takes as long to settle, after which speed, view and clip must all be back where
  // they began.
  child.WaitSeconds(2.1f);
  EXPECT_NEAR(ShareCoveredInASecond() / normal, 1, 0.01f);
  EXPECT_EQ(View()->orthographicSize, 1);
  EXPECT_EQ(RidersClip(), "sitting_idle");
}

TEST_F(RollerCoaster, AtASteadySpeedTheWheelsRollAndTheHillsComeAlongInEveryFrame) {
  Start();
  child.WaitSeconds(0.5f);
  const Node& wheel = level->_car->GetNode().GetComponentInChildren<AttractionsRoller_CarWhell>()->GetNode();
  const Node& hills = *level->GetNode().Find("far");
  // Each frame covers the same distance at a steady speed, and must turn the wheels all the same.
  for (int frame = 0; frame < 5; ++frame) {
    const float angle = wheel.LocalAngle();
    const float x = hills.Position().x;
    const float along = level->_car->Progress();
    child.WaitFrames();
    // The angle has to fall by more than one degree in a single frame, so a wheel that stands
    // still for just one frame is noticed.
    EXPECT_LT(DeltaAngle(angle, wheel.LocalAngle()), -1);
    EXPECT_GT(hills.Position().x, x);
    EXPECT_GT(level->_car->Progress(), along);
  }
}

TEST_F(RollerCoaster, ALongPressOfTheButtonNeitherRacesNorDoublesTheRumble) {
  WaitForBoarding();
  // The finger that starts the ride stays down while the car sets off. Since it went down on the
  // button, it must not count as racing: the view keeps its size of 1 and the rumble starts once.
  child.Hold(level->_button, [&] { return level->_car->Progress() > 0.02f; });
  EXPECT_EQ(View()->orthographicSize, 1);
  EXPECT_EQ(heard.Count(ASound::ARoller_SpeedNormal), 1);
}

TEST_F(RollerCoaster, TheCarArrivesUprightAndInViewAndTheViewNeverLeavesTheBorder) {
  Start();
  const Rect border = AttractionsRoller_Camera::instance->_border->Bounds();
  // Grown by a thousandth, so that rounding does not count as leaving the border.
  const Rect allowed = Rect::Around(border.Center(), border.Size() + Vec2{0.001f, 0.001f});
  child.Hold(View(), [&] {
    // Two opposite corners are enough, as both rectangles are parallel to the axes.
    EXPECT_TRUE(allowed.Contains(View()->ViewBounds().Min()) && allowed.Contains(View()->ViewBounds().Max()));
    // Stops at the first failure, which would otherwise be reported again in each later frame of
    // the ride.
    return HasFailure() || !level->_car->IsPlay();
  });
  child.WaitSeconds(2.1f);
  EXPECT_NEAR(DeltaAngle(0, level->_car->GetNode().Angle()), 0, 1);
  EXPECT_TRUE(View()->ViewBounds().Contains(level->_car->Position()));
  EXPECT_EQ(Records(), 1);
}

TEST_F(RollerCoaster, ACarThatHasRunOutOfSamplesKeepsItsAngle) {
  // So few samples cut the corners, and end well before the curve's own length, heading up at 45 degrees.
  const auto track = Spawn(R"(
    use: framework/area
    AttractionsRoller_Car: {_bezierSplines: curve}
    AttractionsRoller_CharactersController: {}
    children:
      curve: {BezierSpline: {_anchors: [{at: [0, 0], handle: [0, 3]}, {at: [1, 1], handle: [0, 3]}], _resolution: 1}})");
  const auto car = track->GetComponent<AttractionsRoller_Car>();
  car->Init(track->GetComponent<AttractionsRoller_CharactersController>());
  car->Play(0);
  // Sample 100 lies beyond the few there are, so reaching its position means that the samples have
  // run out.
  child.WaitUntil([&] { return car->Position() == car->GetPos(100); });
  // There must be some of the ride left, or the wait below would not show what happens to the
  // angle after the last sample.
  ASSERT_LT(car->Progress(), 0.9f);

  child.WaitUntil([&] { return !car->IsPlay(); });
  // The line from (0, 0) to (1, 1) rises at 45 degrees, and the car has to keep that angle while
  // it stands at the end.
  EXPECT_NEAR(DeltaAngle(45, track->Angle()), 0, 1);
}

}  // namespace
