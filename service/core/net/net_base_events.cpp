/*
 * Collects named events as JSON text and posts them in batches to one collector. KeepEvent appends
 * to ml_events; once StartEvents has run, IEEvents looks every 5.5 seconds and SendEvents posts
 * the whole list. OnReceiveSendEvents then removes from the front as many as the reply says were
 * accepted. m_isSendAndWait keeps a second batch from leaving before that answer.
 */
#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/build_config.h"
#include "service/core/net/dev_info.h"
#include "service/core/net/json.h"
#include "service/core/net/net_request.h"
#include "service/core/net/records.h"

namespace Wubo::SDK::Net {
namespace {

constexpr size_t kMaxEvents = 255;
constexpr float kBatchSeconds = 5.5f;

/// The collector is two machines, "01" and "02", which share the load.
std::string PickCollector() {
  const std::string machine = Random::Range(0, 2) == 0 ? "01" : "02";
  return Replace(BuildConfig::Current()._URL_EVENTS, "NN", machine);
}

}  // namespace

void NetBase::StartEvents(const std::string& uid) {
  // While the routine runs, a later call changes neither the identifier nor the collector.
  if (m_eventsRoutine.IsRunning()) return;
  m_uID = uid.empty() ? "0" : uid;
  m_urlRequestEvents =
      AddressOn(PickCollector(), fmt::format("/api{}", Commands::GetValue(Commands::_EVENTS)));
  m_eventsRoutine = m_routineHost->StartRoutine(IEEvents());
}

void NetBase::KeepEvent(const std::string& name, const std::string& subName, const std::string& extra,
                        float value) {
  if (ml_events.size() >= kMaxEvents) {
    NetRequest::mi_this->CrashError("NetRequest", "AdddEvent", "ml_events.Count > 255", "");
    return;
  }
  // T is taken when the event is kept, so waiting for a batch does not shift it.
  ml_events.push_back(fmt::format(R"({{"U0":{},"U1":{},"U2":{},"U3":"{}","T":{}}})", JsonText(name),
                                  JsonText(subName), JsonText(extra), value,
                                  Ads::ThreadTimer::GetUnixTimeStampMiliSeconds()));
}

Routine NetBase::IEEvents() {
  co_await NextFrame();
  for (;;) {
    co_await Seconds(kBatchSeconds);
    if (!ml_events.empty() && !m_isSendAndWait) SendEvents();
  }
}

void NetBase::SendEvents() {
  const Form form = GetDefaultParams()
                        .Add(Keys::_BUNDLE_CODE, Ads::DevInfo::mi_this->BUNDLE_CODE())
                        .Add(Keys::_UID, m_uID)
                        .Add(Keys::_DATA, fmt::format("[{}]", fmt::join(ml_events, ",")));
  m_isSendAndWait = true;
  Start(NetInfo({this, &NetBase::OnReceiveSendEvents}, form, m_urlRequestEvents));
}

void NetBase::OnReceiveSendEvents(const std::string& reply, const ReplyExtra& status) {
  m_isSendAndWait = false;
  // After a failure the events stay in place and leave again with the next batch.
  if (!std::get<bool>(status)) return;
  const int accepted = TEvents::Parse(reply);
  if (accepted < 0 || accepted > std::ssize(ml_events)) {
    NetRequest::mi_this->CrashError("NetBase", "OnReceiveSendEvents", "402",
                                    fmt::format("Cannot remove {} of {} events", accepted, ml_events.size()));
    return;
  }
  // Events kept during the request stand behind the batch: with 10 sent, 4 added and 10 accepted,
  // the last 4 remain.
  ml_events.erase(ml_events.begin(), ml_events.begin() + accepted);
}

}  // namespace Wubo::SDK::Net
