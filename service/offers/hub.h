#pragma once

#include <functional>

#include "service/offers/game_offers.h"

namespace Wubo::SDK::UI::GameOffer {

namespace Main {

/// The strip of page buttons that slides in over the running game: along the bottom in portrait, along the
/// left edge in landscape.
class MainPanel final : public Component, public IMainPanel {
 public:
  void Init();
  void SetLanguage();
  void SetPortrait();
  void SetLandscape();

  bool isShowingPanel() const { return m_isShowingPanel; }
  /// Orange for any value but 0, at which it is grey.
  void SetGrayType(float value);
  void Show();
  /// Slides out, then calls back; at once if it is not in the scene.
  void Hide(DL_OnDone onDone);
  /// At once.
  void SetHide();

  void SetTextureIconSpecialOffer(const std::string& urlScreenSquare) override;

 private:
  static constexpr float kSlidesPerSecond = 5.5f;

  void SetButtons(float pixelPerUnit, float labelY, int fontSize);
  void ArmSpecialOfferSprite(float pixelPerUnit);
  void ApplySpecialOfferIfReady();
  Routine ShowSlide();
  Routine HideSlide(DL_OnDone onDone);
  void Finish(const DL_OnDone& onDone);

  Ref<Node> mh_transPanel;
  Ref<SpriteRenderer> mh_spRenBgShort;
  Ref<BoxCollider2D> mh_colliderPanel;
  Ref<AButton> mh_butSetting;
  Ref<AButton> mh_butCategory;
  Ref<AButton> mh_butMyGames;
  Ref<AButton> mh_butSpecialOffer;

  bool m_isShowingPanel = false;
  std::function<void(float)> __MovePanel;
  RoutineHandle m_slideRoutine;
  DL_OnDone __SetButSpecialOfferSprite;
  Sprite m_texture2DSpecialOffer;
  /// The featured game is known: until then its button would lead nowhere, and stays hidden.
  bool m_isSpecialOffer = false;
};

}  // namespace Main

/// The home of the offers. It routes the buttons to their pages and keeps the game's two callbacks.
class ViewGoMain final : public AViewGo, public IViewGoMain {
 public:
  void Init() override;
  void SetLanguage() override { mc_mainPanel->SetLanguage(); }
  void SetPortrait() override { mc_mainPanel->SetPortrait(); }
  void SetLandscape() override { mc_mainPanel->SetLandscape(); }
  void CloseEarly() override;
  void OnClick(AButton& button) override { SetPage(button.eButton()); }

  /// It blocks only where the bar is.
  void SetActive_On() override;
  void SetActive_Off() override;

  void Show() override;
  void Hide(DL_OnDone onHide) override;
  void SetPause(bool isPause) override { SetEnabled(!isPause); }

  bool isShowingPanel() const override { return mc_mainPanel->isShowingPanel(); }
  void Set(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing) override;
  void SetPage(EButton eButton) override;

 private:
  using AViewGo::Hide;
  void Hide() override;
  void OpenSettings();
  /// After the bar has left the screen.
  void OpenPage(Ref<IAViewGo> page, bool isBgFull, Color color);

  Ref<Main::MainPanel> mc_mainPanel;
  DL_OnDone __OnBeforeShowing;
  DL_OnDone __OnAfterShowing;
};

}  // namespace Wubo::SDK::UI::GameOffer
