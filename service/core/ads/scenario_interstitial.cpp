/*
 * Answers each request for an interstitial with one status, whether it was refused, shown or
 * failed. Show checks the conditions and starts the loaded unit; the unit later reports its end
 * through Destroy or its failure through OnShowFailed. All these paths meet in OnShowStatus, which
 * hands the stored callbacks to the main thread queue.
 */
#include "service/core/ads/scenario_interstitial.h"

#include "service/core/ads/example_ad_unit.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/main_object.h"
#include "service/core/main_thread_queue.h"

namespace Wubo::SDK::Ads {
namespace {

/// One network's interstitial.
class ExampleInterstitial final : public ExampleAdUnit {
 public:
  ExampleInterstitial(ScenarioInterstitial& scenario, EAdNetworkType::E network, const std::string& adUnitId)
      : ExampleAdUnit(scenario, network, adUnitId), _scenario(scenario) {}

  void OnDestroy() override { _scenario.Destroy(); }

 private:
  void GoOnAfterFailure(int errorCode) override {
    // A refusal leaves the game's request alone and only moves on to the next rule; other failures
    // end the request first.
    if (errorCode != kRefused) _scenario.OnShowFailed();
    _scenario.RunLoadNextAdUnit();
  }

  ScenarioInterstitial& _scenario;
};

}  // namespace

std::unique_ptr<IExampleAdUnit> ScenarioInterstitial::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                           const std::string& adUnitId) {
  return std::make_unique<ExampleInterstitial>(*this, network, adUnitId);
}

void ScenarioInterstitial::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                DL_OnInterstitialClosed onInterstitialClosed) {
  OnInterstitialClosed = std::move(onInterstitialClosed);
  const MainObject& main = *MainObject::instance;
  const std::int64_t now = ThreadTimer::GetUnixTimeStampSeconds();
  if (main.m_isKidsMode) return OnShowStatus(EAdUnitStatus::_KIDS_MODE);
  // With a last showing at 1000 and a period of 60, a request at 1059 is told to wait and one at
  // 1060 goes on. The starting value of -999 lies so far back that it does not hold up the first
  // request.
  if (now < m_timeShowingLast + main.m_interstitialPeriodShow)
    return OnShowStatus(EAdUnitStatus::_WAIT_PERIOD);
  if (IsReady() != EAdUnitStatus::_READY) return OnShowStatus(IsReady());

  // Stored only after the checks, so a refused request reports its status without the callback
  // that belongs to a showing.
  OnAfterShowing = std::move(onAfterShowing);
  onBeforeShowing();
  mc_adUnitLoader.ShowAdUnitReady();
  m_timeShowingLast = now;
}

void ScenarioInterstitial::Destroy() {
  // The result is queued before the next load starts, and the callbacks it took along are not
  // touched by that load.
  OnShowStatus(EAdUnitStatus::_SHOWED);
  RunLoadNextAdUnit();
}

void ScenarioInterstitial::OnShowFailed() { OnShowStatus(EAdUnitStatus::_FAILED); }

void ScenarioInterstitial::OnShowStatus(EAdUnitStatus status) {
  // The callbacks leave with their result, so it never reaches a request that is made meanwhile.
  MainThreadQueue::Instance().Enqueue(
      [status, after = std::exchange(OnAfterShowing, {}), closed = std::exchange(OnInterstitialClosed, {})] {
        after();
        closed(status);
      });
}

}  // namespace Wubo::SDK::Ads
