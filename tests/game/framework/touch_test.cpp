/*
 * Drives the touch controller with simulated fingers and compares what touchable objects and
 * screen-wide receivers were told, word for word and in order. Witness sits on an object and
 * ScreenWitness on the stage; both append to one shared list, which Said hands over and empties.
 * The tests cover which object a press picks, how a held object moves, how a hold ends, and the
 * add-ons for swipes, velocity and lifting. Objects from Add are one unit wide, which the
 * coordinates in the tests rely on.
 */
#include "engine/content/registry.h"
#include "engine/platform/application.h"
#include "tests/game/framework/touch_stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Words = std::vector<std::string>;

WorldLocal<Words> said;

// Taking the words also clears them, so an expectation covers just what came since the last call.
// Tests call it without using the result to drop words that they don't care about.
Words Said() { return std::exchange(*said, {}); }

/// Says what happens to its touchable object.
class Witness : public Component,
                public ITouchObject_Down,
                public ITouchObject_Up,
                public ITouchObject_Update,
                public ITouchObject_Swipe {
 public:
  void OnTouch_Down(Ref<TouchObject>, const Touches&) override { Say("down"); }
  void OnTouch_Up(Ref<TouchObject>, const Touches&) override { Say("up"); }
  void OnTouch_UpOutside(Ref<TouchObject>, const Touches&) override { Say("outside"); }
  void OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) override { Say("released"); }
  void OnTouch_DownMove_Update(Ref<TouchObject>, const Touches&) override { Say("moved"); }
  void OnTouch_DownStay_Update(Ref<TouchObject>, const Touches&) override { Say("held"); }
  // The controller asks here where a dragged object may go. Limiting y to the ceiling lets a test
  // see that the answer is respected.
  Vec3 OnTouch_DownPosition(Ref<TouchObject>, Vec3 to) override {
    return {to.x, std::min(to.y, ceiling), to.z};
  }
  void OnTouch_Swipe(Ref<TouchObject>, TouchObject_Swipe::SWIPE_DIRECTION direction) override {
    swipes.push_back(direction);
  }

  float ceiling = 10;
  std::vector<TouchObject_Swipe::SWIPE_DIRECTION> swipes;

 private:
  // The node's name goes in front so that several objects can be told apart in the one list.
  void Say(const std::string& word) const { said->push_back(GetNode().Name() + " " + word); }
};

/// Says what the screen-wide receivers hear.
class ScreenWitness : public Component, public ITouchController {
 public:
  void OnTouchSimple_Down(const Touches&, int pressed) override {
    said->push_back(fmt::format("down {}", pressed));
  }
  void OnTouchSimple_Up(const Touches&, int inside, int outside) override {
    said->push_back(fmt::format("up {} {}", inside, outside));
  }
  void OnTouchSimple_DownUpdate(const Touches&, int moving, int holding,
                                EVENT_SENDING_POSITION when) override {
    // This arrives twice in a frame, once on either side of the objects' own updates, hence the
    // two words.
    const bool isStart = when == EVENT_SENDING_POSITION::update_start;
    said->push_back(fmt::format("{} {} {}", isStart ? "before" : "after", moving, holding));
  }
  void OnTouch_Down(const TouchedObjects&) override { said->emplace_back("objects down"); }
  void OnTouch_Up(const TouchedObjects&) override { said->emplace_back("objects up"); }
};

class Touching : public TouchStage {
 protected:
  /// A touchable square, one unit wide.
  Ref<TouchObject> Add(const std::string& name, const std::string& fields = "",
                       const std::string& more = "") {
    // The extra text is spliced in beside the components, so it can hold further components, a
    // position or children.
    const auto object =
        Spawn<TouchObject>("{BoxCollider2D: {}, Witness: {}, TouchObject: {" + fields + "}, " + more + "}");
    object->GetNode().SetName(name);
    object->SetTouchable(true);
    return object;
  }

  Ref<ScreenWitness> WatchScreen() {
    const auto witness = stage->AddComponent<ScreenWitness>();
    controller->AddEventReceiver(witness);
    return witness;
  }

  void UseMultitouch() {
    // Replaces the stage's controller and points the fixture's member at the new one. Receivers
    // registered before this belong to the old controller, so WatchScreen has to come after it.
    controller->GetNode().Destroy();
    controller =
        Spawn<TouchController>("{TouchController: {_isUseMultitouch: true}, TouchController_ObjectSort: {}}");
    controller->Init();
    StepFrames();
  }

  void SortBy(TouchController_ObjectSort::OBJECT_RETURN_MODE mode) {
    controller->GetComponent<TouchController_ObjectSort>()->objectReturnMode = mode;
  }
};

