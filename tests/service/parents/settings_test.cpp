/*
 * Walks through the parents' settings, from the gate via the pages, the languages and the legal
 * texts to the way out, and checks the order in which the game hears of it. Show hands over four
 * callbacks that write into told, and a scoped opener collects web addresses in opened. Pages
 * fade, so a test steps a fade or two after a tap before it looks. The site and store addresses in
 * BuildConfig decide which buttons exist, so they are set before the service starts.
 */
#include "service/views/parents/settings.h"

#include "engine/platform/data_folder.h"
#include "engine/platform/input.h"
#include "engine/platform/open_address.h"
#include "engine/platform/system_language.h"
#include "game/framework/audio/audio_controller.h"
#include "service/core/build_config.h"
#include "tests/support/heard.h"
#include "tests/support/parents.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/service.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/world.h"

using namespace Wubo;
using namespace Wubo::SDK::UI;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

constexpr float kFadeSeconds = 0.9f;

class SettingsScreen : public testing::Test {
 protected:
  void Start(const std::string& site = "https://maker.example") {
    BuildConfig::Current().m_urlYourSite = site;
    StartService();
    StepFrames(2);
  }
  DL_OnDone Note(std::string what) {
    return [this, what] { told.push_back(what); };
  }
  void Show() { ISettings::mi_this->Show(Note("before"), Note("after"), Note("cancel"), Note("finish")); }
  void Open() {
    Show();
    PassGate();
    StepSeconds(kFadeSeconds);
  }
  static void Tap(const char* path) { TapView(ViewNode(path)); }
  // Allows for two fades, one for the page that leaves and one for the page that comes.
  static void TapAndFade(const char* path) {
    Tap(path);
    StepSeconds(2 * kFadeSeconds);
  }
  static bool IsShown(const char* path) { return ViewNode(path).IsActiveInHierarchy(); }
  static std::string TextOf(const char* path) {
    return ViewNode(path).GetComponentInChildren<TextRenderer>()->text;
  }
  static bool IsGameCovered() { return WuboViews::mi_this->ColliderAt({1, 1}) != nullptr; }

  /// Pulls the legal text up until it springs back at its end, and taps the link there.
  static void TapLink() {
    // Each swipe covers 690 pixels, so four pull by up to 2760. The second after each lets the
    // text settle, so that the link stands still when it is tapped. At the end of the text further
    // swipes do no harm, so this can be called again.
    for (int swipe = 0; swipe < 4; ++swipe) {
      Input::Press(0, {100, 10});
      for (const float y : {50.0f, 700.0f}) {
        StepFrames();
        Input::Move(0, {100, y});
      }
      StepFrames();
      Input::Release(0, {100, 700});
      StepSeconds(1);
    }
    Tap("legal/scroll/content/body/link");
  }

  const ScopedEnvironment locale{"LC_ALL", "en_GB.UTF-8"};
  std::vector<std::string> told;
  std::vector<std::string> opened;
  // Declared after opened, which its callback fills, and so destroyed before it.
  const ScopedAddressOpener opener{[this](const std::string& address) { opened.push_back(address); }};
};

TEST_F(SettingsScreen, AClosedGateKeepsItShut) {
  Start();
  Show();
  EXPECT_FALSE(IsShown("settings"));
  CloseGate();
  EXPECT_FALSE(IsShown("settings"));
  // A closed gate still tells "after", so a game that was held at "before" goes on, and ends with
  // "cancel" instead of "finish".
  EXPECT_THAT(told, ElementsAre("before", "after", "cancel"));
}

TEST_F(SettingsScreen, PlayTellsTheGameInOrderAndItReopensOnTheMainPage) {
  Start();
  ISettings::mi_this->Set(Note("update"));
  Open();
  Tap("settings/left/support");
  EXPECT_TRUE(IsShown("settings/support"));
  EXPECT_FALSE(IsShown("settings/main"));
  Tap("settings/right/play");
  StepSeconds(kFadeSeconds);
  // After one fade the update and "after" have been told; "finish" follows with the second fade.
  EXPECT_THAT(told, ElementsAre("before", "update", "after"));
  StepSeconds(kFadeSeconds);
  EXPECT_EQ(told.back(), "finish");
  EXPECT_FALSE(IsGameCovered());

  // The second visit has no Set before it and expects no "update": what Set registers serves a
  // single visit. The support page left open last time must not come back either.
  told.clear();
  Open();
  EXPECT_TRUE(IsShown("settings/main"));
  EXPECT_FALSE(IsShown("settings/support"));
  TapAndFade("settings/right/play");
  EXPECT_THAT(told, ElementsAre("before", "after", "finish"));
}

