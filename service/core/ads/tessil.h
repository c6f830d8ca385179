#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "service/core/ads/rules.h"

namespace Wubo::SDK::Ads {

/// Lists of rules that wait for the scenario of their kind.
using ParkedRules = std::map<EAdUnitType::E, RuleList>;

/// A scenario as the curation client sees it.
class IScenario {
 public:
  virtual ~IScenario() = default;

  /// Takes its own kind's list out of `rules`, if `type` is that kind or `_SELECT`.
  virtual void Parse(EAdUnitType::E type, bool isDefaultScenario, ParkedRules& rules) = 0;
};

/// The client of the maker's ad-curation service. It applies the configuration replies, turns their queues
/// into rules, and parks those until the scenarios take them.
class Tessil : public Component {
 public:
  static inline Ref<Tessil> mi_this;
  /// `onDone` is called once, with the step that hands the first rules to the scenarios.
  static void Create(DL_OnDoneOnDone onDone);

  explicit Tessil(DL_OnDoneOnDone onDone) : OnDone(std::move(onDone)) {}

  /// The stored image, video and click domains, after each reply of "/init". Any of them may be empty.
  Event<const std::string&, const std::string&, const std::string&> OnTessil_Domains;
  /// A configuration names the app id of the game to feature.
  Event<int> OnTessil_FeaturedGame;
  /// A configuration's offer categories, in display order; there may be none.
  Event<const std::vector<Net::TTessil_Init::TGameOfferCategory>&> OnTessil_OfferCategories;

  /// Scenarios are offered rules in the order of their kinds, whatever the order of these calls.
  void AddScenario(EAdUnitType::E type, Ref<IScenario> scenario) { _scenarios[type] = scenario; }

  void OnAddNetworkInitStatus(EAdNetworkType::E network, EAdNetworkStatus::E status) {
    md_adNetworkInitStatus[network] = status;
  }
  const std::map<EAdNetworkType::E, EAdNetworkStatus::E>& _adNetworkInitStatus() const {
    return md_adNetworkInitStatus;
  }
  bool IsStarted(EAdNetworkType::E network) const;

  /// Whether the last reply of "/init" that had a text could be read.
  bool _isInitDone() const { return m_isInitDone; }

  /// The reply of "/init".
  void OnInit(const std::string& json, EAdUnitType::E type);
  /// The reply of "/gs"; or an empty text with `isDefaultScenario`, to load the stored rules.
  void OnScenarioGet(const std::string& json, EAdUnitType::E type, bool isDefaultScenario);
  /// The reply of "/ETReward". Fits DL_OnReceive.
  void OnRewardData(const std::string& json, const Net::ReplyExtra& extra);

 private:
  void ParseScenarioNew(EAdUnitType::E type, const std::string& json, bool isDefaultScenario);
  void SetInScenarioNewRules(EAdUnitType::E type, bool isDefaultScenario);
  void SetInScenarioNewRules2(EAdUnitType::E type, bool isDefaultScenario);

  DL_OnDoneOnDone OnDone;
  bool m_isInitDone = false;
  ParkedRules md_scenarioRulesAdType;
  std::map<EAdNetworkType::E, EAdNetworkStatus::E> md_adNetworkInitStatus;
  std::map<EAdUnitType::E, Ref<IScenario>> _scenarios;
};

}  // namespace Wubo::SDK::Ads
