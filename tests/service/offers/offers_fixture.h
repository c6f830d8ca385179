#pragma once

#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "engine/platform/input.h"
#include "engine/platform/open_address.h"
#include "engine/render/bitmap.h"
#include "service/core/ads/scenario_game_offer.h"
#include "service/core/build_config.h"
#include "service/facade/facade.h"
#include "service/views/kit/wubo_views.h"
#include "tests/support/parents.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/servers.h"
#include "tests/support/service.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/world.h"
#include "tools/stand_in/samples.h"
#include "tools/stand_in/stand_in.h"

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

  /// The stand-in's six games, of which the duck and the cupcake are installed.
  void StartOnline();
  /// With that configuration, and the same small picture for every name but `exception`.
  void StartWith(const char* reply, const std::string& exception = "", const StandIn::Reply& otherwise = {});
  static std::string Png() {
    const Bitmap picture{8, 8, std::vector<Pixel>(64, {255, 111, 102, 255})};
    return picture.EncodePng();
  }
  /// Presses, moves the finger by `by` pixels over some frames, and lifts it.
  static void Drag(Vec2 from, Vec2 by);
  static Vec2 PixelOf(std::string_view path);
  /// Where the content of that scroll stands.
  static Vec2 ContentAt(std::string_view path) { return ViewNode(path).LocalPosition().XY(); }
  /// The paths of the requests for pictures, in their order.
  std::vector<std::string> Pictures() const;
  /// The clicks reported to the tracker, as "type adId".
  std::vector<std::string> Clicks() const;

  Wubo::DL_OnDone Note(std::string what) {
    return [this, what] { told.push_back(what); };
  }
  void ShowBar() {
    Ads().GameOfferShow(Note("before"), Note("after"), Note("settings"));
    StepSeconds(kSlideSeconds);
  }

  const TemporaryFolder data;
  StandIn servers;
  const ScopedEnvironment locale{"LC_ALL", "en_GB.UTF-8"};
  std::vector<std::string> told;
  std::vector<std::string> opened;
  const ScopedAddressOpener opener{[this](const std::string& address) { opened.push_back(address); }};
};

inline void OffersTest::StartOnline() {
  DataFolder::Set(data.Path());
  ServeSamples(servers);
  UseServers(servers);
  StartService();
  StepOnlineUntil([] { return Wubo::SDK::Ads::ScenarioGameOffer::mc_this->GetRule(101) != nullptr; }, 10);
}

inline Vec2 OffersTest::PixelOf(std::string_view path) {
  return Wubo::SDK::UI::WuboViews::mi_this->camera().WorldToScreen(ViewNode(path).Position());
}

inline void OffersTest::Drag(Vec2 from, Vec2 by) {
  constexpr int kSteps = 8;
  Input::Press(0, from);
  StepFrames();
  for (int step = 1; step <= kSteps; ++step) {
    Input::Move(0, from + by * (static_cast<float>(step) / kSteps));
    StepFrames();
  }
  Input::Release(0, from + by);
  StepFrames();
}

inline std::vector<std::string> OffersTest::Pictures() const {
  std::vector<std::string> paths;
  for (const auto& request : servers.Requests("/images/")) paths.push_back(request.path);
  return paths;
}

inline std::vector<std::string> OffersTest::Clicks() const {
  std::vector<std::string> clicks;
  for (const auto& request : servers.Requests("/ETClick")) {
    clicks.push_back(request.Field("AdTypeId").value_or("?") + " " + request.Field("WuboAdId").value_or("?"));
  }
  return clicks;
}

inline void OffersTest::StartWith(const char* reply, const std::string& exception,
                                  const StandIn::Reply& otherwise) {
  DataFolder::Set(data.Path());
  for (const char* path : {"/api/init", "/stat/init/"}) servers.Answer(path, {reply});
  servers.Answer("/images/", {.body = Png()});
  if (!exception.empty()) servers.Answer(exception, otherwise);
  UseServers(servers);
  StartService();
}
