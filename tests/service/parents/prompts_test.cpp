/*
 * Checks the prompts that lie over the game: the parental gate, the quit, rate and error prompts,
 * and how they share input when several are open. A test starts the service, shows a prompt with a
 * callback that records its answer, taps by node path and compares the recorded answers in order.
 * Since answers grows through a whole test, a repeated or stray answer shows up as an extra
 * element. The covered state of a corner pixel tells whether the game below gets touches.
 */
#include "service/views/prompts.h"

#include <set>

#include "engine/platform/application.h"
#include "engine/platform/open_address.h"
#include "engine/platform/screen.h"
#include "service/core/build_config.h"
#include "service/facade/facade.h"
#include "service/views/kit/locales.h"
#include "service/views/kit/view.h"
#include "service/views/kit/wubo_views.h"
#include "service/views/parents/waiting.h"
#include "tests/support/parents.h"
#include "tests/support/servers.h"
#include "tests/support/service.h"
#include "tests/support/world.h"

using namespace Wubo;
using namespace Wubo::SDK::UI;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EButtonResponse;

namespace {

class Prompts : public testing::Test {
 protected:
  void Start() {
    StartService();
    StepFrames(2);
  }
  // The callback holds a pointer to the fixture, and several prompts may share one record, so the
  // expected lists also fix the order between prompts.
  DL_OnButtonResponce Note() {
    return [this](EButtonResponse answer) { answers.push_back(answer); };
  }
  static IWuboMain& Main() { return *IWuboMain::mi_this; }
  static const std::string& TextOf(const std::string& path) {
    return ViewNode(path).GetComponentInChildren<TextRenderer>()->text;
  }
  // Pixel {1, 1} lies in a corner, away from the panels, so a collider found there belongs to
  // something that covers the whole screen.
  static bool IsGameCovered() { return WuboViews::mi_this->ColliderAt({1, 1}) != nullptr; }

