#pragma once

#include "service/core/ads/rules.h"

namespace Wubo::SDK::Ads {

/// What a scenario loads and shows for one network.
class IExampleAdUnit {
 public:
  virtual ~IExampleAdUnit() = default;

  virtual EAdUnitStatus _eAdUnitStatus() const = 0;
  /// Only a house ad needs the rule's id and creative.
  virtual void Load(int ruleId, const RuleCrossData& crossData) = 0;
  /// Does nothing unless it is ready. `time` is in seconds.
  virtual EAdUnitStatus Show(int time) = 0;

  // These mean something to a banner only.
  virtual void SetGravity(EGravity /*gravity*/) {}
  virtual void Hide() {}
  virtual void SetPause(bool /*isPause*/) {}
  virtual void Destroy() {}
};

/// The rule whose turn it is, and its network's unit. Until a unit is bound, it does nothing.
class AdUnitLoader {
 public:
  void SetAdUnit(IExampleAdUnit& unit) { mi_exampleAdUnit = &unit; }
  void RunLoader(std::shared_ptr<ARule> rule);
  /// Forgets the rule, but not the unit.
  void Clear() { m_aRule.reset(); }

  EAdUnitStatus _eAdUnitStatus() const;
  EAdUnitStatus ShowAdUnitReady();
  void SetPause(bool isPause);
  void Hide();
  void OnTimerFinish();

  /// Seconds that the advertisement has left, for the banner to count down.
  int _showTime = 0;

 private:
  std::shared_ptr<ARule> m_aRule;
  IExampleAdUnit* mi_exampleAdUnit = nullptr;
};

}  // namespace Wubo::SDK::Ads
