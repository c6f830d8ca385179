#pragma once

#include <optional>

#include "service/offers/game_offers.h"
#include "service/views/kit/scroll.h"

namespace Wubo::SDK::UI::GameOffer {

namespace Category {

using Net::EResourceFormat;

/// What a row's tiles are drawn with: the rounded material's corner, and whether the detail may show the
/// tile's own picture.
struct TileData {
  bool isRounded = false;
  float cornerRadius = 0;
  bool isReuse = false;
};

class IOnRow {
 public:
  virtual ~IOnRow() = default;

  virtual float pixelPerUnit() const = 0;
  virtual Sprite textureDefault() const = 0;
};

/// A tile that waits for its picture.
class IItemLoader {
 public:
  virtual ~IItemLoader() = default;

  virtual Routine LoadTexture() = 0;
};

/// One game of a row: its screenshot or icon.
class Item final : public Component, public IScrollRowOrItem, public IScrollItemCliker, public IItemLoader {
 public:
  Ref<IScrollRowOrItem> Init(Ref<IOnRow> onRow, RuleGame rule, EResourceFormat eResourceFormat,
                             const TileData& data, bool isMask);

  Node& trans() const override { return GetNode(); }
  float width() const override { return mh_spRenIcon ? mh_spRenIcon->Size().x : 0; }
  float height() const override { return mh_spRenIcon ? mh_spRenIcon->Size().y : 0; }
  void CreateSprite() override;
  void SetLanguage() override {}
  void SetStatusCollider(bool status) override { mh_collider->SetEnabled(status); }
  void Click() override;
  Routine LoadTexture() override;

 private:
  Ref<SpriteRenderer> mh_spRenIcon;
  Ref<BoxCollider2D> mh_collider;
  Sprite mr_texture2D;
  Ref<IOnRow> mi_onRow;
  RuleGame m_rule;
  bool m_is888_500 = false;
  std::string m_urlSelected;
};

/// One category: its caption over a strip of tiles.
class Row final : public Component, public IScrollRowOrItem, public IOnRow {
 public:
  Ref<IScrollRowOrItem> Init(Ref<ScrollMain> scrollMain,
                             const Net::TTessil_Init::TGameOfferCategory& category);

  Node& trans() const override { return GetNode(); }
  float width() const override { return mi_scrollRowItems ? mi_scrollRowItems->widthItem() : 0; }
  float height() const override { return mi_scrollRowItems ? mi_scrollRowItems->heightItem() : 0; }
  void CreateSprite() override;
  void SetLanguage() override;
  void SetStatusCollider(bool /*status*/) override {}

  float pixelPerUnit() const override { return m_pixelPerUnit; }
  Sprite textureDefault() const override { return m_textureDefault; }

  void SetPortrait();
  void SetLandscape();

 private:
  void SetPixelPerUnit(bool isPortrait);
  void LayOut(bool isPortrait);

  Ref<TextRenderer> m_textMeshCategoryName;
  Ref<ScrollMain> mi_scrollRowItems;
  float m_pixelPerUnit = 1;
  Sprite m_textureDefault;
  int m_categoryId = 1;
  int me_resourceFormat = 0;
  std::vector<RuleGame> mm_rules;
};

/// The rows of the category page. It builds them once, and fetches the missing pictures one at a time.
class ScrollCategories final : public Component, public IScrollCategories {
 public:
  void Init(DL_OnClick onClick);
  void SetData(const OfferCategories& categories) override { mm_tGameOfferCategory = categories; }
  void CreateRows() override;
  void OnAddItemForLoad(Ref<Item> item) override {
    if (ml_items) ml_items->push_back(item);
  }

  void SetLanguage();
  void SetPortrait();
  void SetLandscape();
  void UpdateLocal() { mi_scrollMainRows->UpdaterLocal(); }
  Ref<ScrollMain> rows() const { return mi_scrollMainRows; }

 private:
  Routine LoadPass();

  Ref<ScrollMain> mc_scrollMain;
  Ref<ScrollMain> mi_scrollMainRows;
  Ref<Node> mc_scrolling;
  std::optional<OfferCategories> mm_tGameOfferCategory;
  DL_OnDone __SetOrientation;
  /// Made again for each build of the rows, and let go when the pass has served it.
  std::optional<std::vector<Ref<Item>>> ml_items;
};

/// One game in place of the list: its screenshot, then its video; its categories; and the way to it.
class Detail final : public Component, public IDetail {
 public:
  void Init();

  const RuleGame& ruleGameAll() const override { return m_ruleGameAll; }
  void SetAudioMute() override;
  void SetPortrait() override;
  void SetLandscape() override;
  void Show(RuleGame rule, Sprite texture) override;
  void Hide() override;

 private:
  void ShowScreen();
  void LayOutChip(TextRenderer& text, SpriteRenderer& fon, float pixelPerUnit);

  Ref<Node> mh_trans;
  Ref<SpriteRenderer> mh_spRenScreen;
  Ref<SpriteRenderer> mh_spRenVideo;
  Ref<AButton> mh_butInstall;
  Ref<Node> mh_transCategorys;
  Ref<TextRenderer> mh_textCategory_1;
  Ref<TextRenderer> mh_textCategory_2;
  Ref<TextRenderer> mh_textCategory_3;
  Ref<SpriteRenderer> mh_spRenCategory_1Fon;
  Ref<SpriteRenderer> mh_spRenCategory_2Fon;
  Ref<SpriteRenderer> mh_spRenCategory_3Fon;

  RuleGame m_ruleGameAll;
  DL_OnDone __SetOrientationForCategory;
  DL_OnDone __SetScreen;
  Sprite mr_textureScreen;
  Vec2 m_sizeVideo;
  /// Counts the games shown, so that a picture that comes after the panel has moved on is dropped.
  unsigned m_showing = 0;
};

}  // namespace Category

/// The maker's games by category, and one game's detail in place of the list.
class ViewGoCategory final : public AViewGo, public IViewGoCategory {
 public:
  void Init() override;
  void SetLanguage() override { mc_scrollCategories->SetLanguage(); }
  void SetPortrait() override;
  void SetLandscape() override;
  void CloseEarly() override;
  void OnUpdate() override;
  void OnClick(AButton& button) override;

  void Show() override;
  void Hide(DL_OnDone onHide) override;
  void SetPause(bool isPause) override;

  void ShowDetail(RuleGame rule, Sprite texture) override;

 private:
  using AViewGo::Hide;
  /// The detail goes with the page.
  void Hide() override;
  void HideDetail();
  void Closed();
  void LayOut(bool isPortrait);
  void Redirect();

  Ref<AButton> mh_butQuit;
  Ref<SpriteRenderer> mh_spRenButQuitIcon;
  Ref<Category::ScrollCategories> mc_scrollCategories;
  Ref<Category::Detail> mc_detail;
  DL_OnDone __SetPosButQuit;
};

}  // namespace Wubo::SDK::UI::GameOffer
