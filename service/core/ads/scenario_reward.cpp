/*
 * Runs one rewarded request from Show to OnRewardFinished. The unit notes whether the reward was
 * earned, tells the server at that moment, and gives the result to the scenario when the
 * advertisement closes or fails. The request's key, value, tag and limit flag stay in the scenario
 * meanwhile, because both the server event and the final callback read them.
 */
#include "service/core/ads/scenario_reward.h"

#include "engine/core/log.h"
#include "service/core/ads/example_ad_unit.h"
#include "service/core/net/db_local.h"
#include "service/core/net/net_request.h"

namespace Wubo::SDK::Ads {
namespace {

using Net::NetRequest;

/// One network's rewarded advertisement.
class ExampleReward final : public ExampleAdUnit {
 public:
  ExampleReward(ScenarioReward& scenario, EAdNetworkType::E network, const std::string& adUnitId)
      : ExampleAdUnit(scenario, network, adUnitId), _scenario(scenario) {}

  void OnLoaded() override {
    m_isRewardFinished = false;
    ExampleAdUnit::OnLoaded();
    if (!IsHouseAd()) return;
    NetRequest::mi_this->SendEventLoaded(me_adNetworkType, EAdUnitType::_REWARD, kPriceLevel, m_wuboAdId);
  }

  void OnRewarded() override {
    m_isRewardFinished = true;
    // This must be sent before the request ends, since OnRewardFinished clears the tag that is
    // read here. The server's reply goes to the curation client.
    NetRequest::mi_this->SendEventRewarded({Tessil::mi_this, &Tessil::OnRewardData}, me_adNetworkType,
                                           kPriceLevel, m_ruleId, m_wuboAdId, _scenario._isShowIgnore(),
                                           _scenario._tag());
  }

  void OnClosed() override {
    ExampleAdUnit::OnClosed();
    _scenario.OnRewardFinished(m_isRewardFinished);
  }

  void OnDestroy() override {
    m_isRewardFinished = false;
    _scenario.RunLoadNextAdUnit();
  }

 private:
  void GoOnAfterFailure(int errorCode) override {
    // A reward earned before the failure still counts. The report has to come before OnDestroy,
    // which resets the flag.
    if (errorCode != kRefused) _scenario.OnRewardFinished(m_isRewardFinished);
    OnDestroy();
  }

  ScenarioReward& _scenario;
  /// The present advertisement has earned its reward.
  bool m_isRewardFinished = false;
};

bool IsWithinLimits() {
  const IdbLocal& stored = *dbLocal::mi_this;
  // A trace, not a fault: the error level is kept for faults of the code or the content.
  Log::Info("UUU: Show: dbLocal._this._isRewardAvailable = {}",
            stored._isRewardAvailable() ? "True" : "False");
  // The time is only logged; the answer depends on the availability alone.
  Log::Info("UUU: Show: dbLocal._this._isRewardTimeOk = {}", stored._isRewardTimeOk());
  return stored._isRewardAvailable();
}

}  // namespace

std::unique_ptr<IExampleAdUnit> ScenarioReward::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                     const std::string& adUnitId) {
  return std::make_unique<ExampleReward>(*this, network, adUnitId);
}

// A negative stored value becomes 0, so -5 gives 0 while 40 stays 40.
int ScenarioReward::RewardGetTimeNextShow() const { return std::max(0, dbLocal::mi_this->_isRewardTimeOk()); }

void ScenarioReward::Show(bool isShowIgnore, const std::string& key, const std::string& value,
                          const std::string& tag, DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                          DL_OnRewardFinished onRewardFinished) {
  // The request is stored before any check, because a refusal also ends in OnRewardFinished, which
  // needs the callback with its key and value.
  m_isShowIgnore = isShowIgnore;
  m_key = key;
  m_value = value;
  m_tag = tag;
  m_onRewardFinished = std::move(onRewardFinished);
  // Ignoring the limits skips the stored check altogether, but the unit must still be ready.
  const bool isAllowed = isShowIgnore || IsWithinLimits();
  if (!isAllowed || IsReady() != EAdUnitStatus::_READY) return OnRewardFinished(false);

  OnAfterShowing = std::move(onAfterShowing);
  onBeforeShowing();
  mc_adUnitLoader.ShowAdUnitReady();
}

void ScenarioReward::OnRewardFinished(bool isRewardFinished) {
  // The callback after the showing comes first and the result second. Both run directly within
  // this call, not through a queue.
  OnAfterShowing.CallOnce();
  m_tag.clear();
  m_onRewardFinished.CallOnce(isRewardFinished, m_key, m_value);
}

}  // namespace Wubo::SDK::Ads
