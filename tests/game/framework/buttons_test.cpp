/*
 * Exercises the on-screen buttons through real touches on a stage with a camera. A group built
 * from templates slides its buttons in and out, reports clicks by type and plays their sounds. The
 * tests follow the animation state, which decides when a button can be touched, and the scales of
 * its nodes, which show the swell under a finger and the idle pulse.
 */
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/buttons/buttons_controller.h"
#include "game/framework/buttons/plugins.h"
#include "tests/game/framework/touch_stage.h"
#include "tests/support/fake_service.h"
#include "tests/support/heard.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ButtonGeneral::ANIMATION_STATE;

class Buttons : public TouchStage {
 protected:
  Buttons() {
    Spawn<AudioController>("AudioController: {}")->Init();
    group->OnButtonsController_Click = [this](Ref<ButtonGeneral> button) {
      clicks.push_back(button->_buttonType);
    };
    group->Init();
  }

  void ShowAll() {
    // The explicit empty list replaces the group's own blacklist, which would otherwise keep the
    // next button hidden.
    group->Show({}, ButtonsController::Buttons{});
    StepUntil([&] { return next->AnimationState() == show; });
  }

  static Rect AreaOf(const Ref<ButtonGeneral>& button) {
    return button->_touchObject->GetTouchBounds().value();
  }
  static float Swell(const Ref<ButtonGeneral>& button) {
    return button->GetNode().Find("squeeze")->LocalScale().x;
  }

  FakeService service;
  Heard heard;
  // The next button is blacklisted and the exit button inactive, so a plain Show brings in only
  // the back button.
  Ref<ButtonsController> group = Spawn<ButtonsController>(R"(
use: framework/buttons/group
ButtonsController: {_showBlacklist: next}
children:
  next: {use: framework/buttons/next}
  exit: {use: framework/buttons/exit, active: false}
)");
  Ref<ButtonGeneral> back = group->GetButton(BUTTONS_TYPE::Back);
  Ref<ButtonGeneral> next = group->GetButton(BUTTONS_TYPE::Next);
  const Rect view = camera->ViewBounds();
  std::vector<BUTTONS_TYPE> clicks;
};

TEST_F(Buttons, SlideIntoTheirCornersAndCanBePressedOnlyWhileThere) {
  const auto isOutOfSight = [&](const Ref<ButtonGeneral>& button) {
    return !Rect::Around(button->Position(), {0.35f, 0.35f}).Overlaps(view);
  };
  EXPECT_TRUE(isOutOfSight(back));
  int completions = 0;
  group->Show([&] { ++completions; });
  // The slide is still under way after 0.3 seconds, so a tap on the button must do nothing.
  StepSeconds(0.3f);
  Tap(back->Position());
  EXPECT_THAT(clicks, IsEmpty());

  StepSeconds(1);
  EXPECT_EQ(completions, 1);
  // The corner of the touch area, not the button's centre, has to meet the top left corner of the
  // view.
  EXPECT_THAT(AreaOf(back).At({-1, 1}), IsAt(view.Left(), view.Top()));
  EXPECT_TRUE(isOutOfSight(next));
  Tap(back->Position());
  EXPECT_THAT(clicks, ElementsAre(BUTTONS_TYPE::Back));
  EXPECT_EQ(heard.Count(ASound::Common_BtnBack), 1);

  group->Hide();
  // One frame into the hide the button is still sliding but already refuses touches.
  StepFrames();
  EXPECT_FALSE(back->_touchObject->IsTouchable());
  StepUntil([&] { return back->AnimationState() == hide; });
  EXPECT_TRUE(isOutOfSight(back));
}

TEST_F(Buttons, StayUnderTheFingerWhenTheLevelPansAndZooms) {
  ShowAll();
  // The pixel is taken before the camera moves. Turned back into a world point under the new pan
  // and zoom, it hits the button only if the button has kept its place on the screen.
  const Vec2 pixel = OnScreen(next->Position());
  camera->GetNode().SetX(7);
  camera->orthographicSize = 0.5f;
  Tap(camera->ScreenToWorld(pixel));
  EXPECT_THAT(clicks, ElementsAre(BUTTONS_TYPE::Next));
}

