/*
 * Passes start, language, layout and reset on to the views, and runs what they share. Each notice
 * is a pointer to an IViewPart method, which Tell calls on a list of parts in the order given. One
 * flag records whether a full view is open; it drives both the small view's pause and the answer
 * of IsPauseScenario. WuboViews calls Init first, then SetLanguage, and a layout whenever the
 * window changes.
 */
#include "service/views/kit/views_parent.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "service/views/kit/colliders.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewsParent, Component, mh_spRenBackground, mh_spRenBgPattern, mc_updater,
                   mc_videoMotor, mc_viewParentControl, mc_viewWaiting, mc_viewAppQuitTry, mc_viewWentWrong,
                   mc_ViewBanner, mc_viewInterLoadig, mc_viewInterstitial, mc_viewReward, mc_gameOffers,
                   mc_viewRateApp, mc_viewLanguages, mc_viewLegal, mc_settings);

namespace Wubo::SDK::UI {
namespace {

constexpr float kPatternPixelsPerUnit = 212;
// One whole tile passes in 1 / 0.05 = 20 seconds.
constexpr float kPatternTilesPerSecond = 0.05f;

}  // namespace

void ViewsParent::Init() {
  if (mi_this) return;
  // Set before the parts start, so that their Init can already reach this object.
  mi_this = this;
  SetBackgroundHide();
  mc_updater->Init();
  Tell(&IViewPart::Init, {mc_videoMotor, mc_viewParentControl, mc_viewWaiting, mc_ViewBanner, mc_gameOffers,
                          mc_viewInterLoadig, mc_viewInterstitial, mc_viewReward, mc_viewRateApp,
                          mc_viewAppQuitTry, mc_viewWentWrong, mc_viewLanguages, mc_viewLegal, mc_settings});
  // Reads ViewResources::mi_this, so ViewResources must have had its Init by now; WuboViews::Init
  // keeps that order.
  mh_spRenBgPattern->sprite =
      ViewResources::CreateSprite(ViewResources::mi_this->bgPattern(), kPatternPixelsPerUnit);
  SetBgPatternHide();
}

void ViewsParent::CloseEarly() {
  SetBackgroundHide();
  mc_updater->CloseEarly();
  Tell(&IViewPart::CloseEarly, {mc_videoMotor, mc_gameOffers, mc_viewParentControl, mc_viewAppQuitTry,
                                mc_viewInterLoadig, mc_viewInterstitial, mc_viewReward, mc_viewLanguages,
                                mc_viewLegal, mc_viewRateApp, mc_settings, mc_viewWaiting, mc_viewWentWrong});
  // A view that is closed early never reports that it has gone.
  if (m_isExceptSmall) OnViewHiddenExceptSmall();
}

void ViewsParent::Tell(Notice notice, std::initializer_list<Ref<IViewPart>> parts) {
  for (const auto& part : parts) {
    if (part) (*part.*notice)();
  }
}

void ViewsParent::TellAll(Notice notice) {
  Tell(notice, {mc_ViewBanner, mc_gameOffers, mc_viewInterLoadig, mc_viewInterstitial, mc_viewReward,
                mc_viewRateApp, mc_viewAppQuitTry, mc_viewWentWrong, mc_viewLanguages, mc_viewLegal,
                mc_viewParentControl, mc_settings, mc_viewWaiting, mc_videoMotor});
}

void ViewsParent::LayOut(Notice orientation) {
  // The panel and the screen size are both renewed earlier in the same WuboViews::LayOut, so the
  // background takes them again at each layout.
  mh_spRenBackground->sprite = ViewResources::mi_this->rect_180_angle_0_pivol_center();
  mh_spRenBackground->SetSize(WuboViews::mi_this->screenFullSize());
  Colliders::mi_this->SetFullScreenSize();
  TellAll(orientation);
}

void ViewsParent::ShowBackground(Color color) {
  mh_spRenBackground->color = color;
  mh_spRenBackground->GetNode().SetActive(true);
}

// While scenario A is the small view's and no full view is open, A gets false and a scenario with
// another id gets true. Once a full view opens, or while no small view is set, even A gets true.
bool ViewsParent::IsPauseScenario(const IPauseScenario& scenario) const {
  return !mi_pauseScenario || mi_pauseScenario->GetId() != scenario.GetId() || m_isExceptSmall;
}

void ViewsParent::SetExceptSmall(bool isOpen) {
  // Stored first, so that IsPauseScenario already gives the new answer while SetPause runs.
  m_isExceptSmall = isOpen;
  if (mi_pauseScenario) mi_pauseScenario->SetPause(isOpen);
}

void ViewsParent::SetBgPatternShow(Node& parent, Vec3 position, Vec2 size, Color color) {
  Node& pattern = mh_spRenBgPattern->GetNode();
  pattern.SetParent(&parent);
  // Scale and position are relative to the parent, so they are set anew after the move to another
  // one.
  pattern.SetLocalScale(1);
  pattern.SetLocalPosition(position);
  mh_spRenBgPattern->color = color;
  mh_spRenBgPattern->SetSize(size);
  pattern.SetActive(true);
}

void ViewsParent::BgPatternMove() {
  // Worked out from the clock, not added up frame by frame, so a late frame does not slow the
  // drift: at 30 seconds the scroll is 1.5 tiles.
  mh_spRenBgPattern->scroll = {0, static_cast<float>(Time::Now()) * kPatternTilesPerSecond};
}

}  // namespace Wubo::SDK::UI
