#pragma once

#include "engine/render/sprite_renderer.h"
#include "service/views/kit/pause_scenario.h"
#include "service/views/kit/updater.h"
#include "service/views/kit/view_part.h"

namespace Wubo::SDK::UI {

/// What the views share: a background, a drifting pattern, and the rule that the one small view pauses
/// while a full view is open.
class IViewsParent {
 public:
  static inline Ref<IViewsParent> mi_this;

  virtual ~IViewsParent() = default;

  /// Always opaque.
  virtual void SetBackgroundShow(Color color) = 0;
  virtual void SetBackgroundShowBlackAlpha(float alpha) = 0;
  virtual void SetBackgroundHide() = 0;

  /// False only for the small view's own scenario, while no full view is open.
  virtual bool IsPauseScenario(const IPauseScenario& scenario) const = 0;
  /// Null for none. Scenarios live as long as the views do.
  virtual void SetViewSmall(IPauseScenario* scenario) = 0;
  virtual void OnViewShowedExceptSmall() = 0;
  /// Full views are not counted: the first to close ends the pause.
  virtual void OnViewHiddenExceptSmall() = 0;

  /// Takes the pattern from whichever page had it.
  virtual void SetBgPatternShow(Node& parent, Vec3 position, Vec2 size, Color color) = 0;
  /// For every frame in which it shows.
  virtual void BgPatternMove() = 0;
  virtual void SetBgPatternHide() = 0;
};

/// Owns every view, and passes start, language, layout and reset on to them. It skips those that the
/// template leaves out.
class ViewsParent final : public Component, public IViewsParent, public IViewPart {
 public:
  void Init() override;
  void CloseEarly() override;
  void SetLanguage() override { TellAll(&IViewPart::SetLanguage); }
  void SetPortrait() override { LayOut(&IViewPart::SetPortrait); }
  void SetLandscape() override { LayOut(&IViewPart::SetLandscape); }

  void SetBackgroundShow(Color color) override { ShowBackground(color.WithAlpha(1)); }
  void SetBackgroundShowBlackAlpha(float alpha) override { ShowBackground({0, 0, 0, alpha}); }
  void SetBackgroundHide() override { mh_spRenBackground->GetNode().SetActive(false); }

  bool IsPauseScenario(const IPauseScenario& scenario) const override;
  void SetViewSmall(IPauseScenario* scenario) override { mi_pauseScenario = scenario; }
  void OnViewShowedExceptSmall() override { SetExceptSmall(true); }
  void OnViewHiddenExceptSmall() override { SetExceptSmall(false); }

  void SetBgPatternShow(Node& parent, Vec3 position, Vec2 size, Color color) override;
  void BgPatternMove() override;
  void SetBgPatternHide() override { mh_spRenBgPattern->GetNode().SetActive(false); }

 private:
  using Notice = void (IViewPart::*)();

  static void Tell(Notice notice, std::initializer_list<Ref<IViewPart>> parts);
  void TellAll(Notice notice);
  void LayOut(Notice orientation);
  void ShowBackground(Color color);
  void SetExceptSmall(bool isOpen);

  Ref<SpriteRenderer> mh_spRenBackground;
  Ref<SpriteRenderer> mh_spRenBgPattern;
  Ref<Updater> mc_updater;
  Ref<IViewPart> mc_videoMotor;
  Ref<IViewPart> mc_viewParentControl;
  Ref<IViewPart> mc_viewWaiting;
  Ref<IViewPart> mc_viewAppQuitTry;
  Ref<IViewPart> mc_viewWentWrong;
  Ref<IViewPart> mc_ViewBanner;
  Ref<IViewPart> mc_viewInterLoadig;
  Ref<IViewPart> mc_viewInterstitial;
  Ref<IViewPart> mc_viewReward;
  Ref<IViewPart> mc_gameOffers;
  Ref<IViewPart> mc_viewRateApp;
  Ref<IViewPart> mc_viewLanguages;
  Ref<IViewPart> mc_viewLegal;
  Ref<IViewPart> mc_settings;

  /// A full view is open.
  bool m_isExceptSmall = false;
  IPauseScenario* mi_pauseScenario = nullptr;
};

}  // namespace Wubo::SDK::UI