TEST_F(Buttons, AHideDuringTheShowTakesOverItsCallbacks) {
  std::vector<std::string> told;
  const auto tell = [&](const char* word) { return [&told, word] { told.emplace_back(word); }; };
  // Show and Hide return whether they took effect. Hiding a hidden button and showing one already
  // on its way both return false, and the callbacks of the refused Show are dropped.
  EXPECT_FALSE(back->Hide());
  EXPECT_TRUE(back->Show(tell("showing"), tell("shown")));
  EXPECT_FALSE(back->Show(tell("again"), tell("again")));
  StepSeconds(0.2f);
  EXPECT_TRUE(back->Hide(tell("hiding"), tell("hidden")));
  // Also stops if the button becomes touchable, which would mean that the show had run to its end.
  // "hidden" would then be missing from the list, and so would the proof that "shown" was dropped.
  StepUntil([&] { return back->AnimationState() == hide || back->_touchObject->IsTouchable(); });
  EXPECT_THAT(told, ElementsAre("showing", "hiding", "hidden"));
}

TEST_F(Buttons, SwellUnderAFingerAndDoNotClickWhenItLeaves) {
  ShowAll();
  int releases = 0;
  back->OnButtonGeneral_TouchUpUniversal.Subscribe([&] { ++releases; });
  Press(back->Position());
  // The finger stays down throughout. Each time it leaves, the scale returns to 1, and each time
  // it comes back, to 1.1.
  for (const bool isInside : {true, false, true, false}) {
    Move(isInside ? back->Position().XY() : Vec2{});
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Swell(back), isInside ? 1.1f : 1);
  }
  // Let go away from the button: there is no click, but the universal touch-up event still fires,
  // once.
  Release({});
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(releases, 1);
}

TEST_F(Buttons, AReleaseBeforeTheSwellHasBegunLeavesNoSwell) {
  ShowAll();
  Tap(back->Position());
  StepSeconds(1);
  EXPECT_EQ(Swell(back), 1);
}

TEST_F(Buttons, NextPulsesUnlessItIsHeldOrItsPulseIsDisabled) {
  // The pulse scales this inner node and the swell its parent, so the local scale read here is not
  // affected by the swell.
  const auto face = next->GetNode().Find("squeeze/face");
  const auto isPulsing = [&] {
    // The second lets a slide or a swell settle first. After that, two readings seven frames apart
    // differ only while the pulse runs.
    StepSeconds(1);
    const Vec2 before = face->LocalScale();
    StepFrames(7);
    return face->LocalScale() != before;
  };
  EXPECT_FALSE(isPulsing());
  ShowAll();
  EXPECT_TRUE(isPulsing());
  Press(next->Position());
  EXPECT_FALSE(isPulsing());
  Release(next->Position());
  EXPECT_TRUE(isPulsing());

  // Plugins are looked up by their exact type, so asking for the base class finds nothing.
  EXPECT_FALSE(next->GetPlugin<ButtonPlugin>());
  next->GetPlugin<ButtonPlugin_Idle>()->SetEnable(false);
  // Releasing a button normally starts the pulse again, as shown above, so the tap proves that a
  // disabled plugin stays off.
  Tap(next->Position());
  EXPECT_FALSE(isPulsing());
}

TEST_F(Buttons, OneWithoutAnAnimationIsAlwaysThere) {
  const auto button = Spawn<ButtonGeneral>("{use: framework/buttons/button, with: {picture: disc}}");
  button->Init();
  // With no animation there is nothing to play, so Hide refuses and the button stays shown and
  // touchable.
  EXPECT_FALSE(button->Hide());
  StepFrames();
  EXPECT_EQ(button->AnimationState(), show);
  EXPECT_TRUE(button->_touchObject->IsTouchable());
}

TEST(ButtonSkins, WrapAroundToTheFirstOrLastLook) {
  // A skin comes in two forms: a list of sprites for the renderer, or child nodes of which one is
  // active at a time.
  const auto sprites = Spawn<ButtonPlugin_Skin>("{Sprite: square, ButtonPlugin_Skin: [square, disc, star]}");
  const auto nodes =
      Spawn<ButtonPlugin_Skin>("{ButtonPlugin_Skin: {_skinsGO: '*'}, children: {look: {repeat: 3}}}");
  const char* const kSprites[] = {"square", "disc", "star"};
  // This is not a modulo. Any index past the end gives the first look, so 7 gives 0 and not 1, and
  // any below zero gives the last, so -2 gives 2.
  for (const auto& [asked, shown] : {std::pair{1, 1}, {7, 0}, {-2, 2}, {3, 0}}) {
    sprites->Set(asked);
    nodes->Set(asked);
    EXPECT_EQ(sprites->GetComponent<SpriteRenderer>()->sprite, Sprite::Load(kSprites[shown]));
    for (int look = 0; look < 3; ++look)
      EXPECT_EQ(nodes->GetNode().Children().at(look)->IsActive(), look == shown);
  }
}

}  // namespace
