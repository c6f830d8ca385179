/*
 * Runs the offers container and holds what its pages share: captions, the gate before a way out,
 * and picture loading. Show stores the game's callbacks with the hub and then asks it for its
 * first page; the hub answers through OnSetViewActive, which records the active page. Hide,
 * SetPause and CloseEarly act on that recorded page. Init has to come first, since it sets the
 * interface pointers by which the container is reached and subscribes to Tessil's events.
 */
#include "service/offers/game_offers.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/open_address.h"
#include "engine/scene/world.h"
#include "service/core/ads/tessil.h"
#include "service/core/net/net_request.h"
#include "service/offers/special_offer.h"
#include "service/views/ads/view_ad_units.h"
#include "service/views/kit/db_texture.h"
#include "service/views/kit/locales.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"
#include "service/views/parents/gate.h"
#include "service/views/parents/settings.h"

REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::AViewGo, Wubo::SDK::UI::AView, mh_trans, me_pageType);
// The four pages may be null, and the loops below step over them. The background button is used
// without a test, so it has to be set.
REGISTER_COMPONENT(Wubo::SDK::UI::GameOffers, Component, mh_butBgFull, mc_pageMain, mc_viewGoCategory,
                   mc_viewGoMyGames, mc_viewGoSpecialOffer, mr_setting, mr_category, mr_myGames,
                   mr_categoryFon, mr_closedIcon, mr_butInstallMyGames);

namespace Wubo::SDK::UI {

namespace GameOffer {
namespace {

constexpr char kCategoryKey[] = "categoryGamescat_";
constexpr int kDescriptionAbove = 50;

// The spaces give the caption a margin on both sides: "puzzle" becomes " Puzzle ".
std::string Framed(const std::string& text) { return " " + AViewGo::GetTextlizeFirstUpper(text) + " "; }

// Category 7 is looked up under the key "categoryGamescat_7".
std::string CategoryText(int category) {
  return Framed(Locales::mi_this->GetLocale(kCategoryKey + std::to_string(category)));
}

}  // namespace

std::string AViewGo::GetTextlizeFirstUpper(const std::string& text) { return WithFirstLetterUpper(text); }

// The stream is forked at the first draw and returned by reference afterwards, so successive calls
// advance the same sequence.
RandomStream& AViewGo::Draws() {
  static WorldLocal<std::optional<RandomStream>> draws;
  if (!*draws) *draws = Random::Fork();
  return **draws;
}

void AViewGo::SetTextCategory(const RuleGame& rule, TextRenderer& textCategory_1,
                              TextRenderer& textCategory_2, TextRenderer& textCategory_3) {
  // A null rule empties the texts but leaves the nodes as active or inactive as they were.
  if (!rule) {
    textCategory_1.text = textCategory_2.text = textCategory_3.text = "";
    return;
  }
  constexpr int kDraws = 100;
  // The draw is taken before the orientation is tested, so portrait uses up a number too. In
  // landscape a draw of 50 keeps the categories and 51 shows the description.
  if (Draws().Range(0, kDraws) > kDescriptionAbove && !WuboViews::isScreenPortrait()) {
    textCategory_1.GetNode().SetActive(false);
    textCategory_2.text = Framed(rule->m_description);
    textCategory_3.GetNode().SetActive(false);
    return;
  }
  // An earlier call may have hidden the first and third lines for a description, so they are
  // switched on again here.
  textCategory_1.GetNode().SetActive(true);
  textCategory_1.text = CategoryText(rule->m_category1);
  textCategory_2.text = CategoryText(rule->m_category2);
  textCategory_3.GetNode().SetActive(true);
  textCategory_3.text = CategoryText(rule->m_category3);
}

void AViewGo::Hide() {
  IViewsParent::mi_this->SetBgPatternHide();
  SetActive_Off();
}

// Both answers reactivate the page before the caller's callback runs, so a callback that hides the
// page or opens another has the last word.
void AViewGo::IsParentControl(DL_OnDone onCancel, DL_OnDone onReDirect) {
  // The pause callbacks look the container up when they run and capture no page, which lets one
  // static pair serve every call.
  static const DL_OnDone kPauseOn = [] {
    if (IGameOffers::mi_this) IGameOffers::mi_this->SetPause(true);
  };
  static const DL_OnDone kPauseOff = [] {
    if (IGameOffers::mi_this) IGameOffers::mi_this->SetPause(false);
  };
  ViewParentControl::IsShow(kPauseOn, kPauseOff,
                            {this,
                             [this, onCancel] {
                               SetActive_On();
                               onCancel();
                             }},
                            {this, [this, onReDirect] {
                               SetActive_On();
                               onReDirect();
                             }});
}

// With an empty name or no image cache, onLoad runs before this function returns, so a caller must
// have its state ready before the call.
void LoadPicture(const std::string& fileName, Callback<Sprite> onLoad) {
  if (fileName.empty() || !dbTexture::mi_this) return onLoad({});
  dbTexture::mi_this->LoadMax(fileName, std::move(onLoad));
}

// The two parts are joined as they are, so any slash between domain and path must already be in
// one of them.
void AViewGo::OpenURLMarket(const std::string& urlClick) {
  OpenAddress(ViewAdUnits::domenUrlClick() + urlClick);
}

}  // namespace GameOffer

namespace {

using GameOffer::ViewGoSpecialOffer;

}  // namespace

// The first instance wins; a second one returns before it initialises pages or subscribes. The
// pointers are set ahead of the page loop so that a page can reach the container from its own
// Init.
void GameOffers::Init() {
  if (IGameOffers::mi_this) return;
  IGameOffers::mi_this = this;
  IGameOffers_Resources::mi_this = this;
  for (const auto& page : Pages()) page->Init();
  GetNode().SetActive(false);
  if (const auto tessil = Ads::Tessil::mi_this) {
    tessil->OnTessil_FeaturedGame.Subscribe(this, [](int appId) { ViewGoSpecialOffer::appIdOffer(appId); });
    tessil->OnTessil_OfferCategories.Subscribe(this, &GameOffers::OnOfferCategories);
  }
}

std::vector<Ref<IViewPart>> GameOffers::Pages() const {
  std::vector<Ref<IViewPart>> pages;
  for (const auto& page : {mc_viewGoCategory, mc_viewGoMyGames, mc_viewGoSpecialOffer, mc_pageMain}) {
    if (page) pages.push_back(page);
  }
  return pages;
}

// The category list and the liked games receive the same data, and either may be absent without
// holding back the other.
void GameOffers::OnOfferCategories(const OfferCategories& categories) {
  if (const auto catalogue = GameOffer::Category::IScrollCategories::mi_this) catalogue->SetData(categories);
  if (const auto likes = GameOffer::MyGames::ILikeGames::mi_this) likes->SetData(categories);
}

void GameOffers::SetLanguage() {
  for (const auto& page : {mc_pageMain, mc_viewGoCategory, mc_viewGoMyGames, mc_viewGoSpecialOffer}) {
    if (page) page->SetLanguage();
  }
}

// The collider takes the same size as the picture, so the touch area follows the screen when the
// orientation changes.
void GameOffers::LayOut() {
  SpriteRenderer& background = mh_butBgFull->spRen();
  background.sprite = ViewResources::mi_this->rect_180_angle_0_pivol_center();
  background.SetSize(WuboViews::mi_this->screenFullSize());
  mh_butBgFull->boxCollider().size = WuboViews::mi_this->screenFullSize();
}

void GameOffers::SetPortrait() {
  LayOut();
  for (const auto& page : {mc_pageMain, mc_viewGoCategory, mc_viewGoMyGames, mc_viewGoSpecialOffer}) {
    if (page) page->SetPortrait();
  }
}

void GameOffers::SetLandscape() {
  LayOut();
  for (const auto& page : {mc_pageMain, mc_viewGoCategory, mc_viewGoMyGames, mc_viewGoSpecialOffer}) {
    if (page) page->SetLandscape();
  }
}

// The page is recorded before it is shown, so a pause or hide from then on reaches the new one.
// The previous page is not hidden here: the caller sees to that first. onDone runs once the new
// page's Show has returned.
void GameOffers::OnSetViewActive(Ref<GameOffer::IAViewGo> viewActive, bool isBgFull, Color color,
                                 DL_OnDone onDone) {
  mi_viewActive = viewActive;
  mh_butBgFull->GetNode().SetActive(isBgFull);
  mh_butBgFull->spRen().color = color;
  viewActive->Show();
  onDone();
}

void GameOffers::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) {
  Net::NetRequest::mi_this->SendEventShowing(Ads::EAdNetworkType::_GAME_OFFERS, Ads::EAdUnitType::_GAME_TOP,
                                             0, 0, "");
  // The node goes on before the hub is asked for a page, because the bar's slide depends on active
  // nodes.
  GetNode().SetActive(true);
  WuboViews::CameraWuboAds(EButtonResponse::_NO);
  // No scene of this game is an advertisement's own, so there is no camera of buttons to switch off.
  GameOffer::IViewGoMain::mi_this->Set(std::move(onBeforeShowing), std::move(onAfterShowing));
  if (ISettings::mi_this) ISettings::mi_this->Set(std::move(onSettingUpdate));
  // The callbacks are already stored at this point, and _NONE opens the hub without running them.
  GameOffer::IViewGoMain::mi_this->SetPage(EButton::_NONE);
}

