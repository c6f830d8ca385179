/*
 * Carries requests to the plug-in's client and brings its answers back through OnMainThread, since
 * they may arrive on any thread. At start-up, the answer to GetClientID completes DevInfo and
 * wakes WuboMain, which fills ml_adNetworksCheck and calls CheckAdNetworks. From there
 * StartNetwork and FinishNetwork work through the queue one network at a time, and Starting then
 * asks the server for the configuration. DevInfo, NetRequest, Tessil and dbLocal have to exist
 * before the plug-in answers.
 */
#include "service/core/wsdk.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "service/core/ads/tessil.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/main_thread_queue.h"
#include "service/core/net/db_local.h"
#include "service/core/net/dev_info.h"
#include "service/core/net/net_request.h"
#include "service/core/platform/platform.h"
#include "service/core/wubo_main.h"
#include "service/views/kit/wubo_views.h"

namespace Wubo {

using namespace SDK::Ads;
using SDK::Net::NetRequest;
using SDK::UI::WuboViews;

namespace {

/// In the order in which they start.
constexpr std::pair<EAdNetworkType::E, bool MainConfig::*> kNetworkSwitches[] = {
    {EAdNetworkType::_CROSS_PROMOTION, &MainConfig::m_isCrossPromotion},
    {EAdNetworkType::_ADMOB, &MainConfig::m_isAdmob},
    {EAdNetworkType::_FACEBOOK, &MainConfig::m_isFacebook},
    {EAdNetworkType::_ENGINE_ADS, &MainConfig::m_isEngineAds},
    {EAdNetworkType::_HUADS, &MainConfig::m_isHuAds},
    {EAdNetworkType::_APPLOVIN, &MainConfig::m_isAppLovin},
    {EAdNetworkType::_IRON_SOURCE, &MainConfig::m_isIronSource},
    {EAdNetworkType::_GAME_OFFERS, &MainConfig::m_isGameOffers},
    {EAdNetworkType::_KIDOZ, &MainConfig::m_isKidoz},
};

EStoreType Store() { return MainObject::instance->me_storeType; }

std::string UpdateCheckEventName() { return fmt::format("CheckAppUpdate: {}", NameOf(Store())); }

/// Such as "0,1,3".
std::string UsedAdUnitTypes() {
  std::vector<int> used;
  for (const auto type :
       {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD, EAdUnitType::_GAME_TOP}) {
    if (MainObject::instance->IsUsed(type)) used.push_back(EAdUnitType::GetIndex(type));
  }
  return fmt::to_string(fmt::join(used, ","));
}

}  // namespace

void WSDK::Create(const DL_OnDone& onDone) {
  if (mi_this) return;
  MainObject::CreateService<WSDK>();
  onDone();
}

void WSDK::onCreated() {
  // MainObject::instance must be set by now, because the client takes its test mode and content
  // rating at construction.
  const MainConfig& config = *MainObject::instance;
  mi_clientAds = std::make_unique<SDK::Platforms::Client>(*this, config.m_isTesting,
                                                          static_cast<int>(config.me_contentRating));
}

void WSDK::OnMainThread(std::function<void()> action) {
  // Binding the action to this component lets it lapse if the component goes before the queue
  // reaches it.
  MainThreadQueue::Instance().Enqueue({this, std::move(action)});
}

void WSDK::OnGetClientID(int clientType, std::string clientId, std::string operatingSystemVersion,
                         std::string bundleCode) {
  // Copies are captured because the action runs after this call has returned. DevInfo is filled
  // first, since WuboMain's step starts the networks and, after them, the server request.
  OnMainThread([=, this] {
    DevInfo::mi_this.As<IDevInfoW>()->OnCreate(clientType, clientId, operatingSystemVersion, bundleCode);
    GetInstallRefferer();
    WuboMain::mi_this->OnGetClientID();
  });
}

void WSDK::GetInstallRefferer() {
  // Asked only on the first start, so later starts send no referrer.
  if (dbLocal::mi_this->_firstStart()) mi_clientAds->GetInstallRefferer(static_cast<int>(Store()));
}

void WSDK::OnGetInstallRefferer(std::string referrer) {
  OnMainThread([referrer] { NetRequest::mi_this->OnInstallRefferer(referrer); });
}

void WSDK::AddAdNetworksCheck(const MainConfig& config) {
  // Networks that are switched off get their status here and never enter the queue, so the chain
  // does not wait for them.
  for (const auto& [network, isUsed] : kNetworkSwitches) {
    if (config.*isUsed) {
      ml_adNetworksCheck.push_back(network);
    } else {
      Tessil::mi_this->OnAddNetworkInitStatus(network, EAdNetworkStatus::_DISABLED);
    }
  }
}

void WSDK::CheckAdNetworks() {
  // An empty queue, even on the first call, leads straight to the server request. Otherwise the
  // network is taken off before it starts, because FinishNetwork may come back here at once.
  if (ml_adNetworksCheck.empty()) return Starting();
  const Network network = ml_adNetworksCheck.front();
  ml_adNetworksCheck.pop_front();
  StartNetwork(network);
}

void WSDK::StartNetwork(Network network) {
  using enum EAdNetworkType::E;
  // Each path must lead to one FinishNetwork, directly or through OnAddNetworkInit, or the chain
  // stops. With _CROSS_PROMOTION and _ADMOB queued on Google Play, the first finishes on the spot,
  // then _ADMOB goes to the plug-in and the rest waits for its answer.
  const bool isHuawei = Store() == EStoreType::_HUAWEI;
  if (network == _CROSS_PROMOTION || network == _GAME_OFFERS) return FinishNetwork(network, true);
  // Without a message the failure is only recorded as a status; the two cases below also send an
  // error report.
  if (network == _ADMOB && isHuawei) return FinishNetwork(network, false);
  if (network == _HUADS && !isHuawei) return FinishNetwork(network, false, "not used network for this store");
  if (network == _APPLOVIN) return FinishNetwork(network, false, "not used network");
  mi_clientAds->AddNetworkInit(EAdNetworkType::GetIndex(network),
                               SDK::Platforms::Platform::GetAdUnitsData()->InfoOf(network).m_AppId);
}

void WSDK::OnAddNetworkInit(int adNetworkType, bool isInited, std::string messageError) {
  OnMainThread([=, this] { FinishNetwork(EAdNetworkType::GetName(adNetworkType), isInited, messageError); });
}

void WSDK::FinishNetwork(Network network, bool isInited, const std::string& message) {
  if (!message.empty()) {
    NetRequest::mi_this->CrashError("WSDK", "OnAddNetworkInit",
                                    fmt::format("{}= {}", NameOf(network), isInited ? "True" : "False"),
                                    message);
  }
  // The status depends on isInited alone, while the message only decides whether an error is
  // reported. A failed network does not stop the ones behind it.
  Tessil::mi_this->OnAddNetworkInitStatus(
      network, isInited ? EAdNetworkStatus::_INITED_OK : EAdNetworkStatus::_INITED_ERROR);
  CheckAdNetworks();
}

void WSDK::Starting() {
  OnMainThread([] {
    const auto onReply = [](const std::string& json, const SDK::Net::ReplyExtra& type) {
      Tessil::mi_this->OnInit(json, std::get<EAdUnitType::E>(type));
    };
    NetRequest::mi_this->TessilInit(onReply, EAdUnitType::_SELECT, UsedAdUnitTypes(), /*queueReset=*/true,
                                    MainObject::instance.As<WuboMain>()->hash());
  });
}

void WSDK::ChangeOrientation() { mi_clientAds->ChangeOrientation(DevInfo::mi_this->SCREEN_ORIENTATION()); }

void WSDK::OnChangeOrientation(int /*orientation*/) {
  OnMainThread([] { WuboViews::mi_this->SetOrientation(0); });
}

void WSDK::SetContentRating(int contentRating) {
  mi_clientAds->SetContentRating(contentRating);
  MainObject::instance->me_contentRating = static_cast<EContentRating>(contentRating);
}

void WSDK::CheckAppUpdate(DL_OnDone onDone) {
  // Stored before the plug-in is asked, because the answer calls it. For a store without a check,
  // the method answers itself with status 1, so start-up still goes on.
  m_onCheckAppUpdate = std::move(onDone);
  NetRequest::mi_this->AddEvents(UpdateCheckEventName(), "start", "", 0);
  if (Store() == EStoreType::_GOOGLE_PLAY) {
    mi_clientAds->CheckAppUpdate(DevInfo::mi_this->PACKAGE_NAME(), 0);
  } else if (Store() == EStoreType::_APPLE) {
    // An m_Apple_AppID that cannot be read as a number is passed as 0.
    mi_clientAds->CheckAppUpdate(BuildConfig::kApplicationId,
                                 ParseInt(MainObject::instance->m_Apple_AppID).value_or(0));
  } else {
    OnCheckAppUpdate(1, "WSDK: CheckAppUpdate: market not support...");
  }
}

void WSDK::OnCheckAppUpdate(int statusAppUpdate, std::string messageError) {
  OnMainThread([=, this] {
    NetRequest::mi_this->AddEvents(UpdateCheckEventName(), "result._messageError ='" + messageError + "'",
                                   "result._statusAppUpdate", static_cast<float>(statusAppUpdate));
    // Called whatever the status is, so a failed check does not hold up start-up.
    m_onCheckAppUpdate.CallOnce();
  });
}

void WSDK::SharedLink(const std::string& title, const std::string& link) {
  mi_clientAds->SharedLink(title, link);
}

void WSDK::SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                       const std::string& imageType) {
  mi_clientAds->SharedImage(titleOrUrl, imageName, imageType);
}

