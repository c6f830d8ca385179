#pragma once

#include <memory>
#include <string>
#include <vector>

#include "service/core/ads/ad_types.h"
#include "service/core/net/records.h"

namespace Wubo::SDK::Ads {

using RuleRecord = Net::TTessil_Scenario::TQueueAdUnit::TRules;

/// One house ad's texts, and the names of its pictures on the content servers.
struct RuleCrossData {
  std::string m_wuboAdId;
  std::string m_urlClick;
  std::string m_urlScreen;
  std::string m_urlIcon;
  std::string m_urlVideo;
  std::string m_title;
  std::string m_description;
};

/// One entry of a scenario's queue: which network to load next, for how long, and how often.
class ARule {
 public:
  static constexpr int kUnlimited = -1;

  virtual ~ARule() = default;

  virtual bool _isInstalled() const { return false; }
  virtual int GetRuleId() const { return -1; }
  virtual const RuleCrossData* GetRuleCrossData() const { return nullptr; }

  EAdNetworkType::E GetAdNetworkType() const { return me_adNetworkType; }
  /// In seconds.
  int GetShowTime() const { return m_showTime; }
  int _countShowingLimit() const { return m_countShowingLimit; }
  int _countShowingValue() const { return m_countShowingValue; }

  void AddOneShow();
  bool IsHaveSomethingToShow() const;

 protected:
  ARule(EAdNetworkType::E network, int showTime, int limit, int count)
      : me_adNetworkType(network),
        m_showTime(showTime),
        m_countShowingLimit(limit),
        m_countShowingValue(count) {}

 private:
  EAdNetworkType::E me_adNetworkType;
  int m_showTime;
  int m_countShowingLimit;
  int m_countShowingValue;
};

using RuleList = std::vector<std::shared_ptr<ARule>>;

/// A rule that names a network and leaves the choice of the advertisement to it.
class RuleOther : public ARule {
 public:
  RuleOther(EAdNetworkType::E network, const RuleRecord& record)
      : RuleOther(network, record.U, record.S, record.L, record.V) {}

  int GetRuleId() const override { return m_ruleId; }

 protected:
  RuleOther(EAdNetworkType::E network, int ruleId, int showTime, int limit, int count)
      : ARule(network, showTime, limit, count), m_ruleId(ruleId) {}

 private:
  int m_ruleId;
};

/// A rule that shows one house ad once.
class RuleCross : public RuleOther {
 public:
  using RuleCrossData = Ads::RuleCrossData;

  RuleCross(EAdNetworkType::E network, int ruleId, int showTime, const RuleRecord::TBlock& block);

  const RuleCrossData* GetRuleCrossData() const override { return &m_ruleCrossData; }

 private:
  RuleCrossData m_ruleCrossData;
};

/// One of the maker's games, for the game offers. Every text in it is the server's and unchecked.
class RuleGameAll : public ARule {
 public:
  explicit RuleGameAll(const RuleRecord& record);

  bool _isInstalled() const override { return m_isInstalled; }

  const int m_appId;
  const std::string m_wuboAdId;
  const std::string m_title;
  const std::string m_description;
  const std::string m_urlIcon;
  const std::string m_urlClick;
  const std::string m_package;
  const std::string m_urlVideo;
  const int m_isPayed;
  const bool m_isInstalled;
  const int m_category1;
  const int m_category2;
  const int m_category3;
  const std::string m_urlScreenVertical;
  const std::string m_urlScreenHorizontal;
  const std::string m_urlScreenSquare;
};

}  // namespace Wubo::SDK::Ads
