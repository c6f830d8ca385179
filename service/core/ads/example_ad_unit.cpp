/*
 * Takes one advertisement through its states and reports each step to the tracker and the
 * scenario. Load either refuses or moves to _LOADING; the reports that follow set _READY, _FAILED
 * or, on closing, _NULL. A house ad's loader reports straight to the unit, while the plug-in's
 * reports go through the relay and the main thread's queue.
 */
#include "service/core/ads/example_ad_unit.h"

#include "service/core/ads/loader_ad_unit.h"
#include "service/core/ads/scenario.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/main_thread_queue.h"
#include "service/core/net/net_request.h"

namespace Wubo::SDK::Ads {
namespace {

using Net::NetRequest;

// Counted inclusively in whole seconds: after a failure at second 100, loads are refused up to 137
// and accepted from 138.
constexpr int kLockSeconds = 37;

/// Hears the plug-in on any thread, and tells the unit on the main one.
class MainThreadRelay final : public Platforms::IOnClientAdUnit {
 public:
  explicit MainThreadRelay(ExampleAdUnit& unit) : _unit(unit) {}

  void OnLoaded() override { Pass(&ExampleAdUnit::OnLoaded); }
  void OnFailedToLoad(int errorCode, std::string errorMessage) override {
    // The code and the text are copied into the report, since it runs later, when the plug-in's
    // call has returned.
    Pass([unit = &_unit, errorCode, errorMessage] { unit->OnFailedToLoad(errorCode, errorMessage); });
  }
  void OnShowing() override { Pass(&ExampleAdUnit::OnShowing); }
  void OnClicked() override { Pass(&ExampleAdUnit::OnClicked); }
  void OnClosed() override { Pass(&ExampleAdUnit::OnClosed); }
  void OnDestroy() override { Pass(&ExampleAdUnit::OnDestroy); }
  void OnRewarded() override { Pass(&ExampleAdUnit::OnRewarded); }

 private:
  void Pass(auto report) {
    // With no queue the report is dropped.
    if (MainThreadQueue::Exists()) MainThreadQueue::Instance().Enqueue(DL_OnDone(&_unit, std::move(report)));
  }

  ExampleAdUnit& _unit;
};

}  // namespace

ExampleAdUnit::ExampleAdUnit(Scenario& scenario, EAdNetworkType::E network, std::string adUnitId)
    : me_adNetworkType(network), m_scenario(scenario), m_adUnitId(std::move(adUnitId)) {
  // Made in the body because both creators read m_scenario, which is declared after
  // mi_clientAdUnit and so is initialised later than it.
  mi_clientAdUnit = IsHouseAd() ? CreateHouseAd() : CreatePluginAd();
}

std::unique_ptr<Platforms::IClientAdUnit> ExampleAdUnit::CreateHouseAd() {
  switch (m_scenario.eAdUnitType()) {
    case EAdUnitType::_BANNER:
      return std::make_unique<LoaderBanner>(this);
    case EAdUnitType::_INTERSTITIAL:
      return std::make_unique<LoaderInterstitial>(this);
    default:
      return std::make_unique<LoaderReward>(this);
  }
}

std::unique_ptr<Platforms::IClientAdUnit> ExampleAdUnit::CreatePluginAd() {
  m_relay = std::make_unique<MainThreadRelay>(*this);
  auto ad = std::make_unique<Platforms::ClientAdUnitType>(*m_relay);
  switch (m_scenario.eAdUnitType()) {
    case EAdUnitType::_BANNER:
      ad->CreateBanner(me_adNetworkType);
      break;
    case EAdUnitType::_INTERSTITIAL:
      ad->CreateInterstitial(me_adNetworkType);
      break;
    default:
      ad->CreateReward(me_adNetworkType);
  }
  return ad;
}

void ExampleAdUnit::Load(int ruleId, const RuleCrossData& crossData) {
  // A refusal takes the path of a failure, so the scenario drops the rule and moves on, but it is
  // not tracked and starts no lock-out.
  if (IsLock() || IsBusy()) return OnFailedToLoad(kRefused, "refused");
  me_adUnitStatus = EAdUnitStatus::_LOADING;
  if (!IsHouseAd()) return mi_clientAdUnit->Load(m_adUnitId);
  // Stored before the load starts, because the events that its reports send carry them.
  m_ruleId = ruleId;
  m_wuboAdId = crossData.m_wuboAdId;
  mi_clientAdUnit->Load(me_adNetworkType, crossData, ruleId);
}

EAdUnitStatus ExampleAdUnit::Show(int time) {
  if (me_adUnitStatus == EAdUnitStatus::_READY) mi_clientAdUnit->Show(time);
  return me_adUnitStatus;
}

bool ExampleAdUnit::IsBusy() const {
  return me_adUnitStatus == EAdUnitStatus::_LOADING || me_adUnitStatus == EAdUnitStatus::_READY;
}

bool ExampleAdUnit::IsLock() const {
  // m_timeLock starts at 0, so a new unit is not locked.
  return ThreadTimer::GetUnixTimeStampSeconds() - m_timeLock <= kLockSeconds;
}

void ExampleAdUnit::SetLock() {
  // A failure during a lock-out does not prolong it.
  if (!IsLock()) m_timeLock = ThreadTimer::GetUnixTimeStampSeconds();
}

void ExampleAdUnit::OnFailedToLoad(int errorCode, std::string /*errorMessage*/) {
  me_adUnitStatus = EAdUnitStatus::_FAILED;
  if (errorCode != kRefused) {
    // A house ad's failures are tracked unless the network was at fault; of the outside networks,
    // only _ADMOB's are.
    const bool isTracked = IsHouseAd() ? errorCode != EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR
                                       : me_adNetworkType == EAdNetworkType::_ADMOB;
    if (isTracked) {
      NetRequest::mi_this->SendEventLoadFailed(me_adNetworkType, m_scenario.eAdUnitType(), kPriceLevel,
                                               m_wuboAdId, errorCode);
    }
    if (!IsHouseAd()) SetLock();
  }
  // The scenario must drop the failed rule first. If GoOnAfterFailure ran before this, the
  // scenario would find the same rule at the front again.
  m_scenario.OnShowing(/*isFailedToLoad=*/true);
  GoOnAfterFailure(errorCode);
}

void ExampleAdUnit::OnShowing() {
  NetRequest::mi_this->SendEventShowing(me_adNetworkType, m_scenario.eAdUnitType(), kPriceLevel, m_ruleId,
                                        m_wuboAdId);
  m_scenario.OnShowing(/*isFailedToLoad=*/false);
}

void ExampleAdUnit::OnClicked() {
  NetRequest::mi_this->SendEventClick(me_adNetworkType, m_scenario.eAdUnitType(), kPriceLevel, m_ruleId,
                                      m_wuboAdId);
}

}  // namespace Wubo::SDK::Ads
