/*
 * Tests the views, buttons, press blockers, fader and pause rules of the service layer on a small
 * template of its own. The fixture must replace the views template before it starts the service,
 * and looks up the NotingView afterwards. Places are given in view units around the camera;
 * PixelOf turns them into pixels, and GameFeelsPressAt reports whether a press there is left for
 * the game. Bounces and fades play out over frames, so the number of frames stepped between two
 * actions is part of what is tested.
 */
#include "engine/content/registry.h"
#include "engine/platform/screen.h"
#include "service/facade/facade.h"
#include "service/facade/fader.h"
#include "service/views/kit/button.h"
#include "service/views/kit/colliders.h"
#include "service/views/kit/view.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"
#include "tests/support/scripted_plugin.h"
#include "tests/support/service.h"
#include "tests/support/world.h"

using namespace Wubo;
using namespace Wubo::SDK::UI;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A view that writes down what it is told.
class NotingView : public AView {
 public:
  void Init() override { told.push_back("Init"); }
  void SetLanguage() override { told.push_back("SetLanguage"); }
  void SetPortrait() override { told.push_back("SetPortrait"); }
  void SetLandscape() override { told.push_back("SetLandscape"); }
  void CloseEarly() override { SetActive_Off(); }
  void OnClick(AButton& button) override { clicks.push_back(button.eButton()); }

  std::vector<std::string> told;
  std::vector<EButton> clicks;
};
REGISTER_COMPONENT(NotingView, Wubo::SDK::UI::AView);

namespace {

// The view starts hidden at z -2, so tests have to activate it. The button "yes" stays at that
// depth, while "buried" sits 1.5 further back, at -0.5, which puts it behind the blocker.
constexpr char kViewsWithNotingView[] = R"(
use: Wubo/wuboViews
children:
  views:
    ViewsParent: {mc_viewRateApp: noting}
    children:
      noting:
        z: -2
        active: false
        NotingView: {}
        children:
          yes: {at: [-0.3, 0], AButton: _YES, BoxCollider2D: 0.2}
          buried: {at: [0.3, 0, 1.5], AButton: _NO, BoxCollider2D: 0.2}
          link:
            at: [0, 0.5]
            ButtonTextLine: _SITE
            BoxCollider2D: 0.1
            children: {line: {Sprite: {}}, label: {Text: {}}}
)";

class ViewKit : public testing::Test {
 protected:
  ViewKit() {
    Templates::Replace("Wubo/wuboViews", Templates::FromText(kViewsWithNotingView, "test/views.yaml"));
    StartService();
    view = World::Find<NotingView>();
  }

  Node& Part(std::string_view name) { return *view->GetNode().Find(name); }
  static IWuboViews& Views() { return *WuboViews::mi_this; }
  // A place of {0, 0} is the middle of the screen, since the camera's own position is added before
  // the conversion.
  static Vec2 PixelOf(Vec2 place) {
    return Views().camera().WorldToScreen(Views().camera().Position() + place);
  }

  static void Resize(int width, int height) {
    Screen::Resize(width, height);
    StepFrames(3);
  }

  // Touches are read while the finger is still down. The release and the frame after it leave no
  // touch behind for the next call.
  static bool GameFeelsPressAt(Vec2 place) {
    Input::Press(0, PixelOf(place));
    StepFrames();
    const bool felt = !Input::Touches().empty();
    Input::Release(0, PixelOf(place));
    StepFrames();
    return felt;
  }

  ScriptedPlugin& plugin = ScriptedPlugin::Install();
  Ref<NotingView> view;
};

