#pragma once

#include <string>
#include <vector>

#include "engine/platform/open_address.h"
#include "service/core/build_config.h"
#include "service/facade/facade.h"
#include "service/views/kit/wubo_views.h"
#include "tests/support/parents.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/service.h"
#include "tests/support/world.h"

/// The offers over a game that only notes what it is told, with the service layer's own views.
class OffersTest : public testing::Test {
 protected:
  static constexpr float kSlideSeconds = 0.3f;

  static Wubo::IWuboAds& Ads() { return *Wubo::IWuboAds::mi_ads; }
  static bool IsShown(std::string_view path) { return ViewNode(path).IsActiveInHierarchy(); }
  static void Tap(std::string_view path) { TapView(ViewNode(path)); }
  /// Whether a press there would reach the game.
  static bool ReachesGame(Vec2 pixel) {
    return Wubo::SDK::UI::WuboViews::mi_this->ColliderAt(pixel) == nullptr;
  }

  Wubo::DL_OnDone Note(std::string what) {
    return [this, what] { told.push_back(what); };
  }
  void ShowBar() {
    Ads().GameOfferShow(Note("before"), Note("after"), Note("settings"));
    StepSeconds(kSlideSeconds);
  }

  const ScopedEnvironment locale{"LC_ALL", "en_GB.UTF-8"};
  std::vector<std::string> told;
  std::vector<std::string> opened;
  const ScopedAddressOpener opener{[this](const std::string& address) { opened.push_back(address); }};
};
