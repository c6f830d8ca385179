#include "service/core/ads/rules.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "service/core/main_object.h"
#include "service/core/net/net_request.h"

namespace Wubo::SDK::Ads {
namespace {

/// 123 for "123_promo".
int AppIdOf(const std::string& adId) {
  if (adId.empty()) {
    // The server's slip, which it is told of: the error level is kept for faults of the code or the content.
    Log::Warning("UUU: RuleGameAll: a game on offer has no ad id");
    Net::NetRequest::mi_this->CrashError("RuleGameAll", "ParseInt", "ParseInt", "The ad id is missing");
  }
  return ParseInt(Split(adId, "_").front()).value_or(0);
}

/// The value of the first query parameter: "a.b" for "details?id=a.b&from=mall".
std::string PackageOf(std::string_view urlClick) {
  if (MainObject::instance->me_storeType == EStoreType::_APPLE) {
    // A trace, not a fault: the error level is kept for faults of the code or the content.
    Log::Info("UUU: RuleGameAll: this store's addresses name no package");
    return {};
  }
  const size_t questionMark = urlClick.find('?');
  if (questionMark == urlClick.npos) return {};
  const auto pieces = Split(Split(urlClick.substr(questionMark + 1), "&").front(), "=");
  return pieces.size() > 1 ? std::string(pieces[1]) : "";
}

}  // namespace

void ARule::AddOneShow() {
  // The count starts at whatever the server says.
  if (m_countShowingValue < std::numeric_limits<int>::max()) ++m_countShowingValue;
}

bool ARule::IsHaveSomethingToShow() const {
  return m_countShowingLimit == kUnlimited ||
         (m_countShowingLimit >= 1 && m_countShowingValue < m_countShowingLimit);
}

RuleCross::RuleCross(EAdNetworkType::E network, int ruleId, int showTime, const RuleRecord::TBlock& block)
    : RuleOther(network, ruleId, showTime, /*limit=*/1, /*count=*/0),
      m_ruleCrossData{.m_wuboAdId = block.Y,
                      .m_urlClick = block.C,
                      .m_urlScreen = block.S,
                      .m_urlIcon = block.I,
                      .m_urlVideo = block.V,
                      .m_title = block.T,
                      .m_description = block.D} {}

RuleGameAll::RuleGameAll(const RuleRecord& record)
    : ARule(EAdNetworkType::_GAME_OFFERS, /*showTime=*/0, kUnlimited, /*count=*/0),
      m_appId(AppIdOf(record.Y)),
      m_wuboAdId(record.Y),
      m_title(record.T),
      m_description(record.D),
      m_urlIcon(record.I),
      m_urlClick(record.C),
      m_package(PackageOf(record.C)),
      m_urlVideo(record.iV),
      m_isPayed(record.iP),
      m_isInstalled(record.iI),
      m_category1(record.iC1),
      m_category2(record.iC2),
      m_category3(record.iC3),
      m_urlScreenVertical(record.iS.V),
      m_urlScreenHorizontal(record.iS.H),
      m_urlScreenSquare(record.iS.S) {}

}  // namespace Wubo::SDK::Ads
