#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/world.h"
#include "service/offers/game_offers.h"

namespace Wubo::SDK::UI::GameOffer {

/// The featured game: a panel that grows from the bottom of the screen with its wide screenshot, then its
/// video, its categories and an Install button behind the gate.
class ViewGoSpecialOffer final : public AViewGo, public IViewGoSpecialOffer {
 public:
  /// The game that the configuration names first.
  static int m_appIdOffer() { return *ms_appIdOffer; }
  static void appIdOffer(int appId) { *ms_appIdOffer = appId; }

  void Init() override;
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;
  void CloseEarly() override;
  void OnUpdate() override;
  void OnClick(AButton& button) override;

  void SetOffer() override;

  void Show() override;
  void Hide(DL_OnDone onHide) override;
  void SetPause(bool isPause) override;

 private:
  /// How long the page waits for its screenshot before it grows without it.
  static constexpr float kScreenWaitSeconds = 3;

  static inline WorldLocal<int> ms_appIdOffer{15};

  using AViewGo::Hide;
  void Hide() override;
  Vec2 PanelSize() const;
  void LayOutCommon(bool isPortrait);
  void LayOutCaptions(bool isPortrait);
  void LayOutScreen(bool isPortrait);
  Routine Open(unsigned opening);
  /// To the bar, from a page that has no game to show.
  Routine GoBack(unsigned opening);
  Routine Grow();
  Routine Shrink();
  void PlaceGroup(float s);
  void Install();

  Curve mac_Scale;
  Ref<SpriteRenderer> mh_spRenFon;
  Ref<Node> mh_transBg;
  Ref<SpriteRenderer> mh_spRenBg;
  Ref<SpriteRenderer> mh_spRenScreen;
  Ref<SpriteRenderer> mh_spRenVideo;
  Ref<AButton> mc_butQuit;
  Ref<SpriteRenderer> mh_spRenButQuitIcon;
  Ref<AButton> mc_butInstall;
  Ref<Node> mh_transCategorys;
  Ref<TextRenderer> mh_textCategory_1;
  Ref<TextRenderer> mh_textCategory_2;
  Ref<TextRenderer> mh_textCategory_3;
  Ref<SpriteRenderer> mh_spRenCategory_1Fon;
  Ref<SpriteRenderer> mh_spRenCategory_2Fon;
  Ref<SpriteRenderer> mh_spRenCategory_3Fon;

  RuleGame m_ruleOffer;
  Vec2 m_sizeVideo;
  bool m_isUpdateBlock = false;
  Sprite m_textureScreen;
  RoutineHandle m_routine;
  /// Counts the openings, so that a picture that comes after a hide or a reset is dropped.
  unsigned m_opening = 0;
  bool m_isScreenAnswered = false;
  DL_OnDone __SetBgPattern;
  DL_OnDone __SetCategorys;
  DL_OnDone __SetScreen;
};

}  // namespace Wubo::SDK::UI::GameOffer
