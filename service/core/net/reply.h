#pragma once

#include <string>
#include <variant>

#include "service/core/ads/ad_types.h"

namespace Wubo::SDK::Net {

/// What comes back with a reply: the unit type that "/init" or "/gs" asked about, or whether a batch of
/// events arrived.
using ReplyExtra = std::variant<std::monostate, Ads::EAdUnitType::E, bool>;

/// Receives a server's reply, which is empty if the request failed.
using DL_OnReceive = Callback<std::string, ReplyExtra>;

}  // namespace Wubo::SDK::Net