TEST_F(ViewKit, FollowsEveryChangeOfTheWindowUntilTheGameQuits) {
  EXPECT_THAT(view->told, ElementsAre("Init", "SetLanguage", "SetLandscape"));
  // A window as wide as it is high counts as portrait. The last two rows enclose the limit for
  // isSquare: 1680 / 1000 = 1.68 is not square, 1.679 is.
  const struct {
    int width, height;
    bool isPortrait, isSquare;
  } windows[] = {{1080, 1920, true, false},
                 {1080, 1080, true, true},
                 {1680, 1000, false, false},
                 {1679, 1000, false, true}};
  for (const auto& [width, height, isPortrait, isSquare] : windows) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    Resize(width, height);
    // The view is 2 units high at any size, so half its width equals the aspect ratio, for example
    // 1080 / 1920 = 0.5625.
    const float halfWidth = static_cast<float>(width) / static_cast<float>(height);
    EXPECT_NEAR(Views().xLeft(), -halfWidth, 1e-4);
    EXPECT_THAT(Views().screenFullSize(), IsAt(2 * halfWidth, 2));
    EXPECT_EQ(Views().isSquare(), isSquare);
    EXPECT_EQ(WuboViews::isScreenPortrait(), isPortrait);
    EXPECT_EQ(view->told.back(), isPortrait ? "SetPortrait" : "SetLandscape");
  }
  // Five window states, the first included, give three calls: 3 at the start, 1 on turning upright
  // and 3 on turning back. Sizes that keep the orientation add none.
  EXPECT_THAT(plugin.calls, Contains("ChangeOrientation(1)").Times(1));
  EXPECT_THAT(plugin.calls, Contains("ChangeOrientation(3)").Times(2));

  view->told.clear();
  // Repeating the current width must tell the view nothing, and after AppQuit even a real turn
  // from landscape to portrait must not.
  Views().SetOrientation(Screen::Width());
  Views().AppQuit();
  StepFrames();
  Resize(600, 900);
  EXPECT_THAT(view->told, IsEmpty());
}

TEST_F(ViewKit, AButtonReportsOnceAfterItsBounceAndOnlyInFrontOfTheBlocker) {
  view->SetActive_On();
  TapPixel(PixelOf({-0.3f, 0}));
  // The second tap lands during the bounce of the first and must not lead to a second click.
  TapPixel(PixelOf({-0.3f, 0}));
  EXPECT_GT(Part("yes").LocalScale().x, 1);
  EXPECT_THAT(view->clicks, IsEmpty());
  TapView(Part("buried"));
  StepSeconds(0.5f);
  EXPECT_THAT(view->clicks, ElementsAre(EButton::_YES));
  EXPECT_THAT(Part("yes").LocalScale(), IsAt(1, 1));
}

TEST_F(ViewKit, AButtonHiddenInMidBounceForgetsTheClickAndWorksAgain) {
  view->SetActive_On();
  TapPixel(PixelOf({-0.3f, 0}));
  StepFrames(3);
  // No frame passes between hiding and showing, so hiding itself has to drop the pending click and
  // restore the scale.
  view->SetActive_Off();
  view->SetActive_On();
  StepSeconds(0.5f);
  EXPECT_THAT(Part("yes").LocalScale(), IsAt(1, 1));
  EXPECT_THAT(view->clicks, IsEmpty());
  TapView(Part("yes"));
  EXPECT_THAT(view->clicks, ElementsAre(EButton::_YES));
}

TEST_F(ViewKit, ALinksUnderlineAndHitAreaFollowItsText) {
  const auto link = Part("link").GetComponent<ButtonTextLine>();
  link->SetLandscape(TextAnchor::MiddleRight, 60, 0.1f);
  link->SetLanguage("Privacy policy");
  const float width = Views().GetWidthTextMesh(link->text());
  // Rules out a width of zero, with which the checks below would prove little. As the text is
  // anchored at its right, box and line are centred half a width to the left: a width of 0.4 would
  // give -0.2.
  EXPECT_GT(width, 0.2f);
  EXPECT_THAT(link->boxCollider().size, IsAt(width, 0.1));
  EXPECT_THAT(link->boxCollider().offset, IsAt(-width / 2, 0));
  EXPECT_THAT(link->spRen().GetNode().LocalPosition(), IsAt(-width / 2, -0.05));
  EXPECT_THAT(link->spRen().Size(), IsAt(width, 0.01));
}

