#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.h"
#include "service/core/net/reply.h"

namespace Wubo::SDK::Net {

/// The requests that the maker's servers know.
struct Commands {
  enum class E {
    _HANDSHAKES = 0,
    _TESSIL_INIT = 1,
    _TESSIL_SCENARIO_GET = 2,
    _TESSIL_RESERVE = 3,
    _SESSION_TIME = 4,
    _EVENT_INSTALL = 5,
    _EVENT_RATE_APP = 6,
    _EVENT_ON_LOADED = 12,
    _EVENT_LOAD_FAILED = 13,
    _EVENT_SHOWING = 14,
    _EVENT_SHOW_ERROR = 15,
    _EVENT_CLICK = 16,
    _EVENT_REWARD = 17,
    _CRASH_REPORT = 18,
    _EVENTS = 19,
  };
  using enum E;

  /// The command's path; empty if it has none.
  static std::string_view GetValue(E command);
};

/// The names of the forms' fields.
namespace Keys {
inline constexpr const char* _HASH = "Hash";
inline constexpr const char* _PACKAGE_NAME = "Bundle";
inline constexpr const char* _BUNDLE_CODE = "BundleVer";
inline constexpr const char* _CLIENT_ID = "GAID";
inline constexpr const char* _CLIENT_TYPE = "GaidType";
inline constexpr const char* _SCREEN_HEIGHT = "H";
inline constexpr const char* _SCREEN_WIDTH = "W";
inline constexpr const char* _SCREEN_ORIENTATION = "ScreenOrientation";
inline constexpr const char* _TEST = "Test";
inline constexpr const char* _SDK_VERSION_CODE = "SDKVerC";
inline constexpr const char* _DEVICE_LANGUAGE = "Lang";
inline constexpr const char* _MAKE = "Make";
inline constexpr const char* _MODEL = "Model";
inline constexpr const char* _STORE_TYPE = "OSint";
inline constexpr const char* _OPERATING_SYSTEM_VERSION = "OSV";
inline constexpr const char* _YOB = "YOB";
inline constexpr const char* _GENDER = "Gender";
inline constexpr const char* _SESSION_TIME = "TimerSec";
inline constexpr const char* _QUEUE_RESET = "ResetQueue";
inline constexpr const char* _AD_NETWORK_ID = "AdNetworkId";
inline constexpr const char* _AD_TYPE_ID = "AdTypeId";
inline constexpr const char* _AD_TYPE_LIST = "AdTypeList";
inline constexpr const char* _ID_RULE = "RuleId";
inline constexpr const char* _WUBO_AD_ID = "WuboAdId";
inline constexpr const char* _ERROR_TYPE_INT = "ErrorType";
inline constexpr const char* _AD_PRICE_LEVEL = "AdPriceLevel";
inline constexpr const char* _IGNORE_REWARD = "RewardIgnore";
inline constexpr const char* _CRASH_REPORT = "Report";
inline constexpr const char* _CRASH_DETAILS = "Details";
inline constexpr const char* _TAG = "Tag";
inline constexpr const char* _TIME = "T";
inline constexpr const char* _UID = "Uid";
inline constexpr const char* _DATA = "D";
inline constexpr const char* _ERROR = "Error";
}  // namespace Keys

/// A request's fields, in the order in which they are sent.
class Form {
 public:
  /// An empty text is left out.
  Form& Add(const char* name, std::string text);
  /// Flags go out as 1 and 0.
  Form& Add(const char* name, int number) { return Add(name, std::to_string(number)); }

  const std::vector<HttpField>& Fields() const { return _fields; }

 private:
  std::vector<HttpField> _fields;
};

/// One request to the maker's servers. Its address is empty if its server is not set.
struct NetInfo {
  /// Builds the query with the account and its token, which later addresses end with. Only the first call
  /// counts.
  static void Set_AUTH_TOKEN();

  NetInfo(DL_OnReceive callback, ReplyExtra extra, Form fields, Commands::E command,
          const std::string& server, bool isApi);
  /// A batch of events: it carries no token.
  NetInfo(DL_OnReceive callback, Form fields, std::string eventsAddress);

  /// Turns "/init" into the request for its copy on the mirror.
  NetInfo& SetReserve();

  /// The method, headers and limits that the command calls for.
  HttpRequest ToHttp() const;
  bool AsksForGzip() const;

  DL_OnReceive _OnReceive;
  ReplyExtra m_objectExtra;
  /// Holds the token: never to be logged.
  std::string m_urlRequest;
  Form ml_postParams;
  Commands::E me_netCommand;
};

/// `server` followed by `rest`; empty if the server is not set.
std::string AddressOn(const std::string& server, const std::string& rest);

}  // namespace Wubo::SDK::Net
