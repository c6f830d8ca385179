#include "service/core/net/records.h"

#include <fmt/core.h>

#include <algorithm>

#include "service/core/ads/tessil.h"
#include "service/core/main_object.h"
#include "service/core/net/db_local.h"
#include "service/core/net/json.h"
#include "service/core/net/net_request.h"

namespace Wubo::SDK::Net {
namespace {

using Ads::dbLocal;
using Ads::Tessil;
using TQueueAdUnit = TTessil_Scenario::TQueueAdUnit;

/// The kinds that have a stored queue, in the order in which those are read.
constexpr EAdUnitType::E kStoredTypes[] = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL,
                                           EAdUnitType::_REWARD};

template <class Record>
std::optional<Record> TryRead(std::string_view json) {
  try {
    return Read<Record>(json);
  } catch (const ReadError&) {
    return std::nullopt;
  }
}

template <class Record>
std::optional<Record> ReadOrReport(const char* className, std::string_view json) {
  try {
    return Read<Record>(json);
  } catch (const ReadError& error) {
    NetRequest::mi_this->CrashError(className, "Parse", "401", error.what());
    return std::nullopt;
  }
}

std::ptrdiff_t CountCharacters(std::string_view utf8) {
  return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0b1100'0000) != 0b1000'0000; });
}

std::vector<TQueueAdUnit> StoredQueues() {
  std::vector<TQueueAdUnit> queues;
  for (const EAdUnitType::E type : kStoredTypes) {
    if (!MainObject::instance->IsUsed(type)) continue;
    if (auto queue = TryRead<TQueueAdUnit>(dbLocal::mi_this->GetScenarioRules(type)))
      queues.push_back(std::move(*queue));
  }
  return queues;
}

}  // namespace

std::string THandsHakes::Parse(std::string_view json) {
  return TryRead<THandsHakes>(json).value_or(THandsHakes{}).Hash;
}

int TEvents::Parse(std::string_view json) {
  return ReadOrReport<TEvents>("TEvents", json).value_or(TEvents{}).Result;
}

void TTessil_Reward::Parse(std::string_view json) {
  if (const auto reward = ReadOrReport<TTessil_Reward>("TTessil_Reward", json)) reward->Apply();
}

void TTessil_Reward::Apply() const {
  if (!I) dbLocal::mi_this->SetRewardData(D, S, N);
}

WorldLocal<int> TRate::_RATE_APP_TIME_SHOW_NEXT{-1};
WorldLocal<int> TRate::_QID{-1};

void TRate::Parse(std::string_view json, const ReplyExtra& /*extra*/) {
  if (const auto rate = ReadOrReport<TRate>("TRate", json)) rate->Apply();
}

void TRate::Apply() const {
  *_RATE_APP_TIME_SHOW_NEXT = N;
  *_QID = Q;
}

bool TTessil_Init::Parse(std::string_view json) {
  const auto init = TryRead<TTessil_Init>(json);
  return init && Guarded(Tessil::mi_this.Id(), [&] { init->Apply(); });
}

void TTessil_Init::Apply() const {
  if (!E.empty()) return;
  C.Apply();
  R.Apply();
  G.Apply();
  A.Apply();
  if (!L.empty() && !L.front().appid.empty()) Tessil::mi_this->OnTessil_FeaturedGame(L.front().appid.front());
  Tessil::mi_this->OnTessil_OfferCategories(L);
}

void TTessil_Init::TGlobalSetting::Apply() const {
  dbLocal::mi_this->SetSessionPeriod(SessionPeriod);
  if (!RD.empty()) dbLocal::mi_this->SetDomenUrlClick(RD);
  if (!P.empty()) dbLocal::mi_this->SetDomenUrlImage(P);
  if (!V.empty()) dbLocal::mi_this->SetDomenUrlVideo(V);
}

void TTessil_Init::TFakeSetting::Apply() const {
  // A rating that this build does not know counts as the strictest.
  const auto rating = static_cast<EContentRating>(CR);
  MainObject::instance->SetFakeParams(NameOf(rating).empty() ? EContentRating::_CHILDREN : rating, K != 0,
                                      U != 0);
}

std::optional<EResourceFormat> TTessil_Init::TGameOfferCategory::_eResourceFormat() const {
  const auto format = static_cast<EResourceFormat>(r);
  if (format < EResourceFormat::_VIDEO || format > EResourceFormat::_Circle_MIN) return std::nullopt;
  return format;
}

std::vector<TQueueAdUnit> TTessil_Scenario::ParseScenario(EAdUnitType::E type, std::string_view json,
                                                          bool isDefaultScenario) {
  try {
    auto queues = Read<TTessil_Scenario>(json).Q;
    std::erase_if(queues,
                  [](const TQueueAdUnit& queue) { return !MainObject::instance->IsUsed(queue.UnitType()); });
    return queues;
  } catch (const ReadError& error) {
    if (!isDefaultScenario) {
      NetRequest::mi_this->CrashError(
          "TTessil_Scenario", fmt::format("ParseScenario : {}", NameOf(type)), "402",
          fmt::format("{} :: _json.count = {}", error.what(), CountCharacters(json)));
    }
    const bool hasStoredQueues = type == EAdUnitType::_SELECT || std::ranges::count(kStoredTypes, type) > 0;
    return hasStoredQueues ? StoredQueues() : std::vector<TQueueAdUnit>();
  }
}

Ads::RuleList TTessil_Scenario::CreateRulesInScenario(const TQueueAdUnit& queue) {
  Ads::RuleList rules;
  if (queue.UnitType() == EAdUnitType::_GAME_TOP) {
    if (!Tessil::mi_this->IsStarted(EAdNetworkType::_GAME_OFFERS)) return rules;
    for (const auto& record : queue.R) rules.push_back(std::make_shared<Ads::RuleGameAll>(record));
    return rules;
  }

  for (const auto& record : queue.R) {
    const EAdNetworkType::E network = EAdNetworkType::GetName(record.A);
    if (network == EAdNetworkType::_ERROR || network == EAdNetworkType::_GAME_OFFERS) continue;
    if (record.L == 0 || !Tessil::mi_this->IsStarted(network)) continue;
    if (network == EAdNetworkType::_CROSS_PROMOTION) {
      for (const auto& block : record.B)
        rules.push_back(std::make_shared<Ads::RuleCross>(network, record.U, record.S, block));
    } else {
      rules.push_back(std::make_shared<Ads::RuleOther>(network, record));
    }
  }
  return rules;
}

}  // namespace Wubo::SDK::Net