TEST_F(ViewKit, PressesOnViewsAndBlockersNeverReachTheGame) {
  EXPECT_TRUE(GameFeelsPressAt({0, -0.9f}));

  // A tenth of the screen's height is 0.2 of the 2 units. Resting on the lower edge at -1, the
  // banner ends at -0.8, between the probes at -0.81 and -0.79; its side edge lies between 0.63
  // and 0.65.
  plugin.bannerPixels = static_cast<float>(Screen::Height()) / 10;
  Colliders::mi_this->SetBannerSize();
  Colliders::mi_this->SetBannerPosition(0, -1);
  Colliders::mi_this->SetBanner(true);
  EXPECT_FALSE(GameFeelsPressAt({0.63f, -0.81f}));
  EXPECT_TRUE(GameFeelsPressAt({0.65f, -0.81f}));
  EXPECT_TRUE(GameFeelsPressAt({0.63f, -0.79f}));

  view->SetActive_On();
  // This corner holds no button, so an open view has to block presses over the whole screen.
  EXPECT_FALSE(GameFeelsPressAt({1.7f, 0.9f}));
  Views().CloseEarly();
  EXPECT_TRUE(GameFeelsPressAt({0, -0.9f}));

  IFader::mi_this->StartingTo50({});
  EXPECT_FALSE(GameFeelsPressAt({0, 0}));
  IFader::mi_this->StartingFrom50({});
  EXPECT_TRUE(GameFeelsPressAt({0, 0}));
}

TEST_F(ViewKit, AFadeAnswersOnceUnlessItIsReplacedOrClosed) {
  IFader& fader = *IFader::mi_this;
  const auto cover = World::Root().FindByName("fader")->GetComponent<SpriteRenderer>();
  // Collects one letter per callback in the order they run; x and y must never appear.
  std::string heard;
  const auto note = [&](char mark) { return [&heard, mark] { heard += mark; }; };

  fader.BlackToTransparent(note('a'));
  fader.StartingFrom50(note('x'));
  StepFrames(10);
  fader.StartingTo50(note('b'));
  EXPECT_EQ(cover->color.a, 0);
  EXPECT_EQ(StepUntil([&] { return heard == "ab"; }), 50);
  EXPECT_EQ(cover->color, (Color{0, 0, 0, 1}));
  EXPECT_TRUE(cover->IsActiveAndEnabled());

  // Starts the next fade from inside the callback of the one that is ending, which the fader has
  // to allow.
  fader.BlackToTransparent([&] { fader.StartingTo100(note('c'), note('d')); });
  StepSeconds(3);
  EXPECT_FALSE(cover->IsActiveAndEnabled());

  fader.StartingTo50(note('y'));
  Views().CloseEarly();
  fader.Set_100();
  StepSeconds(1);
  EXPECT_EQ(heard, "abcd");
}

TEST_F(ViewKit, OnlyTheSmallViewRunsAndOnlyWhileNoFullViewIsOpen) {
  struct Scenario : IPauseScenario {
    explicit Scenario(int id) : id(id) {}
    int GetId() const override { return id; }
    void SetPause(bool pause) override { isPaused = pause; }
    int id;
    bool isPaused = false;
  } banner(0), offers(3);
  IViewsParent& parent = *ViewsParent::mi_this;

  EXPECT_TRUE(parent.IsPauseScenario(banner));
  parent.SetViewSmall(&banner);
  EXPECT_FALSE(parent.IsPauseScenario(banner));
  EXPECT_TRUE(parent.IsPauseScenario(offers));
  parent.OnViewShowedExceptSmall();
  // Checks both ways of learning about a pause: the flag pushed through SetPause and the answer of
  // IsPauseScenario.
  EXPECT_TRUE(banner.isPaused && parent.IsPauseScenario(banner));
  Views().CloseEarly();
  EXPECT_FALSE(banner.isPaused || parent.IsPauseScenario(banner));
  // The scenario is a local variable, so the parent must let go of its address before the test
  // returns.
  parent.SetViewSmall(nullptr);
}

TEST_F(ViewKit, TheErrorPopupBorrowsTheHookAndGivesItBack) {
  std::string ran;
  IUpdater& updater = *Updater::mi_this;
  updater.SetView([&] { ran += 'v'; });
  updater.SetViewWentWrong([&] { ran += 'e'; });
  // The hook is already lent out, so this request is ignored. The three frames then run e, v and
  // nothing, hence "ev".
  updater.SetViewWentWrong([&] { ran += 'x'; });
  StepFrames();
  updater.DelViewWentWrong();
  StepFrames();
  updater.SetView({});
  StepFrames();
  EXPECT_EQ(ran, "ev");
}

}  // namespace
