/*
 * Checks the Ferris wheel: seating, turning by motor or finger, the way visitors return to their
 * places, and the hint finger. Waiting finds a visitor that can be touched, Drop carries it
 * somewhere and waits out its flight, and Spin turns the wheel by hand. Most tests chain these and
 * then read the chairs, the ways or the bar. The last part repeats the hint on two screen shapes
 * and measures how much of the drawn hand falls outside the view.
 */
#include "game/halls/attractions/wheel/ferris_wheel.h"

#include <set>

#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_position.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/finger.h"
#include "game/framework/hints/tutorial_controller.h"
#include "tests/game/halls/attractions/ride_test.h"

namespace {

constexpr Vec2 kOpenSky{-1.1f, 0.2f};

class FerrisWheel : public RideTest<AttractionsCircle_General, LEVEL_TYPE::Attractions_Circle> {
 protected:
  Ref<AttractionsCircle_CircleChair> Chair(int index) const { return level->_circle->_chairs.at(index); }
  float Speed() const { return level->_circle->_rotor->Speed(); }
  float Progress() const { return level->_progress->Progress(); }

  // The lookup runs again after the wait, because the wait tells only that somebody can be
  // touched, not who.
  Ref<AttractionsCircle_Character> Waiting() {
    const auto first = [&] {
      return FirstTouchable(level->_charactersController->GetItems<AttractionsCircle_Character>());
    };
    child.WaitUntil([&] { return static_cast<bool>(first()); });
    return first();
  }

  // By the time it returns the visitor has landed, so its chair or way can be read. It hands the
  // same visitor back, so drops can be nested.
  Ref<AttractionsCircle_Character> Drop(Ref<AttractionsCircle_Character> visitor, const Target& where) {
    child.Drag(visitor, where);
    child.WaitUntil([&] { return !visitor->IsFlying(); });
    return visitor;
  }

  /// Takes the wheel by its spokes, and goes round at two degrees a frame.
  void Spin(int degrees) {
    // Step 0 lies at 90 degrees and growing steps run the other way round: 30 gives 60, and 90
    // gives 0.
    const auto onTheCircle = [](int angle) { return Vec2::FromAngle(static_cast<float>(90 - angle)) * 0.3f; };
    child.Press(onTheCircle(0));
    for (int angle = 2; angle <= degrees; angle += 2) {
      child.MoveTowards(onTheCircle(angle));
      // Keeps the peak over the whole drag, since a jerk may last a single frame. The finger is
      // still down on return.
      _fastest = std::max(_fastest, std::abs(Speed()));
    }
  }

