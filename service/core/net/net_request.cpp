/*
 * Turns calls of the service layer into forms and passes them to NetBase::Send with a command and
 * the server configured for it. GetPostInitOrGs and SendEventDefault add the fields that related
 * requests share to those of GetDefaultParams, and their callers add the rest. The command decides
 * whether a request is tried once or queued. Named events go to KeepEvent instead, and the
 * handshake runs as a free routine. The forms read the device data while they are built, so it has
 * to be in place by then.
 */
#include "service/core/net/net_request.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/net/fetch.h"
#include "service/core/main_object.h"
#include "service/core/net/dev_info.h"
#include "service/core/net/records.h"

namespace Wubo::SDK::Net {
namespace {

const Ads::IDevInfo& Device() { return *Ads::DevInfo::mi_this; }
const BuildConfig& Config() { return BuildConfig::Current(); }

/// Texts from a plug-in or a server may quote an address.
std::string WithoutToken(const std::string& text) {
  return Config().accessToken.empty() ? text : Replace(text, Config().accessToken, "***");
}

// The routine's frame holds its own callback, which therefore outlasts HandsHakes. It is called
// whether or not the fetch succeeded, with the body and an empty extra.
Routine IESendHandsHakes(DL_OnReceive callback) {
  const NetInfo request({}, {}, {}, Commands::_HANDSHAKES, Config()._URL_HANDSHAKES, /*isApi=*/true);
  HttpResponse response;
  co_await Fetch(request.ToHttp(), response);
  callback(response.body, {});
}

}  // namespace

void NetRequest::Create(Ref<Component> host) { MainObject::CreateService<NetRequest>(host); }

void NetRequest::HandsHakes(DL_OnReceive callback, Ref<Component> host) {
  host->StartRoutine(IESendHandsHakes(std::move(callback)));
}

void NetRequest::OnInstallRefferer(const std::string& referrer) {
  SendToTracker(Commands::_EVENT_INSTALL, GetDefaultParams()
                                              .Add(Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL)
                                              .Add("UtmRaw", referrer));
}

// The fields that "/init" and "/gs" have in common. A false queueReset takes the int overload of
// Add and goes out as 0, whereas an empty text would leave its field out.
Form NetRequest::GetPostInitOrGs(EAdUnitType::E type, bool queueReset) {
  Form form = GetDefaultParams()
                  .Add(Keys::_TEST, MainObject::instance->m_isTesting)
                  .Add(Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL)
                  .Add(Keys::_BUNDLE_CODE, Device().BUNDLE_CODE())
                  .Add(Keys::_SCREEN_HEIGHT, Device().SCREEN_HEIGHT())
                  .Add(Keys::_SCREEN_WIDTH, Device().SCREEN_WIDTH())
                  .Add(Keys::_SCREEN_ORIENTATION, Device().SCREEN_ORIENTATION())
                  .Add(Keys::_DEVICE_LANGUAGE, Device().DEVICE_LANGUAGE())
                  .Add(Keys::_OPERATING_SYSTEM_VERSION, Device().OPERATING_SYSTEM_VERSION())
                  .Add(Keys::_MAKE, Device().MAKE())
                  .Add(Keys::_MODEL, Device().MODEL())
                  .Add(Keys::_AD_TYPE_ID, EAdUnitType::GetIndex(type))
                  .Add(Keys::_QUEUE_RESET, queueReset);
  // For _CHILDREN the YOB and Gender fields are left out altogether.
  if (MainObject::instance->me_contentRating != EContentRating::_CHILDREN) {
    form.Add(Keys::_YOB, Device().YOB()).Add(Keys::_GENDER, Device().GENDER());
  }
  return form;
}

void NetRequest::TessilInit(DL_OnReceive callback, EAdUnitType::E type, const std::string& typeList,
                            bool queueReset, const std::string& hash) {
  const Form form =
      GetPostInitOrGs(type, queueReset).Add(Keys::_AD_TYPE_LIST, typeList).Add(Keys::_HASH, hash);
  // Callback and extra survive the switch to the mirror, so an empty first reply is not passed on
  // and the caller hears only what the mirror answers.
  Send({std::move(callback), type, form, Commands::_TESSIL_INIT, Config()._URL_TESSIL, /*isApi=*/true});
}

// This request has no mirror to turn to: an empty reply goes straight to the callback.
void NetRequest::TessilScenarioGet(DL_OnReceive callback, EAdUnitType::E type, bool queueReset) {
  const Form form = GetPostInitOrGs(type, queueReset);
  Send({std::move(callback), type, form, Commands::_TESSIL_SCENARIO_GET, Config()._URL_TESSIL,
        /*isApi=*/true});
}

// While this request runs, Send queues advertisement events and crash reports without starting the
// queue; its success starts it.
void NetRequest::SendSessionTime(int seconds) {
  const Form form = GetDefaultParams()
                        .Add(Keys::_OPERATING_SYSTEM_VERSION, Device().OPERATING_SYSTEM_VERSION())
                        .Add(Keys::_BUNDLE_CODE, Device().BUNDLE_CODE())
                        .Add(Keys::_SESSION_TIME, seconds)
                        .Add(Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL);
  Send({{}, {}, form, Commands::_SESSION_TIME, Config()._URL_SESSION, /*isApi=*/true});
}

// The time is written into the form here, so an event that waits in the queue or is resent keeps
// the time at which it was built.
Form NetRequest::SendEventDefault(EAdNetworkType::E network, int priceLevel, const std::string& adId,
                                  EAdUnitType::E type) {
  return GetDefaultParams()
      .Add(Keys::_AD_NETWORK_ID, EAdNetworkType::GetIndex(network))
      .Add(Keys::_AD_PRICE_LEVEL, priceLevel)
      .Add(Keys::_WUBO_AD_ID, adId)
      .Add(Keys::_BUNDLE_CODE, Device().BUNDLE_CODE())
      .Add(Keys::_AD_TYPE_ID, static_cast<int>(type))
      .Add(Keys::_TIME, GetTime())
      .Add(Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL);
}

// A callback matters only for _EVENT_REWARD and _EVENT_RATE_APP: SendFinish calls none for the
// other commands that come through here.
void NetRequest::SendToTracker(Commands::E command, Form form, DL_OnReceive callback) {
  Send({std::move(callback), {}, std::move(form), command, Config()._URL_EVENT, /*isApi=*/true});
}

void NetRequest::SendEventLoaded(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel,
                                 const std::string& adId) {
  // This command falls to the default case of Send, so it waits behind older reports and is
  // dropped if 233 are already queued.
  SendToTracker(Commands::_EVENT_ON_LOADED, SendEventDefault(network, priceLevel, adId, type));
}

void NetRequest::SendEventLoadFailed(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel,
                                     const std::string& adId, int errorCode) {
  SendToTracker(Commands::_EVENT_LOAD_FAILED,
                SendEventDefault(network, priceLevel, adId, type).Add(Keys::_ERROR_TYPE_INT, errorCode));
}

void NetRequest::SendEventShowing(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel, int ruleId,
                                  const std::string& adId) {
  SendToTracker(Commands::_EVENT_SHOWING,
                SendEventDefault(network, priceLevel, adId, type).Add(Keys::_ID_RULE, ruleId));
}

void NetRequest::SendEventShowingError(EAdNetworkType::E network, int priceLevel, const std::string& adId,
                                       EAdUnitType::E type, const std::string& message) {
  // With an empty message the Error field is missing, and the event still goes out.
  SendToTracker(Commands::_EVENT_SHOW_ERROR,
                SendEventDefault(network, priceLevel, adId, type).Add(Keys::_ERROR, message));
}

void NetRequest::SendEventClick(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel, int ruleId,
                                const std::string& adId) {
  SendToTracker(Commands::_EVENT_CLICK,
                SendEventDefault(network, priceLevel, adId, type).Add(Keys::_ID_RULE, ruleId));
}

void NetRequest::SendEventRewarded(DL_OnReceive callback, EAdNetworkType::E network, int priceLevel,
                                   int ruleId, const std::string& adId, bool isIgnore,
                                   const std::string& tag) {
  const Form form = SendEventDefault(network, priceLevel, adId, EAdUnitType::_REWARD)
                        .Add(Keys::_ID_RULE, ruleId)
                        .Add(Keys::_IGNORE_REWARD, isIgnore)
                        .Add(Keys::_TAG, tag);
  // A reward gets one try outside the queue. The callback receives the text but not the status, so
  // the text is all it can judge by.
  SendToTracker(Commands::_EVENT_REWARD, form, std::move(callback));
}

void NetRequest::SendRateAppResult(DL_OnReceive callback, ERateAppResult result, int /*rateValue*/) {
  // The rating borrows two advertisement fields: RuleId holds TRate::_QID, and AdPriceLevel holds
  // the result.
  const Form form = GetDefaultParams()
                        .Add(Keys::_BUNDLE_CODE, Device().BUNDLE_CODE())
                        .Add(Keys::_TIME, GetTime())
                        .Add(Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL)
                        .Add(Keys::_ID_RULE, *TRate::_QID)
                        .Add(Keys::_AD_PRICE_LEVEL, static_cast<int>(result));
  SendToTracker(Commands::_EVENT_RATE_APP, form, std::move(callback));
}

void NetRequest::CrashError(const std::string& className, const std::string& methodName,
                            const std::string& code, const std::string& message) {
  CrashSend(className, methodName, "???", code, message);
}

void NetRequest::CrashWarn(const std::string& className, const std::string& methodName,
                           const std::string& code, const std::string& message) {
  CrashSend(className, methodName, "!!!", code, message);
}

void NetRequest::CrashSend(const std::string& className, const std::string& methodName, const char* mark,
                           const std::string& code, const std::string& message) {
  SendCrashReport(fmt::format("U_SDK: {}: {}: {}", className, methodName, mark),
                  code.empty() ? message : code + ": " + message);
}

void NetRequest::SendCrashReport(const std::string& details, const std::string& error) {
  // The token is masked before "&" becomes "$", since a token containing "&" would no longer match
  // afterwards. The replacement touches the report, not the details.
  const Form form = GetDefaultParams()
                        .Add(Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL)
                        .Add(Keys::_OPERATING_SYSTEM_VERSION, Device().OPERATING_SYSTEM_VERSION())
                        .Add(Keys::_MAKE, Device().MAKE())
                        .Add(Keys::_MODEL, Device().MODEL())
                        .Add(Keys::_BUNDLE_CODE, Device().BUNDLE_CODE())
                        .Add(Keys::_CRASH_DETAILS, WithoutToken(details))
                        .Add(Keys::_CRASH_REPORT, Replace(WithoutToken(error), "&", "$"))
                        .Add(Keys::_TIME, GetTime());
  // A full queue drops the report silently, so failing to queue one does not cause another.
  Send({{}, {}, form, Commands::_CRASH_REPORT, Config()._URL_CRASH_REPORT, /*isApi=*/false});
}

void NetRequest::SetEventsUID(const std::string& uid, Dl_OnEvents onEvents) {
  StartEvents(uid);
  // The answer is true even if events were already being sent under an earlier identifier.
  onEvents(true);
}

void NetRequest::AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                           float value) {
  // Keeping an event needs no identifier yet, because SendEvents adds m_uID to the batch and not
  // to the single event.
  KeepEvent(name, subName, extra, value);
}

}  // namespace Wubo::SDK::Net
