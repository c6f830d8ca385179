/*
 * Starts the service layer and acts on it from outside, through input, the view camera and the
 * pause state.
 */
#include "tests/support/service.h"

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "service/facade/preloader.h"
#include "service/views/kit/wubo_views.h"
#include "tests/support/servers.h"
#include "tests/support/world.h"

void StartService() {
  // Shared with the callback, which can then still write to it if the wait below throws and leaves
  // this function.
  const auto isUp = std::make_shared<bool>();
  Wubo::WuboPreloader::IsWubo([isUp] { *isUp = true; }, "");
  StepOnlineUntil([&] { return *isUp; });
}

void TapPixel(Vec2 pixel) {
  Input::Press(0, pixel);
  // Without a frame in between, press and release would fall into the same one.
  StepFrames();
  Input::Release(0, pixel);
  StepFrames();
}

void TapView(const Node& node) {
  constexpr float kBounceSeconds = 0.25f;
  TapPixel(Wubo::SDK::UI::WuboViews::mi_this->camera().WorldToScreen(node.Position()));
  StepSeconds(kBounceSeconds);
}

void StayAway(float seconds) {
  Application::SetPaused(true);
  Time::SkipRealTime(seconds);
  Application::SetPaused(false);
}
