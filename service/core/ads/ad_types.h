#pragma once

#include <string_view>

#include "service/facade/types.h"

namespace Wubo::SDK::Ads {

/// Who serves an advertisement.
struct EAdNetworkType {
  NAMED_MEMBER_ENUM(E, _CROSS_PROMOTION = 0, _EXCHANGE = 1, _WUBO_ADVERTISING = 2, _ADMOB = 3, _FACEBOOK = 4,
                    _ENGINE_ADS = 5, _HUADS = 6, _APPLOVIN = 7, _IRON_SOURCE = 8, _GAME_OFFERS = 9,
                    _KIDOZ = 10, _ERROR = -99);
  using enum E;

  /// The network of a number from outside; `_ERROR` if there is none.
  static constexpr E GetName(int number) {
    const bool known = number >= static_cast<int>(_CROSS_PROMOTION) && number <= static_cast<int>(_KIDOZ);
    return known ? static_cast<E>(number) : _ERROR;
  }
  static constexpr int GetIndex(E network) { return static_cast<int>(GetName(static_cast<int>(network))); }
};

/// The kind of an advertisement. `_SELECT` stands for all kinds.
struct EAdUnitType {
  NAMED_MEMBER_ENUM(E, _SELECT = -2, _BANNER = 0, _INTERSTITIAL = 1, _REWARD = 2, _GAME_TOP = 3,
                    _GAME_LIST = 4, _ERROR = -99);
  using enum E;

  /// The kind of a number from outside; `_ERROR` if there is none.
  static constexpr E GetName(int number) {
    const auto type = static_cast<E>(number);
    return type == _SELECT || (type >= _BANNER && type <= _GAME_LIST) ? type : _ERROR;
  }
  static constexpr int GetIndex(E type) { return static_cast<int>(GetName(static_cast<int>(type))); }

  /// The kind's name in stored keys.
  static constexpr std::string_view GetString(E type) {
    switch (type) {
      case _SELECT:
        return "SELECT";
      case _BANNER:
        return "Banner";
      case _INTERSTITIAL:
        return "Interstitial";
      case _REWARD:
        return "Reward";
      case _GAME_TOP:
        return "gametop";
      case _GAME_LIST:
        return "gamelist";
      default:
        return "Error";
    }
  }
};

/// How starting a network ended. Only one that is `_INITED_OK` yields rules.
struct EAdNetworkStatus {
  enum class E { _DISABLED = 0, _INITED_OK = 1, _INITED_ERROR = 2, _INITED_ERROR_SENDED = 3 };
  using enum E;
};

/// The price level that an event reports.
struct EAdUnitPrice {
  enum : int { _LOW = 0, _MEDIUM = 1, _HIGH = 2, _AUTO = 3, _ERROR = -99 };
};

/// Why an outside network's advertisement did not load.
struct EAdUnitLoadFailed {
  enum : int {
    _ERROR_CODE_INTERNAL_ERROR = 0,
    _ERROR_CODE_INVALID_REQUEST = 1,
    _ERROR_CODE_NETWORK_ERROR = 2,
    _ERROR_CODE_NO_FILL = 3,
    _ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY = 4,
    _ERROR_SERVER = 5,
    _ERROR_NOT_INITIALIZED = 6,
    _ERROR_INITIALIZE_FAILED = 7,
    _ERROR_INVALID_ARGUMENT = 8,
    _ERROR_VIDEO_PLAYER_ERROR = 9,
    _ERROR_INIT_SANITY_CHECK_FAIL = 10,
    _ERROR_AD_BLOCKER_DETECTED = 11,
    _ERROR_DEVICE_ID_ERROR = 12,
    _ERROR_SHOW_ERROR = 13,
    _ERROR_IS_LOCK_LOCAL = 233,
    _ERROR = -99,
  };
};

}  // namespace Wubo::SDK::Ads