TEST_F(SettingsScreen, SwitchesAndLanguageReachTheGameAndSurviveARestart) {
  const TemporaryFolder folder;
  // Set before the start, so that the choices are saved in a folder that the restarted service
  // reads again.
  DataFolder::Set(folder.Path());
  Start();
  const auto audio = Spawn<AudioController>("AudioController: {}");
  audio->Init();
  ISettings::mi_this->Set({audio, &AudioController::UpdateChange});
  Open();
  // The first of two taps in a row; the music ends up off because the second, during the knob's
  // slide, is ignored. Counting both would leave it on.
  TapPixel(WuboViews::mi_this->camera().WorldToScreen(ViewNode("settings/main/music").Position()));
  Tap("settings/main/music");
  TapAndFade("settings/main/language");
  Tap("languages/list/38");
  EXPECT_EQ(TextOf("languages/title"), "Оберіть мову");
  TapAndFade("languages/close");
  EXPECT_EQ(TextOf("settings/right/play"), "Грати");
  TapAndFade("settings/right/play");

  EXPECT_FALSE(audio->IsPlayMusic()) << "a second tap while the knob slides counts for nothing";
  EXPECT_TRUE(audio->IsPlaySfx());
  const Heard heard;
  // The chosen language must reach the game's voices as well: the file played comes from the /ua/
  // folder.
  audio->Play(AVoice::v14_Dairy);
  StepFrames(2);
  EXPECT_THAT(heard.Paths(), ElementsAre(HasSubstr("/ua/")));

  // Resetting the world and starting anew stands for a restart; the data folder stays as it is.
  World::Reset(1);
  Start();
  EXPECT_EQ(IWuboMain::mi_this->GetLanguage(), static_cast<int>(SystemLanguage::Ukrainian));
  Open();
  // The taps flip what was saved, music off and sound on. Music on and sound off afterwards
  // therefore prove that both were read back.
  Tap("settings/main/music");
  Tap("settings/main/sound");
  EXPECT_TRUE(IWuboMain::mi_this->GetMusic());
  EXPECT_FALSE(IWuboMain::mi_this->GetSound());
  // Lets go of the folder before the local TemporaryFolder is destroyed.
  DataFolder::Set({});
}

/// The buttons that the open settings show, by path below them.
std::vector<std::string> ShownButtons() {
  const Node& settings = ViewNode("settings");
  std::vector<std::string> shown;
  for (const auto& button : settings.GetComponentsInChildren<AButton>()) {
    if (button->GetNode().IsActiveInHierarchy()) {
      // Cuts the settings' own path and the slash after it, so settings/main/music becomes
      // main/music, the form used in the lists below.
      shown.push_back(button->GetNode().Path().substr(settings.Path().size() + 1));
    }
  }
  return shown;
}

TEST_F(SettingsScreen, EveryWayOutOpensAWebPageOrIsLeftOut) {
  const std::vector<std::string> within = {"left/main",  "left/legal",    "right/play",    "main/music",
                                           "main/sound", "main/language", "legal/privacy", "legal/terms"};
  const std::vector<std::string> waysOut = {"main/games", "main/site", "main/rate", "support/idea",
                                            "support/problem"};
  const std::string review = "https://maker.example/review?id=org.wubo.mall";
  struct Case {
    const char* what;
    std::string site;
    std::string store;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"as shipped", "", "", {}},
      {"with a site",
       "https://maker.example",
       "",
       {"https://maker.example/googlePlay/org.wubo.mall", review, review, "https://maker.example/terms"}},
      {"with a site and a store",
       "https://maker.example",
       "https://play.example",
       {"https://play.example/store/search?c=apps&q=pub:Wubo",
        "https://maker.example/googlePlay/org.wubo.mall",
        "https://play.example/store/apps/details?id=org.wubo.mall", review, review,
        "https://maker.example/terms"}},
  };
  for (const auto& [what, site, store, expected] : cases) {
    SCOPED_TRACE(what);
    // Every case starts from a fresh world, with its addresses set before the service starts.
    // Clearing opened keeps the previous case's pages out of the comparison.
    World::Reset(1);
    BuildConfig::Current().googlePlaySite = store;
    Start(site);
    Open();
    opened.clear();
    std::vector<std::string> shown;
    for (const char* page : {"main", "legal", "support"}) {
      const std::string tab = std::string("settings/left/") + page;
      // Without a site the support tab is missing, and so are its buttons.
      if (!IsShown(tab.c_str())) continue;
      Tap(tab.c_str());
      for (const std::string& button : ShownButtons()) {
        // The tabs and the play button show beside several pages; each button is noted and tapped
        // once.
        if (std::ranges::find(shown, button) != shown.end()) continue;
        shown.push_back(button);
        // Only ways out are tapped, because play or the language button would leave the page being
        // searched.
        if (std::ranges::find(waysOut, button) != waysOut.end()) TapView(*ViewNode("settings").Find(button));
      }
    }
    Tap("settings/left/legal");
    TapAndFade("settings/legal/terms");
    // The link exists only with a site and, unlike the buttons before it, asks for the gate again.
    if (IsShown("legal/scroll/content/body/link")) {
      shown.emplace_back("the legal text's link");
      TapLink();
      PassGate();
    }
    TapAndFade("legal/close");

    std::vector<std::string> offered = within;
    for (const std::string& button : waysOut) {
      // A way out is expected as soon as it is seen, so this match covers the fixed buttons, the
      // support tab and the link. Which ways out should appear is decided by the addresses and the
      // count below.
      if (std::ranges::find(shown, button) != shown.end()) offered.push_back(button);
    }
    if (!site.empty()) offered.insert(offered.end(), {"left/support", "the legal text's link"});
    EXPECT_THAT(shown, UnorderedElementsAreArray(offered));
    EXPECT_EQ(opened, expected);
    // With a site alone, 8 buttons within, 4 opened pages and the support tab, which opens none,
    // make 13. With a store as well it is 8 + 6 + 1 = 15.
    EXPECT_EQ(shown.size(), within.size() + opened.size() + (site.empty() ? 0 : 1))
        << "each way out that is shown opens one page";
    EXPECT_THAT(TakeWarnings(), IsEmpty());
  }
}

