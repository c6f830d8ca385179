#pragma once

#include "service/core/ads/scenario.h"
#include "service/views/kit/pause_scenario.h"

namespace Wubo::SDK::Ads {

/// The maker's games for the game offers: one rule for each, in the server's order. It loads nothing; the
/// offers' pages read it, and it opens and closes them for the facade.
class ScenarioGameOffer final : public Scenario, public UI::IPauseScenario {
 public:
  static inline Ref<ScenarioGameOffer> mc_this;

  static void Create() { CreateOnce<ScenarioGameOffer>(); }

  ScenarioGameOffer() : Scenario(EAdUnitType::_GAME_TOP) {}

  /// Fills the featured game, the installed games and the category rows from a new list.
  void RunLoadNextAdUnit() override;
  /// The first rule of that game; null before any have come.
  std::shared_ptr<const RuleGameAll> GetRule(int appId) const;

  void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate);
  void Hide(DL_OnDone onClosed);
  /// Only while the bar shows.
  void SetPause(bool isPause) override;
  int GetId() const override { return EAdUnitType::GetIndex(eAdUnitType()); }

 private:
  std::string GetUnitType(const AdUnits::AppInfoFull& /*info*/) const override { return {}; }
  std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E /*network*/,
                                                       const std::string& /*adUnitId*/) override {
    return nullptr;
  }

  bool m_isPause = false;
};

}  // namespace Wubo::SDK::Ads