using enum TouchController_ObjectSort::OBJECT_RETURN_MODE;

TEST_F(Touching, ADragIsToldInOrderAndCarriesTheObjectInFront) {
  WatchScreen();
  const auto bun = Add("bun", "_isCanMove: true");
  bun->GetComponent<Witness>()->ceiling = 0.25f;

  Press({0.2f, 0.1f});
  EXPECT_THAT(Said(), ElementsAre("objects down", "bun down", "down 1"));
  // Pressed off its centre, the bun does not jump to the finger; only its z changes, to bring it
  // in front.
  EXPECT_EQ(bun->Position(), Vec3(0, 0, -50));
  Move({1.2f, 0.5f});
  EXPECT_THAT(Said(), ElementsAre("before 1 0", "bun moved", "after 1 0"));
  // The finger went by (1, 0.4) and the bun follows by the same amount, except that the Witness
  // cuts y down to its ceiling of 0.25.
  EXPECT_THAT(bun->Position(), IsAt(1, 0.25));
  Release({1.2f, 0.5f});
  EXPECT_THAT(Said(), ElementsAre("objects up", "bun up", "bun released", "up 1 0"));
  EXPECT_EQ(bun->Position().z, -50);
}

TEST_F(Touching, AFingerStaysWithWhatItPressedAndTakesNothingOnItsWay) {
  WatchScreen();
  Add("bell");
  Add("door", "", "at: [1.2, 0]");
  Press({0, 0});
  Said();
  Move({1.2f, 0});
  Release({1.2f, 0});
  // Bell hears "outside" in place of "up", and the screen-wide counts say 0 released inside and 1
  // outside. Door lies right under the release and hears nothing.
  EXPECT_THAT(Said(),
              ElementsAre("before 0 1", "bell held", "after 0 1", "bell outside", "bell released", "up 0 1"));
}

TEST_F(Touching, APressAndReleaseWithinOneFrameAreBothTold) {
  Add("bell");
  // Input is called directly, because the helpers step a frame after each act and would pull the
  // two apart.
  Input::Press(0, OnScreen({}));
  Input::Release(0, OnScreen({}));
  StepFrames(2);
  EXPECT_THAT(Said(), ElementsAre("bell down", "bell up", "bell released"));
}

TEST_F(Touching, OneOfOverlappingObjectsWins) {
  Add("front", "", "at: [0.4, 0, -1]");
  Add("early", "", "at: [-0.1, 0]");
  Add("late", "", "at: [-0.3, 0]");
  // Front spans -0.1 to 0.9, early -0.6 to 0.4 and late -0.8 to 0.2. All three lie under x = 0,
  // where the distances to their centres are 0.4, 0.1 and 0.3. At x = -0.15 front is out of reach,
  // and of the two at equal depth the one added later wins.
  const struct {
    TouchController_ObjectSort::OBJECT_RETURN_MODE mode;
    float x;
    Words pressed;
  } kCases[] = {{z_order_front, 0, {"front down"}},
                {z_order_front, -0.15f, {"late down"}},
                {distance_min, 0, {"early down"}},
                {all, 0, {"front down", "early down", "late down"}}};
  for (const auto& [mode, x, pressed] : kCases) {
    SortBy(mode);
    Press({x, 0});
    EXPECT_EQ(Said(), pressed);
    EXPECT_EQ(controller->GetTouchObjectsCount(), std::ssize(pressed));
    Release({x, 0});
    Said();
  }
}

TEST_F(Touching, WhereRegionsOverlapTheDrawingUnderTheFingerWinsOverAClearCornerInFront) {
  // Two discs one unit across, in squares that overlap.
  const auto disc = [&](const std::string& name, const std::string& at) {
    const auto object =
        Spawn<TouchObject>("{at: " + at + ", scale: 10, Sprite: disc, Witness: {}, TouchObject: {}}");
    object->GetNode().SetName(name);
    object->SetTouchable(true);
  };
  disc("front", "[0, 0, -1]");
  disc("back", "[0.7, 0, 0]");
  // The squares span -0.5 to 0.5 and 0.2 to 1.2 in x, the discs have a radius of 0.5. The point
  // (0.45, 0.3) is 0.54 from the front's centre and 0.39 from the back's, so it is on the back's
  // ink alone. At (0.48, 0.48) the distances are 0.68 and 0.53: on neither disc, but closer to the
  // back's edge.
  const struct {
    Vec2 point;
    Words pressed;
  } kCases[] = {{{0.46f, 0}, {"front down"}},        // on both: the front one
                {{0.45f, 0.3f}, {"back down"}},      // near the front's ink, on the back's
                {{0.48f, 0.48f}, {"back down"}},     // clear of the front's ink, near the back's
                {{0.22f, 0.48f}, {"front down"}},    // near the front's, clear of the back's
                {{-0.48f, 0.48f}, {"front down"}}};  // the front's clear corner, and nothing else there
  for (const auto& [point, pressed] : kCases) {
    Press(point);
    EXPECT_EQ(Said(), pressed) << point.x << ", " << point.y;
    Release(point);
    Said();
  }
}

