/*
 * Keeps a banner on the screen once the game has called Show, and replaces it when its time is up.
 * A unit that loads tells the scenario, which shows it if banners are wanted and not paused. The
 * timer's tick then counts the rule's seconds down and finally asks for the next rule; a click or
 * a failure cuts this short. The thread timer must exist before the scenario, whose constructor
 * registers the tick with it.
 */
#include "service/core/ads/scenario_banner.h"

#include "service/core/ads/example_ad_unit.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/main_object.h"
#include "service/views/ads/view_banner.h"
#include "service/views/kit/views_parent.h"

namespace Wubo::SDK::Ads {
namespace {

bool IsKidsMode() { return MainObject::instance->m_isKidsMode; }

/// One network's banner.
class ExampleBanner final : public ExampleAdUnit {
 public:
  ExampleBanner(ScenarioBanner& scenario, EAdNetworkType::E network, const std::string& adUnitId)
      : ExampleAdUnit(scenario, network, adUnitId), _scenario(scenario) {}

  void SetGravity(EGravity gravity) override { mi_clientAdUnit->SetGravity(gravity); }
  void Hide() override { mi_clientAdUnit->Hide(); }

  void SetPause(bool isPause) override {
    using enum EAdUnitStatus;
    mi_clientAdUnit->SetPause(isPause);
    // Only a ready or paused unit changes its status. One in another state, such as a destroyed
    // one, keeps it, so a resume cannot make it look ready.
    if (me_adUnitStatus == _READY || me_adUnitStatus == _IS_PAUSE)
      me_adUnitStatus = isPause ? _IS_PAUSE : _READY;
  }

  void Destroy() override {
    mi_clientAdUnit->Hide();
    mi_clientAdUnit->Destroy();
    me_adUnitStatus = EAdUnitStatus::_NULL;
  }

  void OnLoaded() override {
    ExampleAdUnit::OnLoaded();
    _scenario.OnLoaded();
  }

  void OnClicked() override {
    ExampleAdUnit::OnClicked();
    // A click does not remove the banner at once: the count drops to 0, and the next tick that
    // counts ends it.
    _scenario.BannerFinishTimer();
  }

  void OnClosed() override {}

  void OnDestroy() override {
    Destroy();
    _scenario.RunLoadNextAdUnit();
  }

 private:
  bool IsBusy() const override { return false; }
  // Whatever the error code, the unit is destroyed and the next rule gets its turn.
  void GoOnAfterFailure(int /*errorCode*/) override { OnDestroy(); }

  ScenarioBanner& _scenario;
};

}  // namespace

ScenarioBanner::ScenarioBanner() : Scenario(EAdUnitType::_BANNER) {
  ThreadTimer::mi_this->SetBannerREF({this, &ScenarioBanner::TimeTicks});
}

std::unique_ptr<IExampleAdUnit> ScenarioBanner::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                     const std::string& adUnitId) {
  return std::make_unique<ExampleBanner>(*this, network, adUnitId);
}

void ScenarioBanner::Show() {
  m_isStartered = true;
  // While it was not the small view, it did not hear of the full views that came and went.
  const bool isCovered = UI::ViewsParent::mi_this->IsPauseScenario(*this);
  // The started flag is already set here, so SetPause passes the change on to the loader as well.
  if (isCovered != m_isPause) SetPause(isCovered);
  _Show();
}

void ScenarioBanner::_Show() {
  if (!m_isPause && !IsKidsMode()) mc_adUnitLoader.ShowAdUnitReady();
}

void ScenarioBanner::OnLoaded() {
  if (m_isStartered) _Show();
}

void ScenarioBanner::SetGravity() {
  const EGravity gravity = MainObject::instance->me_bannerGravity;
  for (const auto& [network, unit] : md_adUnitExample) unit->SetGravity(gravity);
  UI::ViewBanner::mi_this->SetGravity(gravity);
}

void ScenarioBanner::SetPause(bool isPause) {
  m_isPause = isPause;
  // The flag is kept in every case, so a pause that comes before the first Show is remembered. In
  // kids mode a pause still reaches the loader but a resume does not, which keeps the banner from
  // coming back.
  if (m_isStartered && (isPause || !IsKidsMode())) mc_adUnitLoader.SetPause(isPause);
}

void ScenarioBanner::TimeTicks() {
  if (mc_adUnitLoader._eAdUnitStatus() != EAdUnitStatus::_READY) return;
  if (UI::ViewsParent::mi_this->IsPauseScenario(*this)) return;
  // A count of 3 ends on the third tick: 3 becomes 2, 2 becomes 1, and 1 finishes. The 0 that a
  // click leaves finishes on the next tick.
  if (mc_adUnitLoader._showTime > 1) {
    --mc_adUnitLoader._showTime;
  } else {
    OnTimerFinish();
  }
}

void ScenarioBanner::OnTimerFinish() {
  mc_adUnitLoader.OnTimerFinish();
  RunLoadNextAdUnit();
}

}  // namespace Wubo::SDK::Ads
