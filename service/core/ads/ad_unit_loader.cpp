/*
 * Passes a scenario's steps on to the one bound unit, which it does not own. RunLoader keeps the
 * rule as well as starting the load, because ShowAdUnitReady later reads the show time from it.
 */
#include "service/core/ads/ad_unit_loader.h"

namespace Wubo::SDK::Ads {

void AdUnitLoader::RunLoader(std::shared_ptr<ARule> rule) {
  m_aRule = rule;
  _showTime = rule->GetShowTime();
  const RuleCrossData* creative = rule->GetRuleCrossData();
  if (mi_exampleAdUnit) mi_exampleAdUnit->Load(rule->GetRuleId(), creative ? *creative : RuleCrossData{});
}

EAdUnitStatus AdUnitLoader::_eAdUnitStatus() const {
  return mi_exampleAdUnit ? mi_exampleAdUnit->_eAdUnitStatus() : EAdUnitStatus::_NULL;
}

EAdUnitStatus AdUnitLoader::ShowAdUnitReady() {
  if (!mi_exampleAdUnit) return EAdUnitStatus::_NULL;
  // After Clear the unit is still bound and may be ready; it is then shown with a time of 0.
  return mi_exampleAdUnit->Show(m_aRule ? m_aRule->GetShowTime() : 0);
}

void AdUnitLoader::SetPause(bool isPause) {
  if (mi_exampleAdUnit) mi_exampleAdUnit->SetPause(isPause);
}

void AdUnitLoader::Hide() {
  if (mi_exampleAdUnit) mi_exampleAdUnit->Hide();
}

void AdUnitLoader::OnTimerFinish() {
  if (mi_exampleAdUnit) mi_exampleAdUnit->Destroy();
}

}  // namespace Wubo::SDK::Ads