void WSDK::CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) {
  if (OnButtonResponce_CheckPermissionCamera) return;
  OnButtonResponce_CheckPermissionCamera = std::move(onButtonResponce);
  mi_clientAds->CheckPermissionCamera();
}

void WSDK::OnCheckPermissionCamera(int buttonResponse) {
  OnMainThread([=, this] {
    // Emptied before the call, so the callback may ask again at once, and a repeated answer finds
    // nothing to call.
    const auto waiting = std::exchange(OnButtonResponce_CheckPermissionCamera, std::nullopt);
    if (waiting) (*waiting)(static_cast<EButtonResponse>(buttonResponse));
  });
}

void WSDK::OnCrashReport(std::string crashDetails, std::string messageError) {
  OnMainThread(
      [crashDetails, messageError] { NetRequest::mi_this->SendCrashReport(crashDetails, messageError); });
}

void WSDK::AppQuit() {
  // The timer is stopped before the active time is read and sent. The program quits last, after
  // the plug-in and the views have been told.
  ThreadTimer::Stop();
  NetRequest::mi_this->SendSessionTime(ThreadTimer::mi_this->GetActiveTimeInSecond(0));
  mi_clientAds->AppQuit();
  WuboViews::mi_this->AppQuit();
  Application::Quit();
}

}  // namespace Wubo
