/*
 * Runs requests as routines of the host and acts on their replies. Send starts a request at once
 * or appends it to ml_netOthers; IESend awaits the reply, and SendFinish branches on the command
 * to call back, turn to the mirror or move the queue on. The queue has one request in flight at a
 * time, and Send does not start it while a session request runs.
 */
#include "service/core/net/net_base.h"

#include "engine/net/fetch.h"
#include "engine/net/gunzip.h"
#include "engine/scene/time.h"
#include "service/core/net/db_local.h"
#include "service/core/net/dev_info.h"

namespace Wubo::SDK::Net {
namespace {

constexpr size_t kMaxQueued = 233;
constexpr float kResendSeconds = 8.9f;
// 2 << 20 is 2 * 1,048,576 = 2,097,152 bytes, the limit given to Gunzip.
constexpr size_t kMaxUnpackedBytes = 2 << 20;

}  // namespace

Form NetBase::GetDefaultParams() {
  const Ads::IDevInfo& device = *Ads::DevInfo::mi_this;
  return Form()
      .Add(Keys::_PACKAGE_NAME, device.PACKAGE_NAME())
      .Add(Keys::_CLIENT_ID, device.CLIENT_ID())
      .Add(Keys::_CLIENT_TYPE, device.CLIENT_TYPE())
      .Add(Keys::_STORE_TYPE, device.STORE_TYPE());
}

std::string NetBase::GetTime() {
  // At 100 seconds the product is 1e8, where neighbouring floats are 8 apart, so closer times can
  // come out equal.
  constexpr float kMicroseconds = 1e6f;
  return std::to_string(static_cast<std::int64_t>(static_cast<float>(Time::Now()) * kMicroseconds));
}

void NetBase::Send(NetInfo request) {
  switch (request.me_netCommand) {
    case Commands::_TESSIL_INIT:
    case Commands::_TESSIL_SCENARIO_GET:
    case Commands::_EVENT_INSTALL:
    case Commands::_EVENT_RATE_APP:
    case Commands::_EVENT_REWARD:
      Start(std::move(request));
      break;
    case Commands::_SESSION_TIME:
      m_sessionRoutine = Start(std::move(request));
      break;
    default:
      if (ml_netOthers.size() >= kMaxQueued) return;
      ml_netOthers.push_back(std::move(request));
      if (!m_sessionRoutine.IsRunning()) IsNextOthers(/*delay=*/false);
  }
}

RoutineHandle NetBase::Start(NetInfo request, bool delay) {
  return m_routineHost->StartRoutine(IESend(std::move(request), delay));
}

Routine NetBase::IESend(NetInfo request, bool delay) {
  if (delay) co_await Seconds(kResendSeconds);
  HttpResponse response;
  co_await Fetch(request.ToHttp(), response);
  // If Gunzip yields nothing the body becomes empty, which SendFinish treats as a failed "/init".
  if (request.AsksForGzip()) response.body = Gunzip(response.body, kMaxUnpackedBytes).value_or("");
  SendFinish(std::move(request), response.ok, response.body);
}

void NetBase::SendFinish(NetInfo request, bool status, const std::string& text) {
  switch (request.me_netCommand) {
    case Commands::_TESSIL_INIT:
      if (text.empty()) {
        Start(request.SetReserve());
        break;
      }
      [[fallthrough]];
    case Commands::_TESSIL_SCENARIO_GET:
    case Commands::_TESSIL_RESERVE:
    case Commands::_EVENT_RATE_APP:
    case Commands::_EVENT_REWARD:
      request._OnReceive(text, request.m_objectExtra);
      break;
    case Commands::_EVENTS:
      request._OnReceive(text, status);
      break;
    case Commands::_EVENT_INSTALL:
      if (status) Ads::dbLocal::mi_this->SetFirstStartDone();
      break;
    case Commands::_SESSION_TIME:
      m_sessionRoutine = {};
      if (status) IsNextOthers(/*delay=*/false);
      break;
    default:
      // IsNextOthers starts nothing while this handle reads as running, so it is cleared first.
      // Success removes the head and sends the next at once; failure sends the same head again
      // after 8.9 seconds.
      m_othersRoutine = {};
      if (status) ml_netOthers.pop_front();
      IsNextOthers(/*delay=*/!status);
  }
}

void NetBase::IsNextOthers(bool delay) {
  if (!ml_netOthers.empty() && !m_othersRoutine.IsRunning())
    m_othersRoutine = Start(ml_netOthers.front(), delay);
}

}  // namespace Wubo::SDK::Net
