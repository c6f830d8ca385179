/*
 * Plays ObjectAnimation through its points and checks where the object ends up and which callbacks
 * report it. Play only queues points that still have a way to go, and the stepped frames then move
 * the object, so each test starts a play, steps time and compares. The Poses fixture covers the
 * queue itself: order, pause, stop, replacement and delay. The later tests give one point a plugin
 * and check its target, its duration or its halfway value, and the last ones use whole templates.
 */
#include "game/framework/animation/object_animation.h"

#include "game/framework/animation/look_plugins.h"
#include "game/framework/animation/pose_plugins.h"
#include "tests/game/framework/animation/stage.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = ObjectAnimation::ANIMATION_STATE;

/// An object with the poses a, b and c at x = 1, 2 and 3, each two frames away.
class Poses : public ::testing::Test {
 protected:
  // The members are already initialised when this body runs, so the animation exists before it is
  // subscribed to. Capitalised notes come from these events, and lower-case ones from callbacks
  // passed to Play.
  Poses() {
    animation->OnObjectAnimation_Start.Subscribe(Note("Start"));
    animation->OnObjectAnimation_Complete.Subscribe(Note("Complete"));
  }

  // The key is read when the callback runs, so one note serves a whole queue. The callback holds
  // the fixture's address and must not outlive it.
  ObjectAnimation::actionObjectAnimation Note(std::string what) {
    return [this, what](Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point) {
      notes.push_back(what + " " + point->Key());
    };
  }

  float X() const { return animation->Position().x; }

  // A negative number on a point is a duration in seconds and a positive one a speed. 0.03333 is
  // slightly less than two frames of 1/60 s, so the second frame surely completes the point.
  Ref<ObjectAnimation> animation = Spawn<ObjectAnimation>(R"(
    ObjectAnimation: [a, b]
    children:
      $it:
        each: [a, b, c]
        ObjectAnimation_Point: -0.03333
        ObjectAnimation_PositionXY: [$n, 0]
  )");
  std::vector<std::string> notes;
};

TEST_F(Poses, CallbacksRunForEveryPointAndTheEventForTheLast) {
  const auto noteUpdate = [this](Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>, float t) {
    notes.push_back(fmt::format("{:.1f} at {:.1f}", t, X()));
  };
  // Keys are matched without regard to case, and an unknown key is skipped without ending the
  // queue. The state changes at once, but the first callback waits for a frame.
  animation->Play(Note("start"), noteUpdate, Note("complete"), {"A", "nowhere", "c"});
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(animation->AnimationState(), State::play);

  StepFrames(10);
  // The update callback sees the object already moved: halfway from 1 to 3 it reads 2.0. For each
  // report the callback comes before the event, and there is no "Complete a" because a is not the
  // last point.
  EXPECT_THAT(notes, ElementsAre("start a", "Start a", "0.5 at 0.5", "1.0 at 1.0", "complete a", "start c",
                                 "Start c", "0.5 at 2.0", "1.0 at 3.0", "complete c", "Complete c"));
  EXPECT_EQ(animation->AnimationState(), State::stop);
  EXPECT_EQ(animation->CompleteKey(), "c");
}

TEST_F(Poses, APointAlreadyReachedCompletesInsideTheCallUntilItIsForgotten) {
  animation->Set("b", 1);
  EXPECT_EQ(X(), 2);
  animation->Play(Note("complete"), "b");
  // No frame is needed, and no start is reported, because the object already stands at b. The
  // exchange empties the notes for the second half of the test.
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("complete b", "Complete b"));

  animation->Reset();
  // After Reset the first b has to be played over its two frames again. The second is then already
  // reached and completes in the same frame, without a start.
  animation->Play(Note("complete"), {"b", "b"});
  EXPECT_EQ(animation->CompleteKey(), "");
  StepFrames(2);
  EXPECT_THAT(notes, ElementsAre("Start b", "complete b", "complete b", "Complete b"));
}

