#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/world.h"
#include "service/offers/game_offers.h"
#include "service/views/kit/scroll.h"

namespace Wubo::SDK::UI::GameOffer {

namespace MyGames {

/// One installed game: its wide screenshot.
class Item final : public Component, public IScrollRowOrItem, public IScrollItemCliker {
 public:
  /// Fetches the picture, then calls back.
  using DL_LoadTextureWWW = Callback<DL_OnDone>;

  /// Shared by all tiles.
  static float pixelPerUnitForPortrait() { return *m_pixelPerUnit; }
  static void pixelPerUnitForPortrait(float pixelPerUnit) { *m_pixelPerUnit = pixelPerUnit; }
  /// The drawn width of a picture 888 pixels wide.
  static void pixelPerUnitForLandscape(float width) { *m_pixelPerUnit = 500 / (width / 888 * 500); }

  /// The loader is empty if the picture was in the cache.
  std::pair<Ref<IScrollRowOrItem>, DL_LoadTextureWWW> Init(RuleGame rule, float cornerRadius);
  void LoadTextureWWW(DL_OnDone onDone);

  Node& trans() const override { return GetNode(); }
  float width() const override { return mh_spRenIcon->sprite ? mh_spRenIcon->Size().x : 0; }
  float height() const override { return mh_spRenIcon->sprite ? mh_spRenIcon->Size().y : 0; }
  void CreateSprite() override;
  void SetLanguage() override {}
  void SetStatusCollider(bool status) override { mh_collider->SetEnabled(status); }
  void Click() override;

 private:
  static inline WorldLocal<float> m_pixelPerUnit{1};

  static Routine Download(Ref<Item> item, DL_OnDone onDone);

  Ref<SpriteRenderer> mh_spRenIcon;
  Sprite mr_texture2D;
  Ref<BoxCollider2D> mh_collider;
  RuleGame m_ruleItem;
};

/// The strip of installed games. The tile in its middle is the largest.
class Items final : public Component {
 public:
  void Init(DL_OnClick onClick);
  void OnUpdate() { mc_scrollMain->UpdaterLocal(); }
  void SetMyGames(const std::vector<RuleGame>& myGames);
  void SetPortrait();
  void SetLandscape();

  ScrollMain& strip() const { return *mc_scrollMain; }

 private:
  void LayOut(bool isPortrait);
  void Magnify(bool isPortrait);

  Ref<ScrollMain> mc_scrollMain;
  float mr_cornerRadius = 64;
  Curve mac_scale;
  DL_OnDone __SetOrientation;
  float m_itemChangeSizePoint = 0;
  float m_itemChangeSizeHeight = 0;
};

/// One suggested game that is not installed yet.
class LikeGameItem final : public Component {
 public:
  void Init();
  void Init(RuleGame rule);
  void SetLanguage();
  void Click();
  /// The left edge of its screenshot.
  float pointLeft() const;
  void SetPortrait(float posY);
  void SetLandscape(float posY, bool isSquare);

  const RuleGame& rule() const { return m_ruleGamesAll; }

 private:
  /// Numbers of one of the three layouts.
  struct Layout {
    float panelPixels;
    Vec2 outlineScale;
    float outlineX;
    float titleY;
    int titleSize;
    float iconPixels;
    float discPixels;
    Vec2 discOffset;
    float markPixels;
    Vec2 starsAt;
    float starPixels;
    float starSpacing;
    bool isCentred;
  };

  void LayOut(const Layout& layout, float posY);

  Ref<Node> mh_trans;
  Ref<TextRenderer> mh_textTitle;
  Ref<BoxCollider2D> mh_collider;
  Ref<SpriteRenderer> mh_spRenBg;
  Ref<SpriteRenderer> mh_spRenBgOut;
  Ref<SpriteRenderer> mh_spRenIcon;
  Ref<SpriteRenderer> mh_spRenInstallFon;
  Ref<SpriteRenderer> mh_spRenInstallIcon;
  Ref<Node> mh_transStars;
  std::vector<Ref<SpriteRenderer>> mmh_stars;

  RuleGame m_ruleGamesAll;
  Sprite m_textureIconApp;
  DL_OnDone __SetTexture;
  DL_OnDone __TextReSize;
  unsigned m_showing = 0;
};

/// Up to three of the maker's games that are not installed, picked from the categories.
class LikeGames final : public Component, public ILikeGames {
 public:
  void Init();
  void SetData(const OfferCategories& categories) override { mm_tGameOfferCategory = categories; }
  void FindOtherGames(const std::vector<RuleGame>& myGames);
  void SetLanguage();
  void SetPortrait();
  void SetLandscape();

  float pointLeft() const override { return GetNode().LocalPosition().x; }
  float pointLeftItem() const override {
    return mm_extraGamesItems.empty() ? 0 : mm_extraGamesItems.front()->pointLeft();
  }
  Sprite panelLike() const override { return mr_panelLike; }
  Sprite star() const override { return mr_star; }
  bool isAnyShown() const;

 private:
  OfferCategories mm_tGameOfferCategory;
  Ref<TextRenderer> mh_textTitle;
  std::vector<Ref<LikeGameItem>> mm_extraGamesItems;
  Sprite mr_panelLike;
  Sprite mr_star;
};

}  // namespace MyGames

/// The maker's games that are installed here, and a few that are not.
class ViewGoMyGames final : public AViewGo, public IViewGoMyGames {
 public:
  void Init() override;
  void SetLanguage() override { mc_likeGames->SetLanguage(); }
  void SetPortrait() override;
  void SetLandscape() override;
  void CloseEarly() override;
  void OnUpdate() override;
  void OnClick(AButton& button) override;

  void Show() override;
  void Hide(DL_OnDone onHide) override;
  void SetPause(bool isPause) override;

  void SetMyGames(const std::vector<RuleGame>& myGames) override;
  void ClickItem(const std::string& package) override;
  void ClickLikeItem(const std::string& urlClick) override;

 private:
  using AViewGo::Hide;
  void Closed();

  Ref<MyGames::LikeGames> mc_likeGames;
  Ref<MyGames::Items> mc_items;
  Ref<AButton> mh_butQuit;
  Ref<SpriteRenderer> mh_spRenButQuitIcon;
};

}  // namespace Wubo::SDK::UI::GameOffer
