/*
 * Takes the server's replies apart and passes their rules to the scenarios. Replies with rules go
 * through ParseScenarioNew, which parks one list for each kind, and then through the hand-over, in
 * which every registered scenario may take its own list. The first hand-over is left to the
 * creator's callback to start; later ones run at once.
 */
#include "service/core/ads/tessil.h"

#include "service/core/ads/thread_timer.h"
#include "service/core/main_object.h"
#include "service/core/net/db_local.h"
#include "service/core/net/net_request.h"

namespace Wubo::SDK::Ads {

void Tessil::Create(DL_OnDoneOnDone onDone) { MainObject::CreateService<Tessil>(std::move(onDone)); }

bool Tessil::IsStarted(EAdNetworkType::E network) const {
  const auto found = md_adNetworkInitStatus.find(network);
  // A network that has not reported a status counts as not started.
  return found != md_adNetworkInitStatus.end() && found->second == EAdNetworkStatus::_INITED_OK;
}

void Tessil::OnInit(const std::string& json, EAdUnitType::E type) {
  // An empty reply keeps the earlier result. The steps below run all the same, with the stored
  // values, and are placed after the parse so that they read the values as it leaves them.
  if (!json.empty()) m_isInitDone = Net::TTessil_Init::Parse(json);
  const IdbLocal& stored = *dbLocal::mi_this;
  OnTessil_Domains(stored._domenUrlImage(), stored._domenUrlVideo(), stored._domenUrlClick());
  ThreadTimer::mi_this->SetSessionPeriod(stored._sessionPeriod());
  ParseScenarioNew(type, json, /*isDefaultScenario=*/false);
}

void Tessil::OnScenarioGet(const std::string& json, EAdUnitType::E type, bool isDefaultScenario) {
  ParseScenarioNew(type, json, isDefaultScenario);
}

void Tessil::OnRewardData(const std::string& json, const Net::ReplyExtra& /*extra*/) {
  if (json.empty()) {
    Net::NetRequest::mi_this->CrashError("Tessil", "OnRewardData", "403", "_json.Length = 0");
  } else {
    Net::TTessil_Reward::Parse(json);
  }
}

void Tessil::ParseScenarioNew(EAdUnitType::E type, const std::string& json, bool isDefaultScenario) {
  for (const auto& queue : Net::TTessil_Scenario::ParseScenario(type, json, isDefaultScenario)) {
    RuleList rules = Net::TTessil_Scenario::CreateRulesInScenario(queue);
    // A list that is parked already wins over the new one.
    if (!rules.empty()) md_scenarioRulesAdType.try_emplace(queue.UnitType(), std::move(rules));
  }
  // The hand-over happens even if the reply brought no rules, so the scenarios still hear that the
  // request was answered.
  SetInScenarioNewRules(type, isDefaultScenario);
}

void Tessil::SetInScenarioNewRules(EAdUnitType::E type, bool isDefaultScenario) {
  const DL_OnDone handOver{this, [=, this] { SetInScenarioNewRules2(type, isDefaultScenario); }};
  if (OnDone) {
    // The callback is used up here. If another reply comes before it runs the step, that reply
    // hands over all the parked lists directly, and the delayed step finds only what is left.
    OnDone.CallOnce(handOver);
  } else {
    handOver();
  }
}

void Tessil::SetInScenarioNewRules2(EAdUnitType::E type, bool isDefaultScenario) {
  for (const auto& [kind, scenario] : _scenarios) {
    // The scenarios work on the parked map itself. A list that none of them takes stays there and
    // keeps a newer one of its kind out.
    if (scenario) scenario->Parse(type, isDefaultScenario, md_scenarioRulesAdType);
  }
}

}  // namespace Wubo::SDK::Ads
