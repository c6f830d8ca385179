#include "tests/driver/screens.h"

#include <fmt/core.h>

#include <thread>

#include "engine/core/background_job.h"
#include "engine/net/http.h"
#include "engine/render/offscreen.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/time.h"
#include "service/facade/facade.h"
#include "service/offers/offers.h"
#include "service/views/kit/button.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"
#include "service/views/parents/settings.h"
#include "service/views/parents/waiting.h"
#include "service/views/prompts.h"
#include "tests/driver/scripted_child.h"
#include "tests/support/temporary_folder.h"
#include "tools/stand_in/samples.h"

namespace {

using namespace Wubo;
using namespace Wubo::SDK::UI;

// The path starts below the views' parent and must name an existing node, though the node may be
// inactive: callers ask for views that have yet to appear.
Node& ViewNode(std::string_view path) { return *ViewsParent::mi_this.As<Component>()->GetNode().Find(path); }

/// Taps the middle of a node of the view layer, and lets its bounce end.
void TapView(Child& child, std::string_view path) {
  // Touches are in pixels while nodes have world positions, so the views' own camera has to
  // convert them.
  child.TapPixel(WuboViews::mi_this->camera().WorldToScreen(ViewNode(path).Position()));
  child.WaitSeconds(0.3f);
}

// Reads the first text found on or below the node. Text that does not start with a number makes
// stoi throw, which fails the series.
int NumberOn(const Node& node) { return std::stoi(node.GetComponentInChildren<TextRenderer>()->text); }

/// Once the offers' bar has slid in.
void TapBar(Child& child, std::string_view button) {
  // TapView works out its pixel once, from where the button is at that moment, so the bar must
  // have arrived first.
  child.WaitUntil([] { return SDK::UI::GameOffer::IViewGoMain::mi_this->isShowingPanel(); }, 3);
  TapView(child, fmt::format("offers/hub/bar/slide/{}", button));
}

// Answers the gate's sum: for 3 and 4 it taps the button that shows 7. It returns once the gate
// has gone, so that the caller can use the view behind it.
void PassGate(Child& child) {
  child.WaitSeconds(0.8f);
  Node& stall = ViewNode("gate/stall");
  const int sum = NumberOn(*stall.FindByName("first")) + NumberOn(*stall.FindByName("second"));
  for (const auto& button : stall.GetComponentsInChildren<AButton>()) {
    // The kind is checked first, so that the text of other buttons is not read as a number.
    if (button->eButton() == EButton::_YES && NumberOn(button->GetNode()) == sum) {
      child.TapPixel(WuboViews::mi_this->camera().WorldToScreen(button->GetNode().Position()));
      break;
    }
  }
  child.WaitUntil([] { return !ViewNode("gate").IsActive(); }, 3);
}

}  // namespace