  float _fastest = 0;
};

TEST_F(FerrisWheel, OnlyOccupiedChairsOnATurningWheelFillTheBar) {
  child.Tap(level->_button);
  child.WaitSeconds(3);
  EXPECT_EQ(Speed(), -10);
  // The motor is running, but with nobody seated the bar must not move.
  EXPECT_EQ(Progress(), 0);

  Drop(Waiting(), Chair(0));
  // Read after the drop, because the wheel is already turning and the bar may fill as soon as the
  // visitor sits.
  const float before = Progress();
  child.WaitFrames(100);
  // One rider adds 0.00005 a frame, so a hundred frames bring 0.005.
  EXPECT_NEAR(Progress() - before, 100 * 0.00005f, 1e-5f);
  // The chair has to hang upright, within five degrees, although the wheel has turned.
  EXPECT_NEAR(DeltaAngle(0, Chair(0)->GetNode().Angle()), 0, 5);

  child.Tap(level->_button);
  child.WaitSeconds(3);
  EXPECT_EQ(Speed(), 0);
}

TEST_F(FerrisWheel, AFingerTakesItAllTheWayRoundWithoutAJerkAndTheRiderCheers) {
  const auto rider = Drop(Waiting(), Chair(0));
  Spin(360);
  // Two degrees a frame make 120 a second at sixty frames. A jerk would push the peak above 125.
  EXPECT_NEAR(_fastest, 120, 5);
  EXPECT_EQ(rider->AnimatorPlayer()->ClipName(), "sitting_happy");

  child.Release();
  child.WaitSeconds(3);
  EXPECT_EQ(rider->AnimatorPlayer()->ClipName(), "sitting_idle");
}

TEST_F(FerrisWheel, AFullChairSendsAVisitorBackAndChangingChairsIsNoNewRide) {
  const auto rider = Drop(Waiting(), Chair(0));
  const auto second = Drop(Waiting(), Chair(0));
  EXPECT_EQ(heard.Count(ASound::ACircle_CharacterBack), 1);
  // The visitor sent back must stand on a way again, not in a chair. This is asserted because its
  // position means little otherwise.
  ASSERT_TRUE(second->GetPoint<AttractionsCircle_CharacterWay>());
  EXPECT_GT(second->Position().x, 0);

  // Moving from chair 0 to chair 2 frees the first chair and leaves the count of riders at one.
  Drop(rider, Chair(2));
  EXPECT_TRUE(Chair(0)->AllItems().empty());
  EXPECT_EQ(level->_charactersController->RidingCount(), 1);
}

TEST_F(FerrisWheel, VisitorsWhoShareAWayStandInARow) {
  child.WaitSeconds(15);
  auto visitors = level->_charactersController->GetItems<AttractionsCircle_Character>();
  // Asserted, since back() on an empty list is undefined.
  ASSERT_EQ(visitors.size(), 4);

  const auto crossed = Drop(visitors.back(), kOpenSky);
  const auto way = crossed->GetPoint();
  EXPECT_EQ(crossed->WayId(), 1);
  child.WaitSeconds(3);
  // The visitor stands a little up and back from the way's own point, by exactly 0.05 in y and 0.2
  // in z.
  EXPECT_EQ(crossed->Position(), way->Position() + Vec3(0, 0.05f, 0.2f));
}

TEST_F(FerrisWheel, AVisitorDroppedAtTheEdgeJumpsBackWhollyIntoView) {
  const Rect view = ViewAround(*CameraController::instance->TransformMain());
  for (const float side : {-1.0f, 1.0f}) {
    const auto visitor = Waiting();
    // With a view 3 wide the drop points are x -1.48 and 1.48, where part of the visitor hangs
    // over the edge.
    Drop(visitor, Vec2{side * (view.width / 2 - 0.02f), -0.3f});
    const Rect landed = visitor->GetRect();
    EXPECT_GE(landed.Left(), view.Left() - 1e-4f);
    EXPECT_LE(landed.Right(), view.Right() + 1e-4f);
    // On the right the left edge must be positive and on the left negative, so the visitor has
    // landed on the side where it was dropped.
    EXPECT_GT(landed.Left() * side, 0);
  }
}

TEST_F(FerrisWheel, AVisitorWhoHasRiddenWalksOffAndLeavesItsWayToOthers) {
  // The inner drop seats the visitor and the outer one takes it off again, which makes it one that
  // has ridden.
  const auto rider = Drop(Drop(Waiting(), Chair(0)), kOpenSky);
  // Kept now, because the way is still needed after the visitor has walked off and been switched
  // off.
  const auto way = rider->GetPoint();
  child.WaitUntil([&] { return !rider->GetNode().IsActive(); });
  EXPECT_EQ(std::ranges::count(way->Items(), rider), 0);
}

TEST_F(FerrisWheel, BackAfterARideCelebratesAndBearsTheBarFillingMeanwhile) {
  Drop(Waiting(), Chair(0));
  child.Tap(level->_button);
  // At 0.00005 a frame for one rider the missing 0.005 takes a hundred frames, so the bar fills
  // after Back has been tapped.
  level->_progress->Set(0.995f, 0);
  PressBack();
  EXPECT_EQ(Records(), 0);
  WaitForNextLevel(child);
  // One celebration is for Back and one for the full bar, but the ride is recorded once.
  EXPECT_EQ(Celebrations(), 2);
  EXPECT_EQ(Records(), 1);
}

class FerrisWheelOnScreens : public OnScreens<FerrisWheel> {
 protected:
  /// The share of the hand's ink, sampled on a grid, that lies beyond the edge of the view.
  static float HandOutside(const SpriteRenderer& hand) {
    const Rect world = hand.Bounds();
    const float edge = CameraController::CameraSize().x / 2;
    constexpr int kSide = 24;
    int ink = 0;
    int outside = 0;
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        // Maps the centre of each cell to the range from -1 to 1: column 0 gives about -0.958 and
        // column 23 about 0.958.
        const Vec2 point = world.At({(column + 0.5f) / kSide * 2 - 1, (row + 0.5f) / kSide * 2 - 1});
        // A positive distance means that the point misses the drawn hand, so transparent corners
        // of the sprite do not count.
        if (hand.InkDistance(point) > 0) continue;
        ++ink;
        // The view reaches 1 up and down from the middle, and as far sideways as half the camera's
        // width.
        if (std::abs(point.x) > edge || std::abs(point.y) > 1) ++outside;
      }
    }
    // A hand without ink gives 0 instead of a division by zero.
    return ink == 0 ? 0 : static_cast<float>(outside) / static_cast<float>(ink);
  }
};

TEST_P(FerrisWheelOnScreens, TheHintsFingerPressesAVisitorOnAnyWayWhollyInView) {
  const auto finger = TutorialController::instance->_finger;
  const auto hand = finger->GetNode().Find("hand")->GetComponent<SpriteRenderer>();
  std::set<float> waysPressed;
  // Left alone, the finger shows a visitor to the wheel again and again, each time one of those waiting.
  for (int frame = 0; frame < 90 * Time::kFramesPerSecond; ++frame) {
    child.WaitFrames();
    // Judges just the frames in which the hand is fully opaque and at its resting place, which is
    // when it presses.
    if (hand->color.a < 1 || hand->GetNode().LocalPosition().XY() != Vec2()) continue;
    for (const auto& visitor : level->_charactersController->GetItems<AttractionsCircle_Character>()) {
      const auto way = visitor->GetPoint();
      const Vec2 mark(visitor->GetNode().Find("mark")->Position());
      // Finds the visitor being pointed at by its mark, to within 0.01. One that has no way at the
      // moment is passed over.
      if (!way || Distance(Vec2(finger->GetNode().Position()), mark) > 0.01f) continue;
      waysPressed.insert(way->Position().x);
      EXPECT_LT(HandOutside(*hand), 0.03f) << "at the visitor on the way at x " << way->Position().x;
    }
  }
  // Without this, the check on the hand could pass simply because the finger left out some way,
  // such as one near the edge.
  EXPECT_EQ(waysPressed.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(FourThreeAndSixteenTen, FerrisWheelOnScreens,
                         testing::Values(std::pair{1024, 768}, std::pair{1280, 800}));

}  // namespace
