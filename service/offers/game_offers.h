#pragma once

#include "engine/core/random.h"
#include "service/offers/offers.h"
#include "service/views/kit/view.h"

namespace Wubo::SDK::UI {

namespace GameOffer {

/// The base of the offers' pages: the common hide, the gate before every way out, and the captions of a game.
class AViewGo : public AView, public IAViewGo {
 public:
  /// With its first letter in upper case.
  static std::string GetTextlizeFirstUpper(const std::string& text);
  /// Three categories of the game, or in landscape now and then its description alone on the second line.
  static void SetTextCategory(const RuleGame& rule, TextRenderer& textCategory_1,
                              TextRenderer& textCategory_2, TextRenderer& textCategory_3);
  /// The draws of the offers, which leave the game's own alone.
  static RandomStream& Draws();

  EPageType ePageType() const override { return me_pageType; }
  void SetPause(bool isPause) override { SetEnabled(!isPause); }
  void SetLanguage() override {}

 protected:
  using IAViewGo::Hide;
  /// Hides the pattern and the page.
  virtual void Hide();
  /// Holds the offers while the gate asks its sum, then gives this page its input back.
  void IsParentControl(DL_OnDone onCancel, DL_OnDone onReDirect);
  /// A store's page, by a path of the click domain.
  static void OpenURLMarket(const std::string& urlClick);

  Ref<Node> mh_trans;
  EPageType me_pageType = EPageType::_MENU;
};

/// From the image cache, or else its server. A game without that picture answers null at once.
void LoadPicture(const std::string& fileName, Callback<Sprite> onLoad);

}  // namespace GameOffer

/// The container of the offers: the hub with its bar, the pages, and the background behind a full page.
class GameOffers final : public Component,
                         public IGameOffers,
                         public IGameOffers_Resources,
                         public ICategory,
                         public IViewPart {
 public:
  void Init() override;
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;
  void CloseEarly() override;

  std::string category() const override { return "viewGameAll"; }

  void OnSetViewActive(Ref<GameOffer::IAViewGo> viewActive, bool isBgFull, Color color,
                       DL_OnDone onDone) override;
  void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) override;
  void Hide(DL_OnDone onClosed) override;
  void SetPause(bool isPause) override;

  Sprite iconSetting() const override { return mr_setting; }
  Sprite iconCategory() const override { return mr_category; }
  Sprite iconMyGames() const override { return mr_myGames; }
  Sprite categoryFon() const override { return mr_categoryFon; }
  Sprite closedIcon() const override { return mr_closedIcon; }
  Sprite butInstallMyGames() const override { return mr_butInstallMyGames; }

 private:
  /// The configuration's categories, and the game to feature.
  void OnOfferCategories(const OfferCategories& categories);
  void LayOut();
  std::vector<Ref<IViewPart>> Pages() const;

  Ref<AButton> mh_butBgFull;
  Ref<IViewPart> mc_pageMain;
  Ref<IViewPart> mc_viewGoCategory;
  Ref<IViewPart> mc_viewGoMyGames;
  Ref<IViewPart> mc_viewGoSpecialOffer;
  Sprite mr_setting;
  Sprite mr_category;
  Sprite mr_myGames;
  Sprite mr_categoryFon;
  Sprite mr_closedIcon;
  Sprite mr_butInstallMyGames;

  Ref<GameOffer::IAViewGo> mi_viewActive;
};

}  // namespace Wubo::SDK::UI