TEST_F(Touching, OnlyTheOldestFingerCountsWithoutMultitouch) {
  Add("bell");
  // Finger 4 lands beside the bell and is the oldest. Finger 2 is counted among the touches, but
  // it neither presses the bell nor takes over once finger 4 has gone.
  Press({1.5f, 0}, 4);
  Press({0, 0}, 2);
  EXPECT_EQ(controller->GetTouchesCount(), 2);
  Release({1.5f, 0}, 4);
  StepFrames();
  Release({0, 0}, 2);
  EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(Touching, TwoFingersMoveAnObjectByTheirMeanUnlessTheyContestedIt) {
  UseMultitouch();
  const auto tray = Add("tray", "_isCanMove: true");
  const auto pressWithBoth = [&] {
    // Both presses have to arrive in the same frame, so the first goes straight to Input and the
    // second steps the frame.
    Input::Press(0, OnScreen({0.2f, 0}));
    Press({0.3f, 0}, 1);
  };
  pressWithBoth();
  Move({0.3f, 0.4f}, 1);
  // One finger rose by 0.4 and the other stayed, so their mean, and the tray with it, rose by 0.2.
  EXPECT_THAT(tray->Position(), IsAt(0, 0.2));
  Input::ReleaseAll();
  StepFrames();

  const auto table = Add("table");
  pressWithBoth();
  // Tray and table now both lie under both fingers. The tray gets the first finger alone, and the
  // second is not passed on to the table.
  EXPECT_THAT(tray->GetTouchesFingerID(), ElementsAre(0));
  EXPECT_FALSE(table->IsHeld());
}

TEST_F(Touching, LosingTheFocusReleasesEachHolderOnce) {
  // With this mode one finger holds both objects, so the loss of focus has two holders to tell.
  SortBy(all);
  Add("cup");
  Add("saucer");
  Press({0, 0});
  Said();
  Application::SetFocus(false);
  // No frame is stepped before this: the releases are told from within SetFocus. The frames after
  // it must not tell them again.
  EXPECT_THAT(Said(), ElementsAre("cup up", "cup released", "saucer up", "saucer released"));
  StepFrames(2);
  EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(Touching, TheseCutAFingerOffWithoutAWord) {
  // The lock on all tags has to stay last. It is not lifted, and an object added under it would
  // start out untouchable and fail the check at the top of the next round.
  const std::function<void(TouchObject&)> kCuts[] = {
      [](TouchObject& object) { object.SetTouchable(false); },
      [](TouchObject& object) { object.GetNode().Destroy(), StepFrames(); },
      [&](TouchObject&) { controller->RemoveObjects(TOUCH_OBJECT_TAG::def); },
      [&](TouchObject&) { controller->LockWatchObject(TOUCH_OBJECT_TAG::all, true); }};
  for (const auto& cut : kCuts) {
    const auto bun = Add("bun", "_isCanMove: true");
    Press({0, 0});
    EXPECT_TRUE(bun->IsTouchable() && bun->IsHeld());
    cut(*bun);
    // Drops the press and whatever was said during the cut itself; what counts is the silence
    // afterwards.
    Said();
    Move({0.1f, 0});
    Release({0.1f, 0});
    // A fresh touch on the same spot shows that the object is not merely let go but can't be
    // picked up again either.
    Tap({0, 0});
    EXPECT_THAT(Said(), IsEmpty());
    // In the round that destroys the object the reference itself has become false.
    EXPECT_FALSE(bun && bun->IsTouchable());
  }
}

TEST_F(Touching, ALockThatIsLeftOverHoldsOnlyForNewcomers) {
  const auto old = Add("old", "_touchObjectTag: ui");
  controller->LockWatchObject(TOUCH_OBJECT_TAG::ui, true);
  controller->LockWatchObject(TOUCH_OBJECT_TAG::ui, true);
  // Two locks and one unlock leave one over. The object that was there is touchable again after
  // the first unlock, while one added later with the same tag still meets the remaining lock.
  // Other tags are not affected.
  controller->LockWatchObject(TOUCH_OBJECT_TAG::ui, false);
  EXPECT_TRUE(old->IsTouchable());
  EXPECT_FALSE(Add("new", "_touchObjectTag: ui")->IsTouchable());
  EXPECT_TRUE(Add("other")->IsTouchable());
}

TEST_F(Touching, AnObjectCanBeHandedToAFingerAndTakenFromIt) {
  const auto coin = Add("coin", "_isCanMove: true", "at: [-1.5, 0, 2]");
  coin->SetTouchable(false);
  Press({1, 0});
  // The coin can't be touched and is far from the finger, yet it is given to finger 0 directly,
  // and it keeps its own depth of 2. With the next move it centres on the finger instead of
  // keeping its distance of 2.5.
  controller->AddObjectWithTouch(coin, OnScreen({1, 0}), 0, true);
  EXPECT_EQ(coin->Position().z, 2);
  Move({1, 0.5f});
  // Ends the hold by hand: the coin hears "released" without "up" or "outside", and the finger's
  // later moves and release no longer reach it.
  coin->SetTouchUpUniversalManual();
  Move({0, 0});
  Release({0, 0});
  EXPECT_THAT(Said(), ElementsAre("coin down", "coin moved", "coin released"));
  EXPECT_THAT(coin->Position(), IsAt(1, 0.5));
}

TEST_F(Touching, AReceiverThatAHandlerDisablesHearsNothingMore) {
  const auto witness = WatchScreen();
  Add("bell")->OnTouchObject_TouchDown.Subscribe([&] { controller->EnableEventReceiver(witness, false); });
  Press({0, 0});
  // The closing "down 1" is missing, since the bell's handler switches the receiver off in the
  // middle of the same press.
  EXPECT_THAT(Said(), ElementsAre("objects down", "bell down"));
}

TEST_F(Touching, RegionsSayWhereAFingerHits) {
  // Left covers -0.75 to 0.25 in x, right -0.25 to 0.75, hole -0.1 to 0.1 and area -1 to 1. Off
  // would cover 4.5 to 5.5 but is inactive.
  const std::string kParts = R"(
children:
  left: {at: [-0.25, 0], Sprite: {sprite: square, size: 1}}
  right: {at: [0.25, 0], Sprite: {sprite: square, size: 1}}
  off: {at: [5, 0], active: false, Sprite: {sprite: square, size: 1}}
  hole: {CircleCollider2D: 0.1}
  area: {ObjectSize: {}, ObjectSize_Box: [2, 2]}
TouchObject: )";
  // Without fields the region is what the active sprites cover together, so 5 misses. A padding of
  // 0.1 moves left's edge from 0.25 to 0.35, and a minimum size of 0.4 widens the hole to 0.2 on
  // either side. The area includes its lower edge but not its upper one. Excluded colliders cut a
  // hole into it, and with two working sprites a point must lie on both, so 0.3 misses though it
  // is on right.
  const struct {
    const char* fields;
    float hit;
    float miss;
  } kCases[] = {{"{}", 0.75f, 5},
                {"{_spriteRenderer: left}", 0.25f, 0.3f},
                {"{_spriteRenderer: left, _padding: 0.1}", 0.3f, 0.4f},
                {"{_collider2D: hole, _minSize: 0.4}", 0.19f, 0.21f},
                {"{_sizeGetter: area}", -1, 1},
                {"{_sizeGetter: area, _notWorkColliders2D: hole}", 0.2f, 0.05f},
                {"{_sizeGetter: area, _workSpritesRenderer: [left, right]}", 0.2f, 0.3f}};
  for (const auto& [fields, hit, miss] : kCases) {
    const auto object = Spawn<TouchObject>(kParts + fields);
    EXPECT_TRUE(object->CheckContainsPos({hit, 0}, false)) << fields;
    EXPECT_TRUE(object->GetTouchBounds().value().Contains({hit, 0})) << fields;
    EXPECT_FALSE(object->CheckContainsPos({miss, 0}, false)) << fields;
  }
}

TEST_F(Touching, AQuickFlickIsOneSwipe) {
  using enum TouchObject_Swipe::SWIPE_DIRECTION;
  const auto witness = Add("card", "", "TouchObject_Swipe: {}")->GetComponent<Witness>();
  // The length of the way decides, not one axis: (0.09, 0.1) is 0.135 long and counts, while 0.12
  // is too short and 0.13 enough. The longer axis gives the direction. A pause of 0.3 seconds
  // before the flick is still quick, one of 0.4 is not.
  const struct {
    Vec2 way;
    float hesitation;
    std::vector<TouchObject_Swipe::SWIPE_DIRECTION> swipes;
  } kCases[] = {{{0.2f, 0.1f}, 0, {Right}}, {{-0.2f, 0}, 0.3f, {Left}}, {{0.09f, 0.1f}, 0, {Up}},
                {{0, -0.13f}, 0, {Down}},   {{0.12f, 0}, 0, {}},        {{0.4f, 0}, 0.4f, {}}};
  for (const auto& [way, hesitation, swipes] : kCases) {
    Press({0, 0});
    StepSeconds(hesitation);
    Move(way);
    // Flicking back with the same finger must not add a second swipe.
    Move(-way);
    Release(-way);
    EXPECT_EQ(std::exchange(witness->swipes, {}), swipes) << way.x << ", " << way.y;
  }
}

TEST_F(Touching, DragVelocityStartsAfreshWhenTheFingerTurnsOrRests) {
  const auto pin = Add("pin", "_isCanMove: true", "TouchObject_Velocity: {}");
  Press({0, 0});
  Move({0.1f, 0.1f});
  Move({0.3f, 0.2f});
  // The steps in x were 0.1 and 0.2, so their mean is 0.15 per frame. The finger also rose by 0.1
  // each time, but just the axis with the larger movement is reported.
  EXPECT_NEAR(pin->GetShiftVelocity().x, 0.15f / Time::kStep, 0.01);
  EXPECT_EQ(pin->GetShiftVelocity().y, 0);
  Move({0.2f, 0.2f});
  // Turning back drops the earlier steps: the result is the last -0.1 alone, not a mean with them.
  EXPECT_NEAR(pin->GetShiftVelocity().x, -0.1f / Time::kStep, 0.01);
  StepFrames();
  EXPECT_EQ(pin->GetShiftVelocityMagnitude(), 0);
}

TEST_F(Touching, ALiftedPictureStaysWhereItIsLetGoEvenHalfWayUp) {
  const auto toy = Add("toy", "_isCanMove: true",
                       "TouchObject_Lifter: {_positionContainer: picture, _scaleContainer: picture/size},"
                       "children: {picture: {at: [0, -0.6], children: {size: {scale: 0.5}}}}");
  const auto picture = toy->GetNode().Find("picture");
  Press({0.3f, 0.4f});
  EXPECT_NEAR(toy->GetLifterLocalMoveTime(), 0.5, 1e-3);
  StepSeconds(0.25f);
  const Vec2 lifted = picture->Position();
  // The lift takes 0.5 seconds and covers one unit, eased by a sine. Half way through the time it
  // has done sin(45°) = 0.71 of it, which puts the picture at about 0.11.
  EXPECT_NEAR(lifted.y, -0.6 + std::sin(kPi / 4), 0.05);

  Release({0.3f, 0.4f});
  StepSeconds(1);
  // On release the toy itself moves up under the picture: the picture returns to its local -0.6
  // while its place in the world stays the same. Its size goes on growing towards full scale.
  EXPECT_THAT(picture->Position(), IsAt(0, lifted.y));
  EXPECT_THAT(picture->LocalPosition(), IsAt(0, -0.6));
  EXPECT_GT(picture->Find("size")->LocalScale().x, 0.8);
}

TEST_F(Touching, UnderAScaledPartALiftedPictureStaysWhereItIsLetGo) {
  // The local offset is divided by the scale, so the picture starts at -0.3 in the world both
  // times: -0.6 under a half, -0.15 under a double. Mixing up local and world lengths would make
  // it jump on release.
  for (const float scale : {0.5f, 2.0f}) {
    const auto toy =
        Add("toy", "_isCanMove: true",
            fmt::format("TouchObject_Lifter: {{_positionContainer: foot/picture}},"
                        "children: {{foot: {{scale: {}, children: {{picture: {{at: [0, {}]}}}}}}}}",
                        scale, -0.3f / scale));
    const auto picture = toy->GetNode().Find("foot/picture");
    Press({0.3f, 0.4f});
    StepSeconds(0.2f);
    const Vec2 lifted = picture->Position();
    EXPECT_GT(lifted.y, -0.2f) << scale;

    Release({0.3f, 0.4f});
    StepFrames();
    EXPECT_THAT(picture->Position(), IsAt(0, lifted.y)) << scale;
    EXPECT_THAT(picture->LocalPosition(), IsAt(0, -0.3f / scale)) << scale;
    // The next round's press must find its own toy and not this one.
    toy->GetNode().Destroy();
    StepFrames();
  }
}

}  // namespace

// Registration lets the spawned texts name Witness as a component. ScreenWitness is added from
// code and needs none.
REGISTER_COMPONENT(Witness, Component);
