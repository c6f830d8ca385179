/*
 * Works through a queue of rules for one kind of advertisement. Parse takes over the list parked
 * for that kind, SetScenario makes the units it needs, and RunLoadNextAdUnit loads the first
 * usable rule. OnShowing then counts that rule or drops it. Once the queue is empty,
 * GetNewScenario asks for another list, from the server or the stored one, and keeps a minimum gap
 * between requests of each sort.
 */
#include "service/core/ads/scenario.h"

#include "engine/scene/world.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/main_object.h"
#include "service/core/net/net_request.h"
#include "service/core/platform/platform.h"

namespace Wubo::SDK::Ads {
namespace {

using Net::NetRequest;

constexpr int kServerGapSeconds = 55;
constexpr int kStoredGapSeconds = 34;

std::int64_t Now() { return ThreadTimer::GetUnixTimeStampSeconds(); }

}  // namespace

Scenario::Scenario(EAdUnitType::E type)
    : me_adUnitType(type),
      m_timeNextLoadScenarioTessil(Now() + kServerGapSeconds),
      m_timeNextLoadScenarioLocal(Now() + kStoredGapSeconds) {
  Tessil::mi_this->AddScenario(type, this);
}

Node& Scenario::Host() { return MainObject::instance->GetNode(); }

void Scenario::Parse(EAdUnitType::E type, bool isDefaultScenario, ParkedRules& rules) {
  // _SELECT is let through for every kind; each scenario then takes only its own list.
  if (type != EAdUnitType::_SELECT && type != me_adUnitType) return;
  const auto own = rules.find(me_adUnitType);
  if (own != rules.end() && !own->second.empty()) {
    SetScenario(own->second);
    // Erased only after SetScenario, which reads the list by reference. Once erased, the same
    // rules cannot be taken a second time.
    rules.erase(own);
    RunLoadNextAdUnit();
  } else if (isDefaultScenario && type == me_adUnitType) {
    RunLoadNextAdUnit();
  }
}

void Scenario::SetScenario(const RuleList& rules) {
  m_hasHadRules = true;
  ml_listRules.assign(rules.begin(), rules.end());
  mc_adUnitLoader.Clear();
  for (const auto& rule : rules) {
    const EAdNetworkType::E network = rule->GetAdNetworkType();
    // Units outlive a list: a network that already has one keeps it, along with its status and any
    // lock-out. _APPLOVIN gets none, so GetRuleNext drops its rules.
    if (network == EAdNetworkType::_APPLOVIN || md_adUnitExample.contains(network)) continue;
    const auto ids = Platforms::Platform::GetAdUnitsData();
    const bool needsId = ids && network != EAdNetworkType::_KIDOZ;
    md_adUnitExample[network] =
        CreateTemplateAdUnit(network, needsId ? GetUnitType(ids->InfoOf(network)) : "");
  }
}

void Scenario::RunLoadNextAdUnit() {
  if (!m_hasHadRules) return;
  // A load that fails at once asks for the next from within. The server's list may be of any length, so the
  // outermost call does them all.
  m_isLoadWanted = true;
  if (std::exchange(m_isLoadRunning, true)) return;
  // The wish is cleared before the step, not after it, so that a request made during the step
  // brings another round.
  while (std::exchange(m_isLoadWanted, false)) {
    Guarded(Id(), [this] {
      if (const auto rule = GetRuleNext()) return mc_adUnitLoader.RunLoader(rule);
      GetNewScenario();
    });
  }
  m_isLoadRunning = false;
}

std::shared_ptr<ARule> Scenario::GetRuleNext() {
  // Unusable rules are dropped on the way, but the one returned stays at the front, where
  // OnShowing expects it.
  for (; !ml_listRules.empty(); ml_listRules.pop_front()) {
    const auto& rule = ml_listRules.front();
    const auto unit = md_adUnitExample.find(rule->GetAdNetworkType());
    if (rule->IsHaveSomethingToShow() && unit != md_adUnitExample.end() && unit->second) {
      mc_adUnitLoader.SetAdUnit(*unit->second);
      return rule;
    }
  }
  return nullptr;
}

void Scenario::OnShowing(bool isFailedToLoad) {
  if (ml_listRules.empty()) return;
  if (isFailedToLoad) return ml_listRules.pop_front();
  ARule& rule = *ml_listRules.front();
  // An unlimited rule is neither counted nor dropped after a show. With a limit of 2 and a count
  // of 0, the first show leaves the rule in place and the second removes it.
  if (rule._countShowingLimit() < 0) return;
  rule.AddOneShow();
  if (!rule.IsHaveSomethingToShow()) ml_listRules.pop_front();
}

void Scenario::GetNewScenario() {
  // One wait at a time: a second request is reported and dropped, so no second timer starts.
  if (m_isWaitingGetNewScenario) {
    return NetRequest::mi_this->CrashError(
        "UUU: Scenario:", "GetNewScenario TWO ", "421",
        fmt::format("try two scenario me_adUnitType = {}", NameOf(me_adUnitType)));
  }
  const std::int64_t now = Now();
  // For a scenario made at second 1000, the stored list is due at 1034 and the server at 1055. A
  // call at 1010 waits 25 seconds for the stored list, one at 1040 loads it at once, and one at
  // 1060 asks the server.
  if (now >= m_timeNextLoadScenarioTessil) {
    LoadNewScenario();
  } else if (now >= m_timeNextLoadScenarioLocal) {
    LoadLocalScenario();
  } else if (m_timeNextLoadScenarioTessil < m_timeNextLoadScenarioLocal) {
    PushWaitingScenario(m_timeNextLoadScenarioTessil - now + 1, {this, &Scenario::LoadNewScenario});
  } else {
    PushWaitingScenario(m_timeNextLoadScenarioLocal - now + 1, {this, &Scenario::LoadLocalScenario});
  }
}

void Scenario::LoadNewScenario() {
  // Moved on before the request goes out, so the gap holds even if no reply comes.
  m_timeNextLoadScenarioTessil = Now() + kServerGapSeconds;
  const EAdUnitType::E type = me_adUnitType;
  if (Tessil::mi_this->_isInitDone()) {
    // Captures the kind and not the scenario, so the reply does not depend on this object still
    // being there.
    const auto onReply = [type](const std::string& reply, const Net::ReplyExtra&) {
      Tessil::mi_this->OnScenarioGet(reply, type, /*isDefaultScenario=*/false);
    };
    NetRequest::mi_this->TessilScenarioGet(onReply, type, /*queueReset=*/true);
  } else {
    const auto onReply = [type](const std::string& reply, const Net::ReplyExtra&) {
      Tessil::mi_this->OnInit(reply, type);
    };
    NetRequest::mi_this->TessilInit(onReply, type, /*typeList=*/"", /*queueReset=*/true, /*hash=*/"");
  }
}

void Scenario::LoadLocalScenario() {
  m_timeNextLoadScenarioLocal = Now() + kStoredGapSeconds;
  Tessil::mi_this->OnScenarioGet("", me_adUnitType, /*isDefaultScenario=*/true);
}

void Scenario::PushWaitingScenario(std::int64_t seconds, DL_OnDone onDone) {
  m_isWaitingGetNewScenario = true;
  StartRoutine(TaskPushWaitingScenario(seconds, std::move(onDone)));
}

Routine Scenario::TaskPushWaitingScenario(std::int64_t seconds, DL_OnDone onDone) {
  co_await RealSeconds(static_cast<float>(seconds));
  // Cleared before the call, which may lead back to GetNewScenario; with the flag still set, that
  // would be reported as a second request.
  m_isWaitingGetNewScenario = false;
  onDone();
}

}  // namespace Wubo::SDK::Ads