TEST_F(Poses, APlayStartedByACallbackReplacesTheQueueAndStartsOnce) {
  // The callback runs when a completes, while b is still queued. The new play drops b, and "Start
  // c" must appear once although the play began inside the old one.
  animation->Play([this] { animation->Play(Note("second"), "c"); }, {"a", "b"});
  StepFrames(10);
  EXPECT_THAT(notes, ElementsAre("Start a", "Start c", "second c", "Complete c"));
}

TEST_F(Poses, PauseHoldsAndStopAbandonsThePoint) {
  animation->Play(Note("complete"), "b");
  StepFrames();
  animation->Pause();
  StepFrames(5);
  // One of two frames was played before the pause, so the object is halfway from 0 to 2. The
  // comparison is loose because the duration is not exactly two frames.
  EXPECT_NEAR(X(), 1, 1e-3);
  animation->Resume();
  StepFrames();
  EXPECT_EQ(X(), 2);

  notes.clear();
  animation->Play(Note("complete"), "c");
  StepFrames();
  // A play whose keys are all unknown still stops the current one. The object stays halfway
  // between 2 and 3, and neither play reports a completion.
  animation->Play(Note("empty"), "nowhere");
  StepFrames(5);
  EXPECT_NEAR(X(), 2.5, 1e-3);
  EXPECT_THAT(notes, ElementsAre("Start c"));
  EXPECT_EQ(animation->AnimationState(), State::stop);
}

TEST_F(Poses, DeactivationStopsAPlayButOneBegunWhileInactiveWaits) {
  animation->Play("a");
  animation->GetNode().SetActive(false);
  EXPECT_EQ(animation->AnimationState(), State::stop);
  // Only a play that is running at the moment of deactivation is stopped. This one starts later,
  // so it is kept until the node is active again.
  animation->Play("b");
  animation->GetNode().SetActive(true);
  StepFrames(5);
  EXPECT_THAT(notes, ElementsAre("Start b", "Complete b"));
}

TEST_F(Poses, InitTakesTheFirstPoseAndPlaysTheRest) {
  // The first listed pose is applied inside the call, and only the second takes its two frames.
  // The pose c is not listed and so is not played.
  animation->Init();
  EXPECT_EQ(X(), 1);
  StepFrames(2);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(animation->CompleteKey(), "b");
}

TEST_F(Poses, APointStartsFromWhereTheObjectIsAfterTheDelay) {
  const auto point = animation->GetPoint("c");
  point->_delay = 0.5f;
  point->_speed = -1;
  animation->Play(point);
  StepSeconds(0.25f);
  // The move falls within the 0.5 s delay, so it becomes the start. Half of the one-second way
  // from -1 to 3 is then done, which gives 1; a start taken at Play would give 1.5.
  animation->GetNode().SetX(-1);
  StepSeconds(0.75f);
  EXPECT_NEAR(X(), 1, 1e-3);
}

/// A sprite one unit wide and half a unit high at (0.5, 0.25), under a parent of scale 2, with one point.
Ref<ObjectAnimation> SpawnWithPoint(const std::string& point) {
  // The parent's scale separates local from world values: the goal stands at (-1, 0.5) in the
  // world with a world scale of 6. The caller's text becomes the fields of the point, so it must
  // be valid inside the braces.
  const auto animation = Spawn<ObjectAnimation>(R"(
    scale: 2
    children:
      goal: {at: [-0.5, 0.25, 3], angle: 10, scale: 3}
      object:
        use: framework/sized
        at: [0.25, 0.125, 1]
        Sprite: {sprite: square, size: [0.5, 0.25]}
        ObjectPosition: {}
        ObjectAnimation: {}
        children:
          point: {)" + point + "}");
  animation->Init();
  return animation;
}

