/*
 * Plays small YAML clips on a puppet and compares its pose, and the events heard, after a known
 * time. The fixture provides the clip file, spawns the puppet and notes event arguments, so a test
 * only calls Play, lets time pass and looks. Expected values combine clip and puppet: the arm
 * rests at height 2, angle 10 and scale 3, which `set` replaces and `add` builds on.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/files.h"
#include "engine/content/templates.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/world.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Argument = ClipEvent::Argument;

constexpr float kNear = 1e-3f;

// A plain list of numbers is spread evenly from start to end: walk's x is 1 at 0.25, 0 at 0.5 and
// -1 at 0.75. A map gives its own times, and a curve named after a time eases the way to that key.
constexpr const char* kPuppetClips = R"(
blink: {length: 2, loop: true, set: {eyes: {show: {0: open, 1.5: shut}}}}
lift: {length: 1, events: {1: top}, add: {arm: {ease: linear, y: [0, 1], scale: [1, 2]}}}
point: {length: 1, meanwhile: blink, set: {arm: {angle: -90}}}
ease_in: {length: 1, set: {arm: {x: {0: 0, 1 easeInQuad: 1}}}}
walk: {length: 1, loop: true, events: {0: left, 0.5: 2}, add: {arm: {x: [0, 1, 0, -1, 0]}}}
paced: {with: walk, speed: pace}
lift_walking: {with: [walk, lift], set: {arm: {y: 5}}}
vanish: {length: 1, set: {arm: {color: ["#ff0000", "#0000ff00"], sprite: [disc, star], active: {0: true, 1: false}}}}
)";

constexpr const char* kPuppet = R"(
Animator: puppet
children:
  body:
    children:
      arm: {at: [0, 2], angle: 10, scale: 3, Sprite: square}
      eyes: {children: {open: {}, shut: {active: false}}}
)";

class Clips : public testing::Test {
 protected:
  void SetUp() override {
    // The clips must be there before the puppet is spawned, because its Animator looks for them by
    // name.
    Content::Provide("puppet.clips.yaml", kPuppetClips);
    animator = Spawn(kPuppet)->GetComponent<Animator>();
    arm = animator->GetNode().Find("body/arm");
    animator->OnEvent.Subscribe([this](const Clip&, const Argument& argument) { heard.push_back(argument); });
  }

  Ref<Animator> animator;
  Ref<Node> arm;
  std::vector<Argument> heard;
};

TEST_F(Clips, StartAtTheirOffsetRunAtTheSpeedAndStayOnTheirLastFrame) {
  animator->Play("lift", 0.25f);
  EXPECT_NEAR(arm->LocalPosition().y, 2.25f, kNear);
  animator->SetSpeed(2);
  // At speed 2 these 0.25 s move the clip by 0.5, from 0.25 to 0.75. The next step runs past the
  // end, where y stays 2 + 1 and the scale 3 * 2, and the end's event is not raised again.
  StepSeconds(0.25f);
  EXPECT_NEAR(arm->LocalPosition().y, 2.75f, kNear);
  StepSeconds(2);
  EXPECT_EQ(arm->LocalPosition().y, 3);
  EXPECT_EQ(arm->LocalScale(), (Vec2{6, 6}));
  EXPECT_THAT(heard, ElementsAre(Argument("top")));
}

TEST_F(Clips, AnUnknownNameHasNoLengthAndChangesNothing) {
  animator->Play("walk");
  animator->Play("Walk");
  EXPECT_EQ(animator->CurrentClip()->name, "walk");
  EXPECT_EQ(animator->ClipLength("Walk"), 0);
  EXPECT_EQ(animator->ClipLength("paced"), 1);
}

TEST_F(Clips, PutBackWhatTheyMovedAndLeaveTheRestToTheGame) {
  animator->Play("lift", 1);
  arm->SetLocalX(7);
  animator->Play("point");
  // Lift moved y, so y returns from 3 to 2, while the x that the game set meanwhile stays. An
  // angle of -90 reads back as 270.
  EXPECT_EQ(arm->LocalPosition(), (Vec3{7, 2, 0}));
  EXPECT_EQ(arm->LocalAngle(), 270);
  arm->SetLocalY(4);
  StepSeconds(0.5f);
  EXPECT_EQ(arm->LocalPosition().y, 4);
}

TEST_F(Clips, FadeFromThePoseThatWasShown) {
  animator->Play("lift", 1);
  StepSeconds(0.1f);
  animator->Play("point", 0, 0.5f);
  EXPECT_EQ(animator->CurrentClip()->name, "point");
  EXPECT_EQ(arm->LocalPosition().y, 3);
  // Halfway through the fade y lies between 3 and 2, and the angle between 10 and -90, which is
  // -40 or 320.
  StepSeconds(0.25f);
  EXPECT_NEAR(arm->LocalPosition().y, 2.5f, kNear);
  EXPECT_NEAR(arm->LocalAngle(), 320, 0.1f);
  StepSeconds(0.3f);
  EXPECT_EQ(arm->LocalPosition().y, 2);
}

TEST_F(Clips, EaseAsToldAndCrossALoopsSeamAtFullSpeed) {
  animator->Play("ease_in", 0.5f);
  EXPECT_NEAR(arm->LocalPosition().x, 0.25f, kNear);
  // Walk leaves 0 after the seam as steeply as it comes back to 0 before 0.5, so 0.01 and 0.49
  // agree only if the curve does not flatten where the loop closes.
  animator->Play("walk", 0.01f);
  const float afterSeam = arm->LocalPosition().x;
  animator->Play("walk", 0.49f);
  EXPECT_NEAR(afterSeam, arm->LocalPosition().x, kNear);
}

TEST_F(Clips, RaiseEachEventOnceALapInEitherDirection) {
  animator->Play("paced");
  // The float pace is 0 until it is set, so the clip stands still and not even its event at 0 is
  // heard.
  StepSeconds(1);
  EXPECT_THAT(heard, ElementsAre());
  animator->SetFloat("pace", 1);
  StepSeconds(1.2f);
  EXPECT_THAT(heard, ElementsAre(Argument("left"), Argument(2), Argument("left")));
  heard.clear();
  animator->SetFloat("pace", -0.5f);
  // Three seconds at -0.5 go back from 0.2 to -1.3, past 0, -0.5 and -1.
  StepSeconds(3);
  EXPECT_THAT(heard, ElementsAre(Argument("left"), Argument(2), Argument("left")));
}

TEST_F(Clips, AHandlerThatSwitchesClipsHearsNoMoreOfTheOldOne) {
  animator->OnEvent.Subscribe([this] { animator->Play("point"); });
  animator->SetSpeed(100);
  animator->Play("walk");
  // One step of 1/60 s at speed 100 covers more than one and a half laps, enough for four events.
  // The Play in the handler must drop the three after the first.
  World::Step();
  EXPECT_THAT(heard, ElementsAre(Argument("left")));
}

TEST_F(Clips, BuildOnOthers) {
  animator->Play("lift_walking", 0.25f);
  EXPECT_EQ(arm->LocalPosition(), (Vec3{1, 5.25f, 0}));

  // The blink comes after 1.5 s, however often the clip starts anew.
  const auto shut = animator->GetNode().Find("body/eyes/shut");
  // Blink's own time runs on through the restarts: 0.8 s is open, 1.6 s shut, and 2.4 s is 0.4 s
  // into its second lap, open again.
  for (const bool isShut : {false, true, false}) {
    animator->Play("point");
    StepSeconds(0.8f);
    EXPECT_EQ(shut->IsActive(), isShut);
    EXPECT_EQ(animator->GetNode().Find("body/eyes/open")->IsActive(), !isShut);
  }
}

TEST_F(Clips, ChangeColoursPicturesAndActiveFlags) {
  const auto picture = arm->GetComponent<SpriteRenderer>();
  // Colours blend, alpha included, but two pictures share the clip half and half, so star already
  // shows at 0.5.
  animator->Play("vanish", 0.5f);
  EXPECT_EQ(picture->color, (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(picture->sprite, Sprite::Load("star"));
  StepSeconds(0.6f);
  EXPECT_FALSE(arm->IsActive());
  animator->Play("point");
  EXPECT_TRUE(arm->IsActive());
  EXPECT_EQ(picture->color, Color());
  EXPECT_EQ(picture->sprite, Sprite::Load("square"));
}

TEST_F(Clips, FromOneFileAreReadOnceUntilItChanges) {
  const auto clips = [] { return Spawn(kPuppet)->GetComponent<Animator>()->Clips(); };
  const auto again = clips();
  // Equal addresses prove one shared list, where equal contents would also allow a second reading.
  EXPECT_EQ(again.data(), animator->Clips().data());
  Content::Provide("puppet.clips.yaml", "wave: {length: 3}");
  const auto changed = clips();
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed.front().length, 3);
  EXPECT_EQ(animator->Clips().size(), again.size());
}

TEST_F(Clips, FaultsNameTheFileAndTheLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"{set: {leg: {x: 1}}}", "no node \"leg\""},
      {"{set: {arm: {spin: 1}}}", "cannot move \"spin\""},
      {"{set: {arm: {alpha: 1}}}", "has no sprite"},
      {"{set: {arm: {show: hand}}}", "no child \"hand\""},
      {"{set: {arm: {x: [0, 1]}}}", "needs a length"},
      {"{length: 1, set: {arm: {x: {2: 1}}}}", "outside the clip"},
      {"{length: 1, events: {0.5: a, 0.2: b}}", "out of order"},
      {"{length: 1, set: {arm: {x: {1 wobbly: 1}}}}", "wobbly"},
      {"{with: later}", "no clip \"later\""},
      {"{loop: true}", "needs a length"},
  };
  for (const auto& [clip, complaint] : cases) {
    EXPECT_THAT(
        [&] {
          // The clip stands on the fourth line of this text. Nothing plays it: the faults already
          // surface while the template is built.
          Templates::FromText("children: {arm: {}}\nAnimator:\n  _clips:\n    bad: " + clip, "bad.yaml");
        },
        testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("bad.yaml:4"), HasSubstr(complaint))));
  }
}

}  // namespace
