#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/render/sprite.h"
#include "service/core/ads/rules.h"
#include "service/core/net/records.h"
#include "service/facade/types.h"
#include "service/views/kit/button.h"

// What the pages of the game offers know of each other. Each is reached through the `mi_this` of its
// interface, which its Init sets; one that the template leaves out stays empty.
namespace Wubo::SDK::UI {

/// One of the maker's games, as the offers' scenario keeps it.
using RuleGame = std::shared_ptr<const Ads::RuleGameAll>;
using OfferCategories = std::vector<Net::TTessil_Init::TGameOfferCategory>;

namespace GameOffer {

NAMED_ENUM(EPageType, _MENU = 0, _HOME, _CATEGORY, _MY_GAMES, _SPECIAL_OFFER = 5);

/// A page as the container drives it.
class IAViewGo {
 public:
  virtual ~IAViewGo() = default;

  virtual EPageType ePageType() const = 0;
  virtual void Show() = 0;
  virtual void Hide(DL_OnDone onHide) = 0;
  virtual void SetPause(bool isPause) = 0;
  /// At once, without animation and without calling back.
  virtual void CloseEarly() = 0;
};

/// The hub, with the bar over the running game.
class IViewGoMain {
 public:
  static inline Ref<IViewGoMain> mi_this;

  virtual ~IViewGoMain() = default;

  virtual bool isShowingPanel() const = 0;
  /// A null `onAfterShowing` first calls the one that is held: that ends the showing that it belongs to.
  virtual void Set(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing) = 0;
  /// Routes a button's code to its page; `_NONE` opens the bar, `_BACK` returns to it.
  virtual void SetPage(EButton eButton) = 0;
};

namespace Main {

class IMainPanel {
 public:
  static inline Ref<IMainPanel> mi_this;

  virtual ~IMainPanel() = default;

  /// Also shows the featured button, which waits for its game until then.
  virtual void SetTextureIconSpecialOffer(const std::string& urlScreenSquare) = 0;
};

}  // namespace Main

class IViewGoCategory {
 public:
  static inline Ref<IViewGoCategory> mi_this;

  virtual ~IViewGoCategory() = default;

  /// `texture` is the tile's picture if the detail may show it as it is, else null.
  virtual void ShowDetail(RuleGame rule, Sprite texture) = 0;
};

namespace Category {

class Item;

/// The catalogue of the category page.
class IScrollCategories {
 public:
  static inline Ref<IScrollCategories> mi_this;

  virtual ~IScrollCategories() = default;

  virtual void SetData(const OfferCategories& categories) = 0;
  /// Once: later calls find the rows and do nothing.
  virtual void CreateRows() = 0;
  virtual void OnAddItemForLoad(Ref<Item> item) = 0;
};

/// The panel of one game, in place of the list.
class IDetail {
 public:
  static inline Ref<IDetail> mi_this;

  virtual ~IDetail() = default;

  virtual const RuleGame& ruleGameAll() const = 0;
  virtual void SetAudioMute() = 0;
  virtual void SetPortrait() = 0;
  virtual void SetLandscape() = 0;
  virtual void Show(RuleGame rule, Sprite texture) = 0;
  virtual void Hide() = 0;
};

}  // namespace Category

class IViewGoMyGames {
 public:
  static inline Ref<IViewGoMyGames> mi_this;

  virtual ~IViewGoMyGames() = default;

  /// Appends the installed games, and picks the suggestions again.
  virtual void SetMyGames(const std::vector<RuleGame>& myGames) = 0;
  virtual void ClickItem(const std::string& package) = 0;
  virtual void ClickLikeItem(const std::string& urlClick) = 0;
};

namespace MyGames {

/// The block of suggested games beside the installed ones.
class ILikeGames {
 public:
  static inline Ref<ILikeGames> mi_this;

  virtual ~ILikeGames() = default;

  virtual void SetData(const OfferCategories& categories) = 0;
  /// The block's local x.
  virtual float pointLeft() const = 0;
  /// The left edge of the first suggestion, from the block.
  virtual float pointLeftItem() const = 0;
  virtual Sprite panelLike() const = 0;
  virtual Sprite star() const = 0;
};

}  // namespace MyGames

class IViewGoSpecialOffer {
 public:
  static inline Ref<IViewGoSpecialOffer> mi_this;

  virtual ~IViewGoSpecialOffer() = default;

  /// Looks the featured game up among the scenario's rules, until it has been found once.
  virtual void SetOffer() = 0;
};

}  // namespace GameOffer

/// The pictures of the offers that the pages share.
class IGameOffers_Resources {
 public:
  static inline Ref<IGameOffers_Resources> mi_this;

  virtual ~IGameOffers_Resources() = default;

  virtual Sprite iconSetting() const = 0;
  virtual Sprite iconCategory() const = 0;
  virtual Sprite iconMyGames() const = 0;
  virtual Sprite categoryFon() const = 0;
  virtual Sprite closedIcon() const = 0;
  virtual Sprite butInstallMyGames() const = 0;
};

/// The prefix of the offers' keys in the text table.
class ICategory {
 public:
  virtual ~ICategory() = default;

  virtual std::string category() const = 0;
};

/// The one way in which the offers are shown, hidden and paused.
class IGameOffers {
 public:
  static inline Ref<IGameOffers> mi_this;

  virtual ~IGameOffers() = default;

  /// Makes that page the one shown, over the full background or not, then calls `onDone`.
  virtual void OnSetViewActive(Ref<GameOffer::IAViewGo> viewActive, bool isBgFull, Color color,
                               DL_OnDone onDone) = 0;
  /// Opens the bar. The first two callbacks are the game's, for each page that covers it; the third runs
  /// when the settings close.
  virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) = 0;
  virtual void Hide(DL_OnDone onClosed) = 0;
  virtual void SetPause(bool isPause) = 0;
};

}  // namespace Wubo::SDK::UI
