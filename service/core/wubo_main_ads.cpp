/*
 * Passes the game's advertisement calls to the scenario of their kind, after testing the
 * configuration flag that decides whether it was created. The banner and the game offer take turns
 * in the small view of ViewsParent, so showing one first hides the other. Callbacks handed to a
 * scenario go through WithinScene, so a scene that has gone is not called back.
 */
#include "service/core/ads/scenario_banner.h"
#include "service/core/ads/scenario_game_offer.h"
#include "service/core/ads/scenario_interstitial.h"
#include "service/core/ads/scenario_reward.h"
#include "service/core/wsdk.h"
#include "service/core/wubo_main.h"
#include "service/views/kit/views_parent.h"

// WuboMain as IWuboAds. A scenario exists only if the build uses its kind of advertisement.
namespace Wubo {

using namespace SDK::Ads;
using SDK::UI::ViewsParent;

void WuboMain::BannerShow() {
  if (!m_bannerIsUse) return;
  // Must come before SetViewSmall, because it can empty the small view and would then remove the
  // banner just set.
  GameOfferHide({});
  ViewsParent::mi_this->SetViewSmall(ScenarioBanner::mc_this.Get());
  ScenarioBanner::mc_this->Show();
}

void WuboMain::BannerHide() {
  if (!m_bannerIsUse) return;
  ViewsParent::mi_this->SetViewSmall(nullptr);
  ScenarioBanner::mc_this->Hide();
}

void WuboMain::BannerSetGravity(EGravity gravity) {
  // Stored even without a banner, and before SetGravity, which is not given the value.
  me_bannerGravity = gravity;
  if (m_bannerIsUse) ScenarioBanner::mc_this->SetGravity();
}

float WuboMain::BannerGetHeight() {
  if (!m_bannerIsUse) return 0;
  // Both parts are fractions of the screen's height: 0.08 and an extra 0.02 make 0.10.
  return WSDK::mi_this->BannerGetHeight() + WSDK::mi_this->BannerGetHeightExtra(me_bannerGravity);
}

void WuboMain::InterstitialSetPeriodShow(int seconds) {
  // Zero or a negative number keeps the present period.
  if (seconds > 0) m_interstitialPeriodShow = seconds;
}

EAdUnitStatus WuboMain::IsInterstitialReady() {
  return m_interstitialIsUse ? ScenarioInterstitial::mc_this->IsReady() : EAdUnitStatus::_NOT_USED;
}

void WuboMain::InterstitialShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                DL_OnInterstitialClosed onInterstitialClosed) {
  // Only the closing callback comes, so a caller that waits for it can go on.
  if (!m_interstitialIsUse) return onInterstitialClosed(EAdUnitStatus::_NOT_USED);
  ScenarioInterstitial::mc_this->Show(WithinScene(onBeforeShowing), WithinScene(onAfterShowing),
                                      WithinScene(onInterstitialClosed));
}

int WuboMain::RewardGetTimeNextShow() {
  constexpr int kSecondsWithoutRewards = 99;
  // The 99 is a fixed answer that does not count down.
  return m_rewardIsUse ? ScenarioReward::mc_this->RewardGetTimeNextShow() : kSecondsWithoutRewards;
}

EAdUnitStatus WuboMain::RewardIsReady() {
  return m_rewardIsUse ? ScenarioReward::mc_this->IsReady() : EAdUnitStatus::_NOT_USED;
}

void WuboMain::RewardShow(const std::string& key, const std::string& value, const std::string& tag,
                          DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                          DL_OnRewardFinished onRewardFinished) {
  ShowReward(/*isShowIgnore=*/false, key, value, tag, onBeforeShowing, onAfterShowing, onRewardFinished);
}

void WuboMain::RewardShowIgnore(const std::string& key, const std::string& value, const std::string& tag,
                                DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                DL_OnRewardFinished onRewardFinished) {
  ShowReward(/*isShowIgnore=*/true, key, value, tag, onBeforeShowing, onAfterShowing, onRewardFinished);
}

void WuboMain::ShowReward(bool isShowIgnore, const std::string& key, const std::string& value,
                          const std::string& tag, DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                          DL_OnRewardFinished onRewardFinished) {
  // Key and value go back with the refusal, so the caller can tell which request it belongs to.
  if (!m_rewardIsUse) return onRewardFinished(false, key, value);
  ScenarioReward::mc_this->Show(isShowIgnore, key, value, tag, WithinScene(onBeforeShowing),
                                WithinScene(onAfterShowing), WithinScene(onRewardFinished));
}

void WuboMain::GameOfferShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) {
  // None of the three callbacks is called in a build without game offers.
  if (!m_isGameOffers) return;
  // Comes before SetViewSmall for the same reason as in BannerShow: it empties the small view.
  BannerHide();
  ViewsParent::mi_this->SetViewSmall(ScenarioGameOffer::mc_this.Get());
  ScenarioGameOffer::mc_this->Show(WithinScene(onBeforeShowing), WithinScene(onAfterShowing),
                                   WithinScene(onSettingUpdate));
}

void WuboMain::GameOfferHide(DL_OnDone onClosed) {
  // Answers at once and leaves the small view alone, so BannerShow can call this in a build
  // without game offers.
  if (!m_isGameOffers) return onClosed();
  ViewsParent::mi_this->SetViewSmall(nullptr);
  ScenarioGameOffer::mc_this->Hide(WithinScene(onClosed));
}

}  // namespace Wubo
