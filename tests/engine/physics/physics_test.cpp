/*
 * Spawns small scenes from text and checks collider queries, trigger notices and the motion of
 * bodies. Queries follow a node's changes at once, whereas notices and motion come only with a
 * step. The Triggers fixture collects what one collider hears, and its Step runs the frames and
 * hands over the notices gathered so far. Expected positions follow from the shapes' geometry.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/world.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A U, open at the top, with a notch from -0.5 to 0.5 that reaches down to 0.
const std::string kCup = "[[-1, -1], [-1, 1], [-0.5, 1], [-0.5, 0], [0.5, 0], [0.5, 1], [1, 1], [1, -1]]";

Ref<Collider2D> ColliderOf(const Ref<Node>& root, std::string_view path) {
  return root->Find(path)->GetComponent<Collider2D>();
}

TEST(Colliders, FollowTheirNodesWithoutAStep) {
  const auto box = Spawn<Collider2D>("BoxCollider2D: {size: [2, 1], offset: [1, 0]}");
  box->GetNode().SetAngle(90);
  box->GetNode().SetLocalScale({-1, 2});
  box->GetNode().SetX(5);

  // Locally the box spans x 0 to 2 and y -0.5 to 0.5. Scaling by (-1, 2) gives x -2 to 0 and y -1
  // to 1, the quarter turn gives x -1 to 1 and y -2 to 0, and the move adds 5 to x. Scale must
  // come before rotation, and rotation before the move.
  EXPECT_THAT(box->Bounds().Min(), IsAt(4, -2));
  EXPECT_THAT(box->Bounds().Max(), IsAt(6, 0));
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, -1.9f}), box);
  // This point lay in the box where it was spawned, so a hit would mean a stale shape.
  EXPECT_FALSE(Physics2D::OverlapPoint({1, 0}));

  box->SetEnabled(false);
  EXPECT_FALSE(Physics2D::OverlapPoint({5.9f, -1.9f}));
  // Switching a collider off hides it from queries but leaves its bounds readable.
  EXPECT_THAT(box->Bounds().Max(), IsAt(6, 0));
}

TEST(Colliders, APointQueryGoesByTheOutlineAndFromFrontToBack) {
  const auto root =
      Spawn("children: {disc: {z: 1, CircleCollider2D: 0.9}, cup: {PolygonCollider2D: " + kCup + "}}");
  const auto disc = ColliderOf(root, "disc");
  const auto cup = ColliderOf(root, "cup");

  // The cup comes first although it was spawned second: its z is lower than the disc's 1, and
  // lower is nearer the front.
  EXPECT_THAT(Physics2D::OverlapPointAll({0, -0.5f}), ElementsAre(cup, disc));
  // The notch is not part of the cup, though it lies within the cup's bounds.
  EXPECT_THAT(Physics2D::OverlapPointAll({0, 0.5f}), ElementsAre(disc));
  EXPECT_THAT(Physics2D::OverlapPointAll({0.8f, 0.8f}), ElementsAre(cup));
  // A point exactly on a corner counts as inside.
  EXPECT_THAT(Physics2D::OverlapPointAll({1, 1}), ElementsAre(cup));
  EXPECT_THAT(Physics2D::OverlapPointAll({0, 1}), IsEmpty());
}

TEST(Colliders, ARayMeetsEachAheadOfItOnceAndNearestFirst) {
  Spawn("{at: [3, 0.2], CircleCollider2D: 0.5}");
  Spawn("PolygonCollider2D: " + kCup);
  const auto hits = [](Vec2 origin, Vec2 direction) {
    std::vector<Vec2> points;
    for (const auto& hit : Physics2D::RaycastAll(origin, direction)) points.push_back(hit.point);
    return points;
  };

  // The ray crosses both arms of the cup but reports only the first entry, at x = -1. The circle
  // is met 0.3 above its centre, where half the chord is 0.4, so the hit is at 3 - 0.4 = 2.6. That
  // is 4.6 from the origin, so the direction's length of 4 sets no limit.
  EXPECT_THAT(hits({-2, 0.5f}, {4, 0}), ElementsAre(IsAt(-1, 0.5), IsAt(2.6, 0.5)));
  EXPECT_THAT(hits({0, 0.5f}, {-1, 0}), ElementsAre(IsAt(-0.5, 0.5)));
  // A ray that starts within a collider hits it at its own origin.
  EXPECT_THAT(hits({0, -0.5f}, {1, 0}), ElementsAre(IsAt(0, -0.5)));
  EXPECT_THAT(hits({0, 2}, {0, 1}), IsEmpty());
}

class Triggers : public testing::Test {
 protected:
  Triggers() {
    // Members are initialised before this body runs, so hook is already found although it is
    // declared further down.
    Note(hook->OnTriggerEnter2D, "enter ");
    Note(hook->OnTriggerStay2D, "stay ");
    Note(hook->OnTriggerExit2D, "exit ");
  }

  void Note(Event<Ref<Collider2D>>& notice, std::string word) {
    notice.Subscribe(
        [this, word](Ref<Collider2D> other) { heard.push_back(word + other->GetNode().Name()); });
  }

  std::vector<std::string> Step() {
    StepFrames();
    // Leaves heard empty, so each call returns only what is new since the last one.
    return std::exchange(heard, {});
  }

  Ref<Node> root = Spawn(R"(
children:
  hook: {BoxCollider2D: [2, 0.1]}
  ball: {at: [5, 0], CircleCollider2D: 0.2}
  stick: {at: [5, 0], BoxCollider2D: [0.1, 2]}
)");
  Ref<Collider2D> hook = ColliderOf(root, "hook");
  Ref<Node> ball = root->Find("ball");
  Ref<Node> stick = root->Find("stick");
  std::vector<std::string> heard;
};

TEST_F(Triggers, TellOfEnteringStayingAndLeavingAfterTheStep) {
  // The stick crosses the hook, and neither has a corner within the other.
  stick->SetX(0);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(Step(), ElementsAre("enter stick"));
  // Off the hook's corner: only their boxes overlap.
  ball->SetPosition(Vec2{1.16f, 0.21f});
  EXPECT_THAT(Step(), ElementsAre("stay stick"));
  ball->SetY(0);
  stick->SetX(5);
  // At y = 0 the gap is 0.16, so the ball now touches. Exits are told before entries.
  EXPECT_THAT(Step(), ElementsAre("exit stick", "enter ball"));
  ball->Destroy();
  // What this step tells about the destroyed ball is left open; the next one must be silent.
  Step();
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Triggers, SwitchingEitherSideBeginsAndEndsAnOverlap) {
  hook->SetEnabled(false);
  ball->SetX(0);
  EXPECT_THAT(Step(), IsEmpty());
  hook->SetEnabled(true);
  EXPECT_THAT(Step(), ElementsAre("enter ball"));
  ball->SetActive(false);
  ball->SetActive(true);
  // Off and on between two steps is a real end and a new beginning, not a stay.
  EXPECT_THAT(Step(), ElementsAre("exit ball", "enter ball"));
  hook->SetEnabled(false);
  EXPECT_THAT(Step(), ElementsAre("exit ball"));
}

TEST_F(Triggers, OneThatItsHandlerSwitchesOffHearsOfNoMoreComers) {
  hook->OnTriggerEnter2D.Subscribe([this] { hook->SetEnabled(false); });
  ball->SetX(0);
  stick->SetX(0);
  EXPECT_THAT(Step(), ElementsAre("enter ball"));
  // The stick was never announced, so no exit is told for it either.
  EXPECT_THAT(Step(), ElementsAre("exit ball"));
}

TEST(Bodies, WaitUntilDynamicThenFallIntoAHollowAndCanBeLiftedOut) {
  const auto cup = Spawn<Collider2D>("PolygonCollider2D: {isTrigger: false, points: " + kCup + "}");
  // A trigger across the notch: the toy must fall through it.
  Spawn("{at: [0, 0.5], BoxCollider2D: [1, 0.1]}");
  const auto toy = Spawn<Rigidbody2D>(R"(
at: [0, 2, -3]
Rigidbody2D: Kinematic
children:
  shape: {at: [0, 0.1], scale: 2, BoxCollider2D: {size: 0.2, isTrigger: false}}
)");
  StepSeconds(1);
  EXPECT_THAT(toy->Position(), IsAt(0, 2));

  toy->bodyType = Rigidbody2D::BodyType::Dynamic;
  StepSeconds(3);
  // The shape is 0.2 * 2 = 0.4 high and centred 0.1 above the body, so its underside is 0.1 below
  // the body's position. On the notch's floor at 0 the body rests at 0.1, and on the arm's top at
  // 1 it rests at 1.1.
  EXPECT_NEAR(toy->Position().y, 0.1, 0.005);
  EXPECT_EQ(toy->Position().z, -3);

  toy->GetNode().SetPosition(Vec2{0.75f, 1.5f});
  StepSeconds(3);
  EXPECT_NEAR(toy->Position().y, 1.1, 0.005);

  // A body at rest must start to fall again when what carries it goes away.
  cup->GetNode().Destroy();
  StepSeconds(1);
  EXPECT_LT(toy->Position().y, -2);
}

TEST(Bodies, HangFromASpringAsLowAsItsFrequencyLetsThem) {
  const auto spring = Spawn<SpringJoint2D>(R"(
Rigidbody2D: {mass: 3}
SpringJoint2D: {dampingRatio: 1, distance: 0.5, connectedAnchor: [0, 1]}
)");
  for (const float frequency : {2.5f, 0.75f}) {
    spring->frequency = frequency;
    StepSeconds(5);
    // Stiffness is mass times (2 * pi * f) squared, so the mass cancels out of the stretch. From
    // 2.5 to 0.75 the stretch grows about elevenfold. The rest position is the anchor's 1 less the
    // distance of 0.5.
    const float stretch = Rigidbody2D::kGravity / std::pow(2 * kPi * frequency, 2.0f);
    EXPECT_NEAR(spring->Position().y, 0.5f - stretch, 0.005) << frequency;
  }
}

}  // namespace