TEST_F(SettingsScreen, ALegalTextScrollsToItsLinkWhichLiesBehindTheGate) {
  Start();
  Open();
  Tap("settings/left/legal");
  TapAndFade("settings/legal/terms");
  EXPECT_THAT(TextOf("legal/scroll/content/body"), HasSubstr("Terms of use"));
  TapLink();
  CloseGate();
  EXPECT_THAT(opened, IsEmpty());
  // Closing the gate returned to the text, so the link can be tapped again without opening the
  // page anew.
  TapLink();
  PassGate();
  TapAndFade("legal/close");

  TapAndFade("settings/legal/privacy");
  EXPECT_THAT(TextOf("legal/scroll/content/body"), HasSubstr("Privacy policy"));
  TapLink();
  PassGate();
  EXPECT_THAT(opened, ElementsAre("https://maker.example/terms", "https://maker.example/policy"));
}

TEST_F(SettingsScreen, ACancelOrAResetLeavesNothingBehindWhereverItComes) {
  Start();
  // Each entry brings the settings to a different stage and stops there, partly in the middle of a
  // fade.
  const std::pair<const char*, std::function<void()>> kMoments[] = {
      {"at the gate", [&] { Show(), AnswerGate(true); }},
      {"on a page", [&] { Open(); }},
      {"on the way to the languages", [&] { Open(), Tap("settings/main/language"); }},
      {"in the languages", [&] { Open(), TapAndFade("settings/main/language"); }},
      {"at a link's gate",
       [&] { Open(), Tap("settings/left/legal"), TapAndFade("settings/legal/terms"), TapLink(); }},
      {"on the way out", [&] { Open(), Tap("settings/right/play"); }},
  };
  // All twelve runs share one world, so anything a run leaves behind also disturbs the next one.
  for (const bool isReset : {false, true}) {
    for (const auto& [moment, reach] : kMoments) {
      SCOPED_TRACE(moment);
      told.clear();
      reach();
      if (isReset) WuboViews::mi_this->CloseEarly();
      ISettings::mi_this->Cancel();
      // The game must be free at once, before any fade has had time to run.
      EXPECT_FALSE(IsGameCovered());
      // Outlasts the pending fades, which must neither bring a screen back nor tell the game
      // anything more.
      StepSeconds(4);
      for (const char* screen : {"settings", "languages", "legal", "gate", "waiting", "background"}) {
        EXPECT_FALSE(IsShown(screen)) << screen;
      }
      if (isReset) {
        // A reset drops the callbacks, so the Cancel after it finds nothing to tell and "before"
        // stays alone.
        EXPECT_THAT(told, ElementsAre("before"));
      } else {
        // Before the settings have opened a cancel ends with "cancel", later with "finish".
        // Comparing the pointers is enough, as moment is taken from the same array.
        EXPECT_THAT(told, ElementsAre("before", "after", moment == kMoments[0].first ? "cancel" : "finish"));
      }
    }
  }
}

}  // namespace