TEST(AnimationPlugins, MoveToTheirTargets) {
  // Margins are measured against this view, so it has to exist first. Bottom_left puts the sprite
  // at -2 + 0.5 = -1.5 and -1 + 0.25 = -0.75.
  SpawnCameras();
  // The object is pushed from (0.5, 0.25) to (1, 0.5) after Init.
  const std::pair<const char*, Vec3> cases[] = {
      {"Position: {_offset: [0, 1]}", {1, 1.5f, 1}},
      {"Position: {_magrinType: Init, _offset: [0, 1]}", {0.5f, 1.25f, 1}},
      {"Position: {_magrinType: Bottom_left, _isLocal: true}", {-1.5f, -0.75f, 1}},
      {"Position2: {_magrinTypes: [Top, Right], _magrinSides: Out}", {2.5f, 1.25f, 1}},
      {"PositionShift: [1, 0]", {1.5f, 0.25f, 1}},
      {"PositionShift: {_offset: [1, 0], _isLocal: true}", {2.5f, 0.25f, 1}},
      {"PositionXY: {_xy: [-1, -1], _isLocal: true}", {-1, -1, 1}},
      {"TransformPosition: /goal", {-1, 0.5f, 3}},
      {"TransformPosition: {_point: /goal, _useX: false, _useZ: false}", {1, 0.5f, 1}},
      {"TransformPosition: {_point: /goal, _isLocal: true}", {-1, 0.5f, 3}},
  };
  for (const auto& [plugin, target] : cases) {
    const auto animation =
        SpawnWithPoint(std::string("ObjectAnimation_Point: -0.1, ObjectAnimation_") + plugin);
    // The push tells apart plugins that count from the place at Init and those that count from the
    // current place. PositionShift ends at 0.5 + 1 = 1.5 in x, while Position without a margin
    // type goes from 0.5 to 1.5 in y.
    animation->GetNode().SetPosition(Vec2{1, 0.5f});
    animation->Play("point");
    StepSeconds(0.1f);
    EXPECT_EQ(animation->Position(), target) << plugin;
  }
}

TEST(AnimationPlugins, ASpeedGivesTheTimeForTheWay) {
  const std::pair<const char*, float> cases[] = {
      {"PositionXY: [3.5, 4.25]", 2.5f}, {"Rotation: 45", 22.5f},
      {"Scale: [4, 5]", 2.5f},           {"Alpha: 0.5", 0.25f},
      {"AlphaTextMesh: 0.5", 0},         {"Color: [0, 0, 1, 1]", 0.25f},
      {"TransformRotation: /goal", 5},   {"TransformScale: /goal", 2.828427f},
  };
  // The time is the distance divided by the speed of 2: the way (3, 4) is 5 long and takes 2.5 s.
  // TransformScale compares world scales, so (4, 4) is about 5.657 long and takes 2.828 s. Without
  // a text to fade the time is 0.
  for (const auto& [plugin, seconds] : cases) {
    const auto animation = SpawnWithPoint(std::string("ObjectAnimation_Point: 2, ObjectAnimation_") + plugin);
    EXPECT_NEAR(animation->GetPoint("point")->GetTime(), seconds, 1e-4) << plugin;
  }
  // A fixed duration does not count either when the point has no plugin that changes anything.
  EXPECT_EQ(SpawnWithPoint("ObjectAnimation_Point: -3")->GetPoint("point")->GetTime(), 0);
}

TEST(AnimationPlugins, OnlyTheFollowerTurnsTheShortWay) {
  const auto halfway = [](const std::string& plugin, float from) {
    const auto animation = SpawnWithPoint("ObjectAnimation_Point: -1, ObjectAnimation_" + plugin);
    animation->GetNode().SetAngle(from);
    animation->Set("point", 0.5f);
    return animation->GetNode().Angle();
  };
  // Rotation blends the plain numbers, (340 + 10) / 2 = 175. The follower passes through 360
  // instead, from 340 to 370, and is at 355 halfway.
  EXPECT_NEAR(halfway("Rotation: 10", 340), 175, 1e-3);
  EXPECT_NEAR(halfway("TransformRotation: /goal", 340), 355, 1e-3);
  EXPECT_NEAR(halfway("TransformRotation: /goal", 50), 30, 1e-3);
}

TEST(AnimationPlugins, AScaleFollowerGrowsFromNothing) {
  const auto animation = SpawnWithPoint("ObjectAnimation_Point: -1, ObjectAnimation_TransformScale: /goal");
  animation->GetNode().SetLocalScale(0);
  animation->Set("point", 0.5f);
  // Halfway from 0 to the goal's world scale of 6. Multiplying the starting scale could never
  // leave 0.
  EXPECT_THAT(animation->GetNode().Scale(), IsAt(3, 3));
}