bool PhotographScreens(RunOptions options) try {
  if (options.shots.empty()) throw std::runtime_error("it needs --shots DIR");
  const std::filesystem::path folder = options.shots;
  // The size is in the name, as in 1280x720-banner.png, so several sizes can share a folder. The
  // seed is not, so further seeds use the same names.
  const auto save = [&](const std::string& name) {
    Offscreen::Save(folder / fmt::format("{}x{}-{}.png", options.width, options.height, name));
  };
  StandIn servers;
  ServeSamples(servers);
  const TemporaryFolder config;
  // Replaces any --config that was given. A config that is not empty also makes BeginRun treat the
  // run as online, so this must come before it.
  options.config = config.Write("config.yaml", servers.Config());

  Child child;
  // Each exchange with the stand-in takes a frame, however slow the machine, and the frames keep a display's
  // pace, so that videos are ready when they would be.
  child.step = [next = std::chrono::steady_clock::now()]() mutable {
    HttpTransfer::WaitForAll(std::chrono::minutes(1));
    BackgroundJobs::WaitForAll();
    // The next time is counted from the previous one and not from now, so after a slow frame the
    // following ones do not sleep until the pace is caught up.
    next += std::chrono::microseconds(1'000'000 / Time::kFramesPerSecond);
    std::this_thread::sleep_until(next);
    StepOrFail();
  };
  BeginRun(options);
  StartGame(child);
  EnterLevel(child, LEVEL_TYPE::Menu);
  child.WaitUntil([] { return IWuboAds::mi_ads->IsInterstitialReady() == EAdUnitStatus::_READY; }, 10);

  IWuboAds::mi_ads->BannerShow();
  child.WaitUntil([] { return ViewNode("banner").IsActive(); }, 10);
  child.WaitSeconds(1);
  save("banner");
  IWuboAds::mi_ads->BannerHide();

  // Here the gate itself is the subject, so it is closed unanswered. The settings below lie behind
  // it and need PassGate after each Show.
  IWuboMain::mi_this->ShowParentControl({});
  child.WaitSeconds(1);
  save("gate");
  WuboViews::mi_this->CloseEarly();

  ISettings::mi_this->Show({}, {}, {}, {});
  PassGate(child);
  child.WaitSeconds(1);
  save("settings-main");
  TapView(child, "settings/main/language");
  child.WaitSeconds(1);
  save("languages");
  WuboViews::mi_this->CloseEarly();

  for (const char* page : {"legal", "support"}) {
    ISettings::mi_this->Show({}, {}, {}, {});
    PassGate(child);
    child.WaitSeconds(1);
    // Without the maker's site, the support page has no tab.
    if (!ViewNode(fmt::format("settings/left/{}", page)).IsActive()) continue;
    TapView(child, fmt::format("settings/left/{}", page));
    child.WaitSeconds(1);
    save(fmt::format("settings-{}", page));
  }
  // The loop closes nothing, so the settings are still open and need no second pass through the
  // gate.
  TapView(child, "settings/left/legal");
  child.WaitSeconds(1);
  TapView(child, "settings/legal/privacy");
  child.WaitSeconds(1);
  save("legal");
  WuboViews::mi_this->CloseEarly();

  // The prompt is closed and not answered, as the game has to go on for the screens that follow.
  IWuboMain::mi_this->AppQuitTry({});
  child.WaitSeconds(1);
  save("quit");
  WuboViews::mi_this->CloseEarly();

  IWuboMain::mi_this->ShowRateApp({}, {}, {});
  child.WaitSeconds(1);
  save("rate");
  WuboViews::mi_this->CloseEarly();

  IViewWentWrong::mi_this->Show("404", {});
  child.WaitSeconds(1);
  save("error");
  WuboViews::mi_this->CloseEarly();

  ViewWaiting::mi_this->Show();
  child.WaitSeconds(1);
  save("waiting");
  WuboViews::mi_this->CloseEarly();

  // The offers' pages, each opened from the bar by touch.
  IWuboAds::mi_ads->GameOfferShow({}, {}, {});
  child.WaitSeconds(1);
  save("offers-bar");
  TapBar(child, "category");
  child.WaitSeconds(1);
  save("offers-category");
  const Node& tile = *ViewNode("offers/category/list/content/row_0/strip/scrolling").Children().at(0);
  child.TapPixel(WuboViews::mi_this->camera().WorldToScreen(tile.Position()));
  child.WaitSeconds(3);
  save("offers-detail");
  // The same button is tapped twice, first to leave the tile's detail and then the category, so
  // that the bar comes back for TapBar.
  TapView(child, "offers/category/close");
  TapView(child, "offers/category/close");
  TapBar(child, "myGames");
  child.WaitSeconds(1);
  save("offers-my-games");
  TapView(child, "offers/myGames/close");
  TapBar(child, "featured");
  child.WaitSeconds(3);
  save("offers-featured");
  WuboViews::mi_this->CloseEarly();

  // The loading screen is given this to call with its own finish, which is passed on to the ad.
  // One call thus brings up both screens, loading first and then the interstitial.
  const auto reDirect = [](DL_OnDone finish) { IWuboAds::mi_ads->InterstitialShow({}, {}, finish); };
  IWuboMain::mi_this->ShowLoading({}, {}, reDirect, {});
  child.WaitUntil([] { return ViewNode("loading/clip").IsActiveInHierarchy(); }, 10);
  child.WaitSeconds(0.3f);
  save("loading");
  child.WaitUntil([] { return ViewNode("interstitial").IsActive(); }, 10);
  child.WaitSeconds(1);
  save("interstitial");
  // The two pictures of the ad are taken about 1 and 5 seconds after it appears.
  child.WaitSeconds(4);
  save("interstitial-closable");
  fmt::print("screens {}x{} saved in {}\n", options.width, options.height, folder.string());
  return true;
} catch (const std::exception& failure) {
  fmt::print("screens FAILED: {}\n", failure.what());
  return false;
}
