/*
 * Turns a command, a server and a form into an address and an HTTP request. Set_AUTH_TOKEN has to
 * run before a NetInfo that needs the query is built, because the constructor copies the text into
 * m_urlRequest and a later call does not reach it there. ToHttp then chooses method, headers and
 * timeout by me_netCommand.
 */
#include "service/core/net/net_info.h"

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "service/core/build_config.h"
#include "service/core/net/dev_info.h"

namespace Wubo::SDK::Net {
namespace {

/// The game waits for the handshake, "/init" and the mirror, one after another, before it starts.
constexpr std::chrono::seconds kStartUpTimeout{3};
constexpr std::chrono::seconds kTimeout{20};

WorldLocal<std::string> _AUTH_TOKEN;

}  // namespace

std::string_view Commands::GetValue(E command) {
  switch (command) {
    case _HANDSHAKES:
      return "/hs";
    case _TESSIL_INIT:
      return "/init";
    case _TESSIL_SCENARIO_GET:
      return "/gs";
    case _SESSION_TIME:
      return "/session";
    case _EVENT_INSTALL:
      return "/install";
    case _EVENT_RATE_APP:
      return "/ETRateApp";
    case _EVENT_ON_LOADED:
      return "/ETAdLoaded";
    case _EVENT_LOAD_FAILED:
      return "/ETLoadFailed";
    case _EVENT_SHOWING:
      return "/ETShow";
    case _EVENT_SHOW_ERROR:
      return "/ETShowError";
    case _EVENT_CLICK:
      return "/ETClick";
    case _EVENT_REWARD:
      return "/ETReward";
    case _CRASH_REPORT:
      return "/report";
    case _EVENTS:
      return "/events";
    // _TESSIL_RESERVE ends up here, as SetReserve writes its path itself.
    default:
      return {};
  }
}

Form& Form::Add(const char* name, std::string text) {
  if (!text.empty()) _fields.push_back({name, std::move(text)});
  return *this;
}

std::string AddressOn(const std::string& server, const std::string& rest) {
  return server.empty() ? "" : server + rest;
}

void NetInfo::Set_AUTH_TOKEN() {
  if (!_AUTH_TOKEN->empty()) return;
  const BuildConfig& config = BuildConfig::Current();
  *_AUTH_TOKEN = fmt::format("?id={}&token={}", config._WUBO_ADS_ACCOUNT_ID, config.accessToken);
}

// With isApi, _EVENT_CLICK gives the server plus "/api/ETClick" and the query; without it,
// _CRASH_REPORT gives the server plus "/report" and the query.
NetInfo::NetInfo(DL_OnReceive callback, ReplyExtra extra, Form fields, Commands::E command,
                 const std::string& server, bool isApi)
    : _OnReceive(std::move(callback)),
      m_objectExtra(extra),
      m_urlRequest(AddressOn(
          server, fmt::format("{}{}{}", isApi ? "/api" : "", Commands::GetValue(command), *_AUTH_TOKEN))),
      ml_postParams(std::move(fields)),
      me_netCommand(command) {}

// m_objectExtra stays at its default, as SendFinish passes the status to this callback instead.
NetInfo::NetInfo(DL_OnReceive callback, Form fields, std::string eventsAddress)
    : _OnReceive(std::move(callback)),
      m_urlRequest(std::move(eventsAddress)),
      ml_postParams(std::move(fields)),
      me_netCommand(Commands::_EVENTS) {}

NetInfo& NetInfo::SetReserve() {
  const BuildConfig& config = BuildConfig::Current();
  // The new command makes SendFinish hand over whatever the mirror answers, even an empty text,
  // rather than turn to the mirror again.
  me_netCommand = Commands::_TESSIL_RESERVE;
  m_urlRequest = AddressOn(
      config._URL_TESSIL_MIRROR,
      fmt::format("/stat/init/{}/{}", Ads::DevInfo::mi_this->STORE_TYPE(), config._WUBO_ADS_ACCOUNT_ID));
  return *this;
}

bool NetInfo::AsksForGzip() const {
  return me_netCommand == Commands::_TESSIL_INIT || me_netCommand == Commands::_TESSIL_SCENARIO_GET ||
         me_netCommand == Commands::_TESSIL_RESERVE;
}

HttpRequest NetInfo::ToHttp() const {
  const BuildConfig& config = BuildConfig::Current();
  HttpRequest http{
      .url = m_urlRequest, .timeout = kStartUpTimeout, .caFile = config.caFile, .secret = config.accessToken};
  if (me_netCommand == Commands::_HANDSHAKES) {
    http.method = HttpRequest::Method::PostEmpty;
    return http;
  }
  // IESend unpacks replies on the same AsksForGzip test, so the header and the unpacking have to
  // change together.
  http.headers = {{"Accept-Encoding", AsksForGzip() ? "gzip" : ""}};
  // The form stays in ml_postParams but is not sent to the mirror; the path names the store type
  // and the account.
  if (me_netCommand == Commands::_TESSIL_RESERVE) return http;

  http.method = HttpRequest::Method::PostMultipart;
  http.form = ml_postParams.Fields();
  // The handshake, "/init" and the mirror keep the 3 seconds; the others get 20.
  if (me_netCommand != Commands::_TESSIL_INIT) http.timeout = kTimeout;
  return http;
}

}  // namespace Wubo::SDK::Net
