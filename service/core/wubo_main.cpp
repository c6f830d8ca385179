/*
 * Builds the service layer's objects and leads start-up to the result that CreateMain's caller
 * waits for. The chain runs from CreateServices to OnViewsCreated, then through WSDK to
 * OnGetClientID and the ad networks, and from the server's first configuration to
 * OnTessilInitFirst and CheckForUpdate. Links that wait for an outside answer hold up all that
 * follow until it comes. The mi_this, mi_ads and mi_adsGet pointers are set early in the chain and
 * cleared in onDestroyed.
 */
#include "service/core/wubo_main.h"

#include "engine/content/registry.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "service/core/ads/scenario_banner.h"
#include "service/core/ads/scenario_game_offer.h"
#include "service/core/ads/scenario_interstitial.h"
#include "service/core/ads/scenario_reward.h"
#include "service/core/ads/tessil.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/main_thread_queue.h"
#include "service/core/net/db_local.h"
#include "service/core/net/dev_info.h"
#include "service/core/net/net_request.h"
#include "service/core/wsdk.h"
#include "service/core/wubo_notification.h"
#include "service/facade/preloader.h"
#include "service/views/ads/view_ad_units.h"
#include "service/views/kit/db_texture.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::WuboMain, Wubo::MainObject);

namespace Wubo {

using namespace SDK::Ads;
using SDK::Net::NetRequest;

namespace {

void SetUrlDomins(const std::string& image, const std::string& video, const std::string& click) {
  LoaderAdUnit::SetUrlDomins(image, video);
  SDK::UI::ViewAdUnits::SetUrlDomins(click);
}

}  // namespace

void WuboMain::CreateMain(const std::string& hash, DL_OnResult onResult) {
  if (mi_this) return onResult(EWuboResult::_ALREADY_INSTALLED);
  Ref<Node> original;
  try {
    original = Templates::Load("Wubo/wuboMain");
  } catch (const ContentError& fault) {
    // onResult is not called on this path, as there is no object to run the chain.
    Log::Error("ERROR.. 001: {}", fault.what());
    return Application::Quit(EXIT_FAILURE);
  }
  SDK::Net::NetInfo::Set_AUTH_TOKEN();
  const auto main = Instantiate(*original)->GetComponent<WuboMain>();
  MainThreadQueue::Instance().Enqueue([main, hash, onResult] { main->CreateServices(hash, onResult); });
}

void WuboMain::CreateServices(const std::string& hash, DL_OnResult onResult) {
  GetNode().KeepAcrossScenes();
  // Set before the services are created, since they reach the main object through these pointers.
  mi_this = this;
  mi_ads = this;
  mi_adsGet = this;
  m_hash = hash;
  OnResult = std::move(onResult);

  SDK::UI::dbTexture::Init();
  dbLocal::Create();
  Tessil::Create({this, &WuboMain::OnTessilInitFirst});
  Tessil::mi_this->OnTessil_Domains.Subscribe(&SetUrlDomins);
  if (m_isNotification) GetNode().AddComponent<WuboNotification>()->Init(m_isAddNotificationDefault);
  ThreadTimer::CreateAndInit([] { WuboPreloader::NeadReset(); });
  NetRequest::Create(this);
  DevInfo::Create(GetPackageName(), me_storeType);
  // Comes last, because the handlers of the plug-in's answers use dbLocal, Tessil, NetRequest and
  // DevInfo.
  WSDK::Create([this] { SDK::UI::WuboViews::Create({this, &WuboMain::OnViewsCreated}); });
}

void WuboMain::OnViewsCreated() {
  // The IWuboAds calls test these same flags before they use a scenario, so a flag must not be
  // turned on after this point.
  if (m_bannerIsUse) ScenarioBanner::Create();
  if (m_interstitialIsUse) ScenarioInterstitial::Create();
  if (m_rewardIsUse) ScenarioReward::Create();
  if (m_isGameOffers) ScenarioGameOffer::Create();
  WSDK::mi_this->GetClientID();
}

void WuboMain::OnGetClientID() {
  // The queue must be filled first: CheckAdNetworks takes an empty one as finished and asks for
  // the configuration.
  WSDK::mi_this->AddAdNetworksCheck(*this);
  WSDK::mi_this->CheckAdNetworks();
}

void WuboMain::SetFakeParams(EContentRating contentRating, bool isKidsMode, bool isCheckAppUpdate) {
  WSDK::mi_this->SetContentRating(static_cast<int>(contentRating));
  m_isKidsMode = isKidsMode;
  m_isCheckAppUpdate = isCheckAppUpdate;
}

void WuboMain::OnTessilInitFirst(DL_OnDone handOverRules) {
  const DL_OnDone finish = [this, handOverRules] {
    OnResult.CallOnce(EWuboResult::_INSTA);
    handOverRules();
  };
  if (m_eventsUID.empty()) return CheckForUpdate(finish);
  NetRequest::mi_this->SetEventsUID(m_eventsUID, [this, finish](bool isActive) {
    // The answer is only noted; the chain goes on either way.
    m_isEventsActive = isActive;
    CheckForUpdate(finish);
  });
}

void WuboMain::CheckForUpdate(const DL_OnDone& finish) {
  if (m_isCheckAppUpdate) {
    WSDK::mi_this->CheckAppUpdate(finish);
  } else {
    finish();
  }
}

void WuboMain::onDestroyed() {
  // A copy that never got as far as CreateServices must not clear the pointers of the one in use.
  if (mi_this != this) return;
  mi_this = nullptr;
  mi_ads = nullptr;
  mi_adsGet = nullptr;
}

}  // namespace Wubo
