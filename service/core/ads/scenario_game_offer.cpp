/*
 * Feeds the game-offer pages from the rule queue and passes the requests to show, hide and pause
 * on to the views. The queue is only read here, never used up, so GetRule can find a game at any
 * time after its rules have come. Each view may be absent, so each is checked before it is called.
 */
#include "service/core/ads/scenario_game_offer.h"

#include "service/offers/offers.h"

namespace Wubo::SDK::Ads {

using namespace UI::GameOffer;

void ScenarioGameOffer::RunLoadNextAdUnit() {
  // The stored rules of other kinds may be all that a start brings; they leave the pages as they are.
  if (ml_listRules.empty()) return;
  if (IViewGoSpecialOffer::mi_this) IViewGoSpecialOffer::mi_this->SetOffer();
  std::vector<UI::RuleGame> installed;
  for (const auto& rule : ml_listRules) {
    if (rule->_isInstalled()) {
      if (auto game = std::dynamic_pointer_cast<const RuleGameAll>(rule))
        installed.push_back(std::move(game));
    }
  }
  // The list is handed over even when it is empty, so that games no longer installed can leave the
  // page.
  if (IViewGoMyGames::mi_this) IViewGoMyGames::mi_this->SetMyGames(installed);
  if (Category::IScrollCategories::mi_this) Category::IScrollCategories::mi_this->CreateRows();
}

std::shared_ptr<const RuleGameAll> ScenarioGameOffer::GetRule(int appId) const {
  for (const auto& rule : ml_listRules) {
    auto game = std::dynamic_pointer_cast<const RuleGameAll>(rule);
    if (game && game->m_appId == appId) return game;
  }
  return nullptr;
}

void ScenarioGameOffer::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) {
  if (UI::IGameOffers::mi_this) {
    UI::IGameOffers::mi_this->Show(std::move(onBeforeShowing), std::move(onAfterShowing),
                                   std::move(onSettingUpdate));
  }
}

void ScenarioGameOffer::Hide(DL_OnDone onClosed) {
  // Without a view there is nothing to close, so the caller is answered at once instead of waiting
  // for a callback that would not come.
  if (!UI::IGameOffers::mi_this) return onClosed();
  UI::IGameOffers::mi_this->Hide(std::move(onClosed));
}

void ScenarioGameOffer::SetPause(bool isPause) {
  // A change that arrives while the panel is not showing is dropped and not remembered; a repeated
  // state is ignored.
  if (!IViewGoMain::mi_this || !IViewGoMain::mi_this->isShowingPanel() || isPause == m_isPause) return;
  if (UI::IGameOffers::mi_this) UI::IGameOffers::mi_this->SetPause(isPause);
  m_isPause = isPause;
}

}  // namespace Wubo::SDK::Ads
