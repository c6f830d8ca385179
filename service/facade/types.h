#pragma once

#include <string>

#include "engine/core/named_enum.h"
#include "engine/scene/callback.h"

namespace Wubo {

/// How a grown-up answered a prompt.
enum class EButtonResponse { _YES = 0, _NO = 1, _LAITER = 2, _ESC = 3 };

/// How creating the service main object ended.
enum class EWuboResult { _INSTA = 0, _ALREADY_INSTALLED = 1, _ERROR = 99 };

/// How the rate prompt ended.
enum class ERateAppResult { _NONE = 0, _CANCEL = 1, _PARENT_FAILED = 2, _REDIRECT = 3 };

/// The store that a build is made for.
NAMED_ENUM(EStoreType, _GOOGLE_PLAY = 0, _HUAWEI = 1, _APPLE = 2, _AMAZON = 3, _APTOIDE = 4);

/// The audience that advertisements must suit.
NAMED_ENUM(EContentRating, _CHILDREN = 0, _TEEN = 1, _ADULT = 2);

namespace SDK::Ads {

/// The state of an advertisement, or why a request to show one ended.
enum class EAdUnitStatus {
  _NULL = 0,
  _NOT_USED = 1,
  _LOADING = 2,
  _FAILED = 3,
  _WAIT_PERIOD = 4,
  _READY = 6,
  _SHOWED = 7,
  _CLOSED = 8,
  _IS_PAUSE = 9,
  _KIDS_MODE = 10,
};

/// Where the banner sits on the screen.
NAMED_ENUM(EGravity, TOP = 0, BOTTOM = 1, TOP_LEFT = 2, TOP_RIGHT = 3, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 5);

}  // namespace SDK::Ads

using SDK::Ads::EAdUnitStatus;
using SDK::Ads::EGravity;

using DL_OnDone = Callback<>;
/// Receives a step to run once its own work is done.
using DL_OnDoneOnDone = Callback<DL_OnDone>;
using DL_OnResult = Callback<EWuboResult>;
using DL_OnButtonResponce = Callback<EButtonResponse>;
/// Receives a step that waits for a prompt's answer.
using DL_OnDoneDL_OnButtonResponce = Callback<DL_OnButtonResponce>;
using DL_OnInterstitialClosed = Callback<EAdUnitStatus>;
using DL_OnRateAppResult = Callback<ERateAppResult>;
/// Whether the reward was earned, then the caller's own key and value.
using DL_OnRewardFinished = Callback<bool, std::string, std::string>;
/// Client id, client type, store number, system version, package name, bundle code, language code, store.
using DL_OnGetData =
    Callback<std::string, int, std::string, std::string, std::string, std::string, std::string, EStoreType>;

}  // namespace Wubo