TEST(AnimationPlugins, FadingKeepsEachSpritesColourAndFramesFollowTheProgress) {
  const auto root = Spawn(R"(
    ObjectAnimation: {}
    children:
      red: {Sprite: {sprite: disc, color: [1, 0, 0, 0.5]}}
      frames: {ImageAnimation_GameObject: {}, children: {frame: {repeat: 5}}}
      go:
        ObjectAnimation_Point: -1
        ObjectAnimation_Alpha: {_alpha: 1, _easeType: easeInQuad}
        ObjectAnimation_Image: {}
  )");
  root->GetComponent<ObjectAnimation>()->Set("go", 0.5f);
  // easeInQuad turns 0.5 into 0.25, so alpha is 0.5 + 0.25 * 0.5 = 0.625. The sprite keeps its own
  // red.
  EXPECT_EQ(root->GetComponentInChildren<SpriteRenderer>()->color, (Color{1, 0, 0, 0.625f}));

  // Five frames have four steps between them: 0.2 * 4 is still below 1 and shows frame0, 0.25 * 4
  // reaches frame1, and the last frame appears only at the very end.
  for (const auto& [t, frame] : {std::pair{0.2f, "frame0"}, {0.25f, "frame1"}, {1.0f, "frame4"}}) {
    root->GetComponent<ObjectAnimation>()->Set("go", t);
    for (const auto& node : root->Find("frames")->Children())
      EXPECT_EQ(node->IsActive(), node->Name() == frame);
  }
}

TEST(AnimationPath, WalksTheBoundObjectThroughItsStations) {
  const auto root = Spawn(R"(
    children:
      walker: {ObjectAnimation: {}}
      path:
        ObjectAnimation_Path: {}
        children:
          station: {each: [[1, 0], [1, 2]], at: $it, ObjectAnimation_Point: 2, ObjectAnimation_TransformPosition: {}}
  )");
  const auto walker = root->GetComponentInChildren<ObjectAnimation>();
  const auto path = root->GetComponentInChildren<ObjectAnimation_Path>();
  // The path is not below the walker, so it must be told which object to move before it is played.
  path->SetParams({.transform = root->Find("walker")});
  walker->Play(path);
  StepSeconds(1);
  // At speed 2 the first station takes 0.5 s, and the other 0.5 s covers 1 of the 2 units up to
  // the next.
  EXPECT_THAT(walker->Position(), IsAt(1, 1));
  EXPECT_EQ(path->IndexOf(walker->CurPoint()), 1);
}

TEST(AnimationTemplates, ANestedAnimationKeepsItsPointsToItself) {
  const auto root =
      Spawn("{use: [framework/pop, framework/fade], children: {inner: {use: framework/pop, Sprite: disc}}}");
  const auto outer = root->GetComponent<ObjectAnimation>();
  outer->Init();
  EXPECT_THAT(root->LocalScale(), IsAt(0, 0));
  // Fading reaches the sprite of the nested object, although the scale points of the two
  // animations stay apart.
  EXPECT_EQ(root->GetComponentInChildren<SpriteRenderer>()->color.a, 0);

  outer->Play({"show", "hide"});
  StepSeconds(1);
  // Both animations take their points from the same template. An outer play that also picked up
  // the inner points would change this scale.
  EXPECT_THAT(root->Find("inner")->LocalScale(), IsAt(1, 1));
}

TEST(AnimationTemplates, ASliderWaitsBeyondTheEdgeAndComesToItsPlace) {
  SpawnCameras();
  const auto slider =
      Spawn<ObjectAnimation>("{use: framework/slide, with: {edge: Left}, at: [1, 0.5], Sprite: square}");
  // The waiting place depends on the view, so the cameras come first. It lies 0.1 beyond the left
  // edge at -2, and y is kept.
  slider->Init();
  EXPECT_THAT(slider->Position(), IsAt(-2.1, 0.5));
  slider->Play("show");
  StepSeconds(0.6f);
  EXPECT_THAT(slider->Position(), IsAt(1, 0.5));
}

}  // namespace