  std::vector<EButtonResponse> answers;
};

TEST_F(Prompts, TheGateLetsOnlyTheRightAnswerThrough) {
  Start();
  Main().ShowParentControl(Note());
  TapView(ViewNode("gate/stall/close"));
  // After the tap on close and a wrong answer the gate must still stand five seconds later, with
  // nothing reported.
  AnswerGate(false);
  StepSeconds(5);
  EXPECT_TRUE(IsGameCovered());
  EXPECT_THAT(answers, IsEmpty());
  CloseGate();
  EXPECT_THAT(answers, ElementsAre(_ESC));

  Main().ShowParentControl(Note());
  AnswerGate(false);
  // A wrong answer is not final: after a second the same gate takes the right one and reports just
  // _YES.
  StepSeconds(1);
  PassGate();
  EXPECT_THAT(answers, ElementsAre(_ESC, _YES));
  EXPECT_FALSE(IsGameCovered());
}

TEST_F(Prompts, EachSumHasUnequalPartsAndOneRightAnswerInThree) {
  Start();
  std::set<int> sums;
  std::set<int> rightPlaces;
  // The gate is shown anew without being closed, and each showing draws a sum. The rounds must be
  // many, because the checks after the loop expect all five sums and all three places to have
  // turned up.
  for (int round = 0; round < 100; ++round) {
    Main().ShowParentControl({});
    const int first = std::stoi(TextOf("gate/stall/board/sum/first"));
    const int second = std::stoi(TextOf("gate/stall/board/sum/second"));
    std::set<int> offered;
    for (int place = 0; place < 3; ++place) {
      const int number = std::stoi(TextOf("gate/stall/answer" + std::to_string(place)));
      offered.insert(number);
      if (number == first + second) rightPlaces.insert(place);
    }
    EXPECT_NE(first, second);
    // A set drops duplicates, so a size of 3 means that no number is offered twice. With the sum
    // among them, exactly one answer is right.
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_TRUE(offered.contains(first + second));
    sums.insert(first + second);
  }
  EXPECT_THAT(sums, ElementsAre(5, 6, 7, 8, 9));
  EXPECT_THAT(rightPlaces, ElementsAre(0, 1, 2));
}

TEST_F(Prompts, AViewThatClosesUnderTheGateLeavesItItsInput) {
  Start();
  Main().AppQuitTry({});
  Main().ShowParentControl(Note());
  // The quit prompt lies under the gate. Closing it must not take away the input that the gate now
  // holds, or PassGate could not answer.
  ViewNode("quit").GetComponent<AView>()->CloseEarly();
  PassGate();
  EXPECT_THAT(answers, ElementsAre(_YES));
}

TEST_F(Prompts, TheQuitPromptResumesOrQuits) {
  Start();
  // The prompt merely reports the choice; leaving the application is up to the caller's callback.
  const auto quitIfWanted = [](EButtonResponse answer) {
    if (answer == _YES) Main().AppQuit();
  };
  Main().AppQuitTry(quitIfWanted);
  TapView(ViewNode("quit/later"));
  EXPECT_FALSE(IsGameCovered());
  EXPECT_EQ(Application::ExitStatus(), std::nullopt);

  Main().AppQuitTry(quitIfWanted);
  TapView(ViewNode("quit/quit"));
  EXPECT_EQ(Application::ExitStatus(), 0);
}

TEST_F(Prompts, TheRatePromptOpensTheStoreOnlyThroughTheGateAndTellsTheServer) {
  const StandIn servers;
  UseServers(servers);
  Wubo::BuildConfig::Current().googlePlaySite = "https://play.example";
  Start();
  std::vector<std::string> opened;
  const ScopedAddressOpener opener([&](const std::string& address) { opened.push_back(address); });
  std::vector<ERateAppResult> results;
  // Steps 0.8 seconds before the tap, so the card has come in, and again after it, so the result
  // or the gate is there before the next step.
  const auto showAndTap = [&](const char* button) {
    Main().ShowRateApp({}, {}, [&](ERateAppResult result) { results.push_back(result); });
    StepSeconds(0.8f);
    TapView(ViewNode(button));
    StepSeconds(0.8f);
  };

  showAndTap("rate/card/close");
  showAndTap("rate/card/rate");
  CloseGate();
  EXPECT_THAT(opened, IsEmpty());
  showAndTap("rate/card/rate");
  PassGate();

  using enum ERateAppResult;
  // One result for each showing: closed by hand, stopped at the gate, and sent to the store. The
  // server hears of all three, including the two that opened nothing.
  EXPECT_THAT(results, ElementsAre(_CANCEL, _PARENT_FAILED, _REDIRECT));
  EXPECT_THAT(opened, ElementsAre("https://play.example/store/apps/details?id=org.wubo.mall"));
  EXPECT_FALSE(IsGameCovered());
  StepOnlineUntil([&] { return servers.Requests("/ETRateApp").size() == 3; }, 5);
}

TEST_F(Prompts, TheErrorPopupAnswersOnceAndGivesInputAndBlockerBack) {
  Start();
  Main().AppQuitTry(Note());
  IViewWentWrong::mi_this->Show("404", Note());
  // A second error while one is up is turned away at once with _ESC, and the card keeps the first
  // code, 404.
  IViewWentWrong::mi_this->Show("500", Note());
  EXPECT_THAT(answers, ElementsAre(_ESC));
  EXPECT_EQ(TextOf("error/card/code"), "Error Code : 404");

  StepSeconds(0.3f);
  // The quit prompt lies under the error, so this tap must do nothing. Of the two taps on retry
  // only the first may answer.
  TapView(ViewNode("quit/later"));
  TapView(ViewNode("error/card/retry"));
  TapView(ViewNode("error/card/retry"));
  StepSeconds(1);
  EXPECT_THAT(answers, ElementsAre(_ESC, _YES));
  // With the error gone the quit prompt's own blocker still covers the game, and its button works
  // again.
  EXPECT_TRUE(IsGameCovered());
  TapView(ViewNode("quit/later"));
  EXPECT_THAT(answers, ElementsAre(_ESC, _YES, _LAITER));
}

TEST_F(Prompts, AResetClosesThemAllWithoutAnAnswer) {
  Start();
  Main().AppQuitTry(Note());
  Main().ShowRateApp({}, {}, [] { ADD_FAILURE() << "the rate prompt answered"; });
  Main().ShowParentControl(Note());
  ViewWaiting::mi_this->CounterEnabled(3);
  IViewWentWrong::mi_this->Show("404", Note());
  // Stops partway into the prompts' appearance, so that the reset also has to end movements that
  // are still running.
  StepSeconds(0.2f);
  WuboViews::mi_this->CloseEarly();
  // Long enough for a leftover timer or movement to reopen a screen or send an answer, which the
  // checks below would catch.
  StepSeconds(3);
  for (const char* screen : {"quit", "rate", "gate", "waiting", "waiting/counter", "error"}) {
    EXPECT_FALSE(ViewNode(screen).IsActive()) << screen;
  }
  EXPECT_FALSE(IsGameCovered());
  EXPECT_THAT(answers, IsEmpty());

  // The reset must leave the gate usable: a new showing answers as usual.
  Main().ShowParentControl(Note());
  PassGate();
  EXPECT_THAT(answers, ElementsAre(_YES));
}

TEST_F(Prompts, TextsStayOnTheirPanelsInEveryLanguageAndShape) {
  Start();
  const std::pair<const char*, const char*> kScreensAndPanels[] = {
      {"gate", "gate/stall/frame"},
      {"quit", "quit/panel"},
      {"rate", "rate/card/inner"},
      {"error", "error/card/panel"},
      {"settings/main", "settings/main/site"},
      {"settings/legal", "settings/legal/terms"},
      {"settings/support", "settings/support/idea"},
      {"settings/left", "settings/band"}};
  // Width to height runs from 16:9 and 4:3 through 3:4 and 9:16 to the narrow 9:20 (432 x 960).
  for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {720, 960}, {540, 960}, {432, 960}}) {
    Screen::Resize(width, height);
    StepFrames(2);
    for (const auto& language : Locales::mi_this->languagesAvailable()) {
      // The language is chosen first and then applied to the views, so that the texts measured
      // below are those of this language.
      Locales::mi_this->SetLanguageActive(language.languageID);
      WuboViews::mi_this->SetLanguage();
      // Showing both prompts fills them for this language and shape. They are closed again before
      // measuring, so none stays open for the next round; the bounds are read from the closed
      // screens.
      Main().ShowRateApp({}, {}, {});
      IViewWentWrong::mi_this->Show("404", {});
      WuboViews::mi_this->CloseEarly();
      for (const auto& [screen, panel] : kScreensAndPanels) {
        const Rect room = ViewNode(panel).GetComponent<SpriteRenderer>()->Bounds();
        for (const auto& text : ViewNode(screen).GetComponentsInChildren<TextRenderer>()) {
          // Only left and right are compared; a text may be taller than its panel without failing
          // here.
          EXPECT_TRUE(text->Bounds().Left() >= room.Left() && text->Bounds().Right() <= room.Right())
              << text->text << " at " << width << " x " << height;
        }
      }
    }
  }
}

}  // namespace