void GameOffers::Hide(DL_OnDone onClosed) {
  // With nothing to close, the caller is still answered, at once.
  if (!GetNode().IsActive() || !mi_viewActive) return onClosed();
  // The game may leave while the settings or their gate, opened from the bar, are up: they go with the bar,
  // and give the game back its touch and its sound first.
  if (ISettings::mi_this) ISettings::mi_this->Cancel();
  // The cleanup waits for the page's own hide to end, which for the hub means the end of the bar's
  // slide. onClosed comes last, after the camera, callbacks and background are put back.
  mi_viewActive->Hide({this, [this, onClosed] {
                         WuboViews::CameraWuboAds(EButtonResponse::_YES);
                         if (ISettings::mi_this) ISettings::mi_this->Set({});
                         GameOffer::IViewGoMain::mi_this->Set({}, {});
                         mh_butBgFull->GetNode().SetActive(false);
                         onClosed();
                       }});
}

void GameOffers::SetPause(bool isPause) {
  // A trace, not a fault: the error level is kept for faults of the code or the content.
  Log::Info("ViewGameOffer: SetPause: _isPause = {}", isPause ? "True" : "False");
  if (mi_viewActive) mi_viewActive->SetPause(isPause);
}

// Unlike Hide, this switches the container off within the call and has no callback to report to.
void GameOffers::CloseEarly() {
  if (!GetNode().IsActive()) return;
  if (mi_viewActive) mi_viewActive->CloseEarly();
  GetNode().SetActive(false);
}

}  // namespace Wubo::SDK::UI
