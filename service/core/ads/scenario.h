#pragma once

#include <deque>

#include "service/core/ads/ad_unit_loader.h"
#include "service/core/ads/ad_units_data.h"
#include "service/core/ads/tessil.h"

namespace Wubo::SDK::Ads {

/// Works through the rules for one kind of advertisement: it keeps the first usable rule's unit loaded,
/// counts its shows, and fetches new rules when none are left. When to show is up to the derived class.
class Scenario : public Component, public IScenario {
 public:
  void Parse(EAdUnitType::E type, bool isDefaultScenario, ParkedRules& rules) override;
  /// Loads the first usable rule, or sees to new rules. Nothing happens before the first ones have come.
  virtual void RunLoadNextAdUnit();
  /// A unit's advertisement is on the screen, which counts against its rule; or it failed, which ends the
  /// rule.
  void OnShowing(bool isFailedToLoad);

  EAdUnitType::E eAdUnitType() const { return me_adUnitType; }

 protected:
  /// It joins the curation client, which must exist.
  explicit Scenario(EAdUnitType::E type);

  /// Puts a scenario on the main object and makes it its class's `mc_this`, unless there is one already.
  template <std::derived_from<Scenario> Derived>
  static void CreateOnce() {
    if (!Derived::mc_this) Derived::mc_this = Host().AddComponent<Derived>();
  }

  /// Picks the network's id for this kind of advertisement.
  virtual std::string GetUnitType(const AdUnits::AppInfoFull& info) const = 0;
  /// May be null: that network's rules are then dropped when their turn comes.
  virtual std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                               const std::string& adUnitId) = 0;

  /// The queue. Its first rule is the one that is loaded.
  std::deque<std::shared_ptr<ARule>> ml_listRules;
  std::map<EAdNetworkType::E, std::unique_ptr<IExampleAdUnit>> md_adUnitExample;
  AdUnitLoader mc_adUnitLoader;

 private:
  static Node& Host();

  void SetScenario(const RuleList& rules);
  /// Drops rules until the first is usable, and binds its unit. Null if none is left.
  std::shared_ptr<ARule> GetRuleNext();
  void GetNewScenario();
  void LoadNewScenario();
  void LoadLocalScenario();
  void PushWaitingScenario(std::int64_t seconds, DL_OnDone onDone);
  Routine TaskPushWaitingScenario(std::int64_t seconds, DL_OnDone onDone);

  const EAdUnitType::E me_adUnitType;
  bool m_hasHadRules = false;
  /// Unix seconds before which neither the server nor the stored rules are asked again.
  std::int64_t m_timeNextLoadScenarioTessil;
  std::int64_t m_timeNextLoadScenarioLocal;
  bool m_isWaitingGetNewScenario = false;
  bool m_isLoadWanted = false;
  bool m_isLoadRunning = false;
};

}  // namespace Wubo::SDK::Ads
