/*
 * Shows the installed games as a strip of wide pictures and, beside it, a few suggested games in
 * fixed slots. The page passes each list of installed games first to the strip, which adds tiles
 * and waits for their pictures, then to the suggestion block, which picks games that are not in
 * that list. Clicks on tiles and slots go back to the page through its interface pointer, so the
 * page's Init has to run before any of them. Tiles share one pixels-per-unit value, which the
 * strip sets at each layout. In landscape the strip measures the space left by the suggestion
 * block, so the block is laid out first.
 */
#include "service/offers/my_games.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "service/core/ads/scenario_game_offer.h"
#include "service/core/net/dev_info.h"
#include "service/core/net/net_request.h"
#include "service/views/kit/app_opener.h"
#include "service/views/kit/db_texture.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"

// The tile class Item has no entry among these: SetMyGames creates it in code and its Init adds
// its own renderer and collider.
REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::MyGames::Items, Component, mc_scrollMain, mr_cornerRadius,
                   mac_scale);
REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::MyGames::LikeGameItem, Component, mh_trans, mh_textTitle,
                   mh_collider, mh_spRenBg, mh_spRenBgOut, mh_spRenIcon, mh_spRenInstallFon,
                   mh_spRenInstallIcon, mh_transStars, mmh_stars);
REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::MyGames::LikeGames, Component, mh_textTitle, mm_extraGamesItems,
                   mr_panelLike, mr_star);
REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::ViewGoMyGames, Wubo::SDK::UI::GameOffer::AViewGo, mc_likeGames,
                   mc_items, mh_butQuit, mh_spRenButQuitIcon, mh_spRenEmpty);

namespace Wubo::SDK::UI::GameOffer {
namespace {

constexpr Color kPatternColor{1, 0.5765f, 0, 0.0784f};
constexpr Color kQuitOutline{0.1373f, 0.7961f, 1, 1};
// The largest growth of a tile: at the middle of the strip its scale reaches 1.12 in portrait.
constexpr float kMagnification = 0.12f;
constexpr std::size_t kMostCandidates = 12;
constexpr std::size_t kSuggestions = 3;

const dbTexture::dbTextureResource* Defaults() {
  const auto table = dbTexture::mmr_dbTextureResource();
  return table.empty() ? nullptr : &table.front();
}

Sprite DefaultWide() { return Defaults() ? Defaults()->mr_888_500 : Sprite{}; }
Sprite DefaultSquare() { return Defaults() ? Defaults()->mr_240_256 : Sprite{}; }

}  // namespace

namespace MyGames {

// A tile of the strip.

std::pair<Ref<IScrollRowOrItem>, Item::DL_LoadTextureWWW> Item::Init(RuleGame rule, float cornerRadius) {
  // The rule is dereferenced without a test, so it must not be null.
  mh_spRenIcon = GetNode().AddComponent<SpriteRenderer>();
  mh_spRenIcon->material.cornerRadius = cornerRadius;
  m_ruleItem = std::move(rule);
  const std::string& url = m_ruleItem->m_urlScreenHorizontal;
  if (!url.empty()) mr_texture2D = dbTexture::mi_this->LoadLocal(url);
  mh_collider = GetNode().AddComponent<BoxCollider2D>();
  mh_collider->isTrigger = true;
  // The collider starts disabled and takes clicks once SetStatusCollider turns it on.
  mh_collider->SetEnabled(false);
  if (url.empty()) mr_texture2D = DefaultWide();
  // An empty loader tells SetMyGames that there is no download to wait for: the picture came from
  // the cache, or the game has no address and got the wide default.
  if (mr_texture2D) return {this, {}};
  return {this, {this, &Item::LoadTextureWWW}};
}

void Item::LoadTextureWWW(DL_OnDone onDone) {
  // The page is closed while its pictures come, and a routine of its own would wait for it.
  StartFreeRoutine(Download(this, std::move(onDone)));
}

// Static, with the tile passed as a reference, so that the routine can outlast the tile and test
// for it after the wait.
Routine Item::Download(Ref<Item> item, DL_OnDone onDone) {
  Sprite texture;
  co_await dbTexture::mi_this->LoadWWW(item->m_ruleItem->m_urlScreenHorizontal, texture);
  // A failed download falls back to the wide default, so the strip still gets a tile of a known
  // shape.
  if (item) item->mr_texture2D = texture ? texture : DefaultWide();
  // Called even if the download failed or the tile is gone. Otherwise the count in SetMyGames
  // would not reach its total and the strip would stay without its layout.
  onDone();
}

void Item::CreateSprite() {
  const float pixelPerUnit = *m_pixelPerUnit;
  // A scale below 1 would draw the picture at one unit or more per pixel. The tile is emptied
  // instead, and its width and height then read as 0.
  if (pixelPerUnit < 1) {
    Net::NetRequest::mi_this->CrashError("Wubo.SDK.UI.GameOffer.MyGames.Item",
                                         "IScrollRowOrItem.CreateSprite", "m_pixelPerUnit", "< 0");
    mh_spRenIcon->sprite = {};
    mh_collider->size = {0, 0};
    return;
  }
  // A tile whose picture is still on its way shows the wide present meanwhile.
  const Sprite texture = mr_texture2D ? mr_texture2D : DefaultWide();
  mh_spRenIcon->sprite = ViewResources::CreateSprite(texture, ViewResources::kCenter, pixelPerUnit);
  // The collider follows the drawn size, which changes with the shared scale, so it has to be set
  // again after each new sprite.
  mh_collider->size = mh_spRenIcon->Size();
}

void Item::Click() { IViewGoMyGames::mi_this->ClickItem(m_ruleItem->m_package); }

// The strip.

void Items::Init(DL_OnClick onClick) { mc_scrollMain->Init(std::move(onClick), false); }

// Adds tiles to those already in the strip; nothing is removed and repeated games are not filtered
// out.
void Items::SetMyGames(const std::vector<RuleGame>& myGames) {
  std::vector<Item::DL_LoadTextureWWW> loaders;
  for (const auto& rule : myGames) {
    const Ref<Node> node = Node::Create(std::to_string(rule->m_appId));
    auto [entry, loader] = node->AddComponent<Item>()->Init(rule, mr_cornerRadius);
    mc_scrollMain->AddItem(entry);
    if (loader) loaders.push_back(std::move(loader));
  }
  // Every picture is at hand, so the layout can run now. Before the first orientation call there
  // is no stored layout, and the tiles wait for one.
  if (loaders.empty()) {
    if (__SetOrientation) __SetOrientation();
    return;
  }
  // Shared, because the callbacks run after this function has returned. With three games of which
  // one is cached, the total is 2 and the second callback lays out the strip.
  const auto count = std::make_shared<std::size_t>(0);
  // Each call lays the strip out when its own pictures are in: an earlier call's pictures that come after a
  // later call's layout are drawn then.
  const DL_OnDone onLoaded = {this, [this, count, total = loaders.size()] {
                                if (++*count == total && __SetOrientation) __SetOrientation();
                              }};
  // Started after all loaders are gathered, so the total is final even if a loader calls back at
  // once.
  for (const auto& loader : loaders) loader(onLoaded);
}

void Items::SetPortrait() { LayOut(true); }
void Items::SetLandscape() { LayOut(false); }

void Items::LayOut(bool isPortrait) {
  // The stored callback asks for the screen's orientation when it runs, not when it was stored, so
  // pictures that arrive after a turn get the layout of the new orientation.
  if (!__SetOrientation) {
    // The first layout comes before any game is known, and only says how to lay out later.
    __SetOrientation = {this, [this] { LayOut(WuboViews::isScreenPortrait()); }};
    return;
  }
  const IWuboViews& views = *IWuboViews::mi_this;
  ScrollMain& strip = *mc_scrollMain;
  // Margins are derived from the default picture's pixel width; 888 stands in when there is no
  // such picture.
  const float widthDefault = static_cast<float>(DefaultWide() ? DefaultWide().PixelSize().x : 888);
  if (isPortrait) {
    const float width = views.screenFullSize().x;
    float divisor = 8;
    // A square screen uses a fixed scale: 888 / 960 / 4 gives a margin of about 0.23 and a padding
    // of about 0.14.
    if (views.isSquare()) {
      Item::pixelPerUnitForPortrait(960);
      divisor = 4;
    } else {
      if (width == 0) {
        Net::NetRequest::mi_this->CrashError("Wubo.SDK.UI.GameOffer.MyGames.Items", "SetPortrait",
                                             "WuboViews._this._screenFullSize.x", "= 0");
      }
      // The setter takes a drawn width, not a scale, and turns it into 888 / width. On a screen 2
      // units wide the tile is 1.56 wide, the scale about 569, the margin 1.56 / 8 = 0.195 and the
      // padding 0.117.
      Item::pixelPerUnitForLandscape(0.78f * width);
    }
    strip.set_isVertical(false);
    const float margin = widthDefault / Item::pixelPerUnitForPortrait() / divisor;
    strip.set_marginAtStart(margin);
    strip.set_marginAtEnd(margin);
    strip.set_paddingBetweenItems(0.6f * margin);
    strip.ApplyPosition();
    strip.SetParams({0, 0.55f}, {width, strip.heightItem()});
  } else {
    const float xLeft = views.xLeft();
    if (xLeft == 0) {
      Net::NetRequest::mi_this->CrashError("Wubo.SDK.UI.GameOffer.MyGames.Items", "SetLandscape",
                                           "WuboViews._this._xLeft", "= 0");
    }
    const ILikeGames& likes = *ILikeGames::mi_this;
    // The left edge of the suggestions, the sum of the block's x and the first slot's edge within
    // it. Both must already hold their landscape values.
    const float left = likes.pointLeft() + likes.pointLeftItem();
    // The tile takes 76 percent of the free width. With xLeft at -1.78 and the suggestions
    // starting at 0.6, 2.38 units are free, the tile is about 1.81 wide and the strip is centred
    // at -0.59.
    Item::pixelPerUnitForLandscape(0.76f * (left - xLeft));
    strip.set_isVertical(true);
    const float margin = widthDefault / Item::pixelPerUnitForPortrait() / (views.isSquare() ? 2.0f : 4.0f);
    strip.set_marginAtStart(margin);
    strip.set_marginAtEnd(margin);
    strip.set_paddingBetweenItems(0.34f * margin);
    strip.ApplyPosition();
    strip.SetParams({xLeft + (left - xLeft) * 0.5f, 0}, {strip.widthItem(), 2});
  }
  // Without a first tile there is no size to measure, so a callback left from an earlier layout is
  // cleared too.
  if (strip.items().empty()) return strip.set_eventMoving({});
  const auto& first = *strip.items().front();
  // Tiles are largest at the strip node's own position, and the growth fades to nothing one tile
  // length away, measured along the scrolling axis.
  m_itemChangeSizePoint = isPortrait ? strip.GetNode().Position().x : strip.GetNode().Position().y;
  m_itemChangeSizeHeight = isPortrait ? first.width() : first.height();
  strip.set_eventMoving({this, [this, isPortrait] { Magnify(isPortrait); }});
}

// Runs while the strip moves and sets each tile's scale from its distance to the middle.
void Items::Magnify(bool isPortrait) {
  const float range = m_itemChangeSizeHeight;
  bool wasInRange = false;
  for (const auto& item : mc_scrollMain->items()) {
    const Vec3 centre = item->trans().Position();
    const float distance = std::abs((isPortrait ? centre.x : centre.y) - m_itemChangeSizePoint);
    // A range of 0, from a tile without a sprite, makes every tile skip here, which also keeps the
    // division below from dividing by zero.
    if (distance >= range) {
      // The tiles follow one another along the strip, so after the first one past the range the
      // rest are farther still.
      if (wasInRange) break;
      continue;
    }
    wasInRange = true;
    const float share = 1 - distance / range;
    // Growth is linear in portrait and shaped by the curve in landscape. A portrait tile half a
    // range away has a share of 0.5 and a scale of 1.06.
    const float grow = isPortrait ? share : mac_scale.Evaluate(share);
    item->trans().SetLocalScale(1 + kMagnification * grow);
  }
}

// A suggestion.

void LikeGameItem::Init() {
  // A slot stays hidden until it is given a game.
  GetNode().SetActive(false);
  m_textureIconApp = DefaultSquare();
}

void LikeGameItem::Init(RuleGame rule) {
  // Numbers each assignment, an empty one included, so a late picture can be told from a current
  // one. If game A loads as 1 and the slot moves on to game B as 2, A's picture finds 1 against 2
  // and is dropped.
  const unsigned showing = ++m_showing;
  if (!rule) {
    m_ruleGamesAll = {};
    GetNode().SetActive(false);
    return;
  }
  GetNode().SetActive(true);
  m_ruleGamesAll = std::move(rule);
  // A slot that gets another game shows the present, and not the game before, until the new picture comes.
  m_textureIconApp = DefaultSquare();
  // Empty before the first layout. The picture is then kept in m_textureIconApp and drawn when
  // LayOut runs.
  if (__SetTexture) __SetTexture();
  SetLanguage();
  LoadPicture(m_ruleGamesAll->m_urlScreenSquare, {this, [this, showing](const Sprite& texture) {
                                                    if (showing != m_showing || !texture) return;
                                                    m_textureIconApp = texture;
                                                    if (__SetTexture) __SetTexture();
                                                  }});
}

void LikeGameItem::SetLanguage() {
  if (!m_ruleGamesAll) return;
  mh_textTitle->text = m_ruleGamesAll->m_title;
  // The new title may be longer or shorter than the last one, so the font size is fitted again
  // after the text is set.
  if (__TextReSize) __TextReSize();
}

void LikeGameItem::Click() {
  if (m_ruleGamesAll) IViewGoMyGames::mi_this->ClickLikeItem(m_ruleGamesAll->m_urlClick);
}

float LikeGameItem::pointLeft() const {
  // The picture's pivot is the middle of its right edge, so its left edge lies one full width to
  // the left of its position.
  return mh_spRenIcon->GetNode().LocalPosition().x - mh_spRenIcon->Size().x;
}

// The values follow the field order of Layout. Those named for pixels are pixels per unit, so a
// larger number draws a smaller picture.
void LikeGameItem::SetPortrait(float posY) {
  LayOut({720,
          {1.014f, 1.03f},
          0.004f,
          0.065f,
          40,
          920,
          920,
          {-0.034f, -0.03f},
          840,
          {-0.3f, -0.04f},
          760,
          0.06f,
          true},
         posY);
}

void LikeGameItem::SetLandscape(float posY, bool isSquare) {
  if (isSquare) {
    LayOut({590,
            {1.018f, 1.04f},
            0.006f,
            0.08f,
            80,
            754,
            660,
            {-0.022f, -0.044f},
            610,
            {-0.35f, -0.056f},
            623,
            0.08f,
            false},
           posY);
  } else {
    // The panel's 360 against 720 in portrait draws it twice as large.
    LayOut({360,
            {1.018f, 1.04f},
            0.008f,
            0.1f,
            80,
            460,
            460,
            {-0.037f, -0.08f},
            420,
            {-0.6f, -0.08f},
            380,
            0.12f,
            false},
           posY);
  }
}

// Everything hangs to the left of the slot's right edge: first the panel, then the picture at the
// panel's left side. The panel is sized first, because the title, the picture and the collider are
// measured from it.
void LikeGameItem::LayOut(const Layout& layout, float posY) {
  const ILikeGames& likes = *ILikeGames::mi_this;
  const Vec2 pivot{1, 0.5f};
  mh_spRenBg->sprite = ViewResources::CreateSprite(likes.panelLike(), pivot, layout.panelPixels);
  mh_spRenBgOut->sprite = mh_spRenBg->sprite;
  mh_spRenBgOut->GetNode().SetLocalScale(layout.outlineScale);
  mh_spRenBgOut->GetNode().SetLocalPosition(Vec2{layout.outlineX, 0});
  const Vec2 panel = mh_spRenBg->Size();

  AView::SetTextMeshInfo(*mh_textTitle, TextAnchor::MiddleCenter, layout.titleSize, -panel.x / 2,
                         layout.titleY);
  // Kept for later titles; the layout is captured by copy because the caller's is a temporary.
  // Each run starts from the full font size, so a short title after a long one grows back. On a
  // panel 1 unit wide, a title of size 40 that measures 1.35 is cut to 0.9 / 1.35 * 40, which
  // truncates to 26.
  __TextReSize = {this, [this, layout, panel] {
                    SetFontSize(*mh_textTitle, layout.titleSize);
                    const float width = IWuboViews::mi_this->GetWidthTextMesh(*mh_textTitle);
                    if (width > 0.9f * panel.x) {
                      SetFontSize(*mh_textTitle, static_cast<int>(0.9f * panel.x / width * layout.titleSize));
                    }
                  }};
  __TextReSize();

  mh_spRenIcon->GetNode().SetLocalPosition(Vec2{-panel.x, 0});
  // Kept for pictures that arrive later. The collider spans panel and picture together: a panel
  // 0.6 wide and a picture 0.4 wide give a width of 1.0 and an offset of -0.5.
  __SetTexture = {this, [this, layout, panel, pivot] {
                    mh_spRenIcon->sprite =
                        ViewResources::CreateSprite(m_textureIconApp, pivot, layout.iconPixels);
                    const Vec2 size{panel.x + mh_spRenIcon->Size().x, panel.y};
                    mh_collider->size = size;
                    mh_collider->offset = {-size.x / 2, 0};
                  }};
  __SetTexture();

  const Sprite disc = IViewResources::mi_this->circle_68();
  mh_spRenInstallFon->sprite = ViewResources::CreateSprite(disc, ViewResources::kCenter, layout.discPixels);
  const float discWidth = mh_spRenInstallFon->Size().x;
  // The sprite's pivot is its centre, so half its width is taken off to put its right edge at
  // discOffset.x.
  mh_spRenInstallFon->GetNode().SetLocalPosition(
      Vec2{-discWidth / 2 + layout.discOffset.x, layout.discOffset.y});
  mh_spRenInstallIcon->sprite = ViewResources::CreateSprite(
      IGameOffers_Resources::mi_this->butInstallMyGames(), ViewResources::kCenter, layout.markPixels);

  mh_transStars->SetLocalPosition(layout.starsAt);
  for (int j = 0; const auto& star : mmh_stars) {
    star->sprite = ViewResources::CreateSprite(likes.star(), ViewResources::kCenter, layout.starPixels);
    // The star at index 2 sits at the centre of the row. With a spacing of 0.06 the first one
    // lands at -0.12.
    star->GetNode().SetLocalX(static_cast<float>(j++ - 2) * layout.starSpacing);
  }
  // A centred slot moves right by half its collider, since its content extends left from its
  // origin. The collider's width has to be set by __SetTexture before this.
  mh_trans->SetLocalPosition(Vec2{layout.isCentred ? mh_collider->size.x / 2 : 0, posY});
}

// The block.

void LikeGames::Init() {
  // The first block to be initialised keeps the pointer; a later one does not replace it.
  if (!ILikeGames::mi_this) ILikeGames::mi_this = this;
  for (const auto& item : mm_extraGamesItems) item->Init();
}

// Gathers games that are not installed from the categories in their order, draws a few at random
// and hands them to the slots.
void LikeGames::FindOtherGames(const std::vector<RuleGame>& myGames) {
  std::vector<int> ids;
  const auto isInstalled = [&myGames](int appId) {
    return std::ranges::any_of(myGames, [appId](const RuleGame& game) { return game->m_appId == appId; });
  };
  // Starts at the second category; the first one is not a source of suggestions.
  for (std::size_t i = 1; i < mm_tGameOfferCategory.size() && ids.size() <= kMostCandidates; ++i) {
    for (const int appId : mm_tGameOfferCategory[i].appid) {
      // One game may be listed in several categories, and it should fill at most one slot.
      if (isInstalled(appId) || std::ranges::find(ids, appId) != ids.end()) continue;
      ids.push_back(appId);
      if (ids.size() > kMostCandidates) break;
    }
  }
  if (ids.size() > kSuggestions) {
    std::vector<std::pair<float, int>> keyed;
    // Each candidate gets a random key, and sorting by key shuffles the list. The first three then
    // make a draw without repeats; three or fewer candidates keep their order.
    for (const int appId : ids) keyed.emplace_back(AViewGo::Draws().Range(0.0f, 1.0f), appId);
    std::ranges::stable_sort(keyed, {}, &std::pair<float, int>::first);
    ids.clear();
    for (std::size_t i = 0; i < kSuggestions; ++i) ids.push_back(keyed[i].second);
  }
  const auto* scenario = Ads::ScenarioGameOffer::mc_this.Get();
  for (std::size_t i = 0; i < mm_extraGamesItems.size(); ++i) {
    // Every slot is assigned on each call, with null where there is no id, no scenario or no rule,
    // so games of an earlier pick do not linger. With two ids the third slot hides.
    mm_extraGamesItems[i]->Init(i < ids.size() && scenario ? scenario->GetRule(ids[i]) : nullptr);
  }
}

bool LikeGames::isAnyShown() const {
  return std::ranges::any_of(mm_extraGamesItems, [](const auto& item) { return item->rule() != nullptr; });
}

void LikeGames::SetLanguage() {
  mh_textTitle->text = "---You might also like---";
  for (const auto& item : mm_extraGamesItems) item->SetLanguage();
}

void LikeGames::SetPortrait() {
  GetNode().SetLocalPosition(Vec2{0, -0.1f});
  // Slots go downwards in steps of 0.3: 0, -0.3, -0.6.
  for (int i = 0; const auto& item : mm_extraGamesItems) item->SetPortrait(static_cast<float>(i++) * -0.3f);
  AView::SetTextMeshInfo(*mh_textTitle, TextAnchor::MiddleCenter, 50, 0, 0.25f);
}

void LikeGames::SetLandscape() {
  const IWuboViews& views = *IWuboViews::mi_this;
  const bool isSquare = views.isSquare();
  // Places the slots' right edge a little inside the right side of the screen: xLeft of -1.78
  // gives 1.78 - 0.18 = 1.6.
  GetNode().SetLocalPosition(Vec2{-views.xLeft() - (isSquare ? 0.08f : 0.18f), -0.1f});
  for (int i = 0; const auto& item : mm_extraGamesItems) {
    // The second slot is at the middle height, with the first above and the third below it, at
    // 0.55 and -0.55 or, on a square screen, 0.37 and -0.37.
    item->SetLandscape(static_cast<float>(i++ - 1) * (isSquare ? -0.37f : -0.55f), isSquare);
  }
  // The title is centred between the block's origin and the left edge of the first slot, an edge
  // known after the slots above are laid out.
  AView::SetTextMeshInfo(*mh_textTitle, TextAnchor::MiddleCenter, isSquare ? 60 : 100, pointLeftItem() * 0.5f,
                         isSquare ? 0.7f : 0.94f);
}

}  // namespace MyGames

// The page.

void ViewGoMyGames::Init() {
  IViewGoMyGames::mi_this = this;
  GetNode().SetActive(false);
  mc_likeGames->Init();
  mc_items->Init({this, &ViewGoMyGames::OnClick});
}

void ViewGoMyGames::Show() {
  IViewsParent::mi_this->SetBgPatternShow(GetNode(), {0, 0, -0.01f}, IWuboViews::mi_this->screenFullSize(),
                                          kPatternColor);
  SetActive_On();
  // The picture for an empty page needs both halves to be empty: no tiles in the strip and no slot
  // holding a game.
  mh_spRenEmpty->GetNode().SetActive(mc_items->strip().items().empty() && !mc_likeGames->isAnyShown());
}

void ViewGoMyGames::OnUpdate() {
  IViewsParent::mi_this->BgPatternMove();
  mc_items->OnUpdate();
}

void ViewGoMyGames::OnClick(AButton& button) {
  if (button.eButton() == EButton::_ITEM) {
    // A button with this code but no suggestion component on its node is ignored here. The strip's
    // tiles act through Item::Click.
    if (const auto item = button.GetComponent<MyGames::LikeGameItem>()) item->Click();
  } else if (button.eButton() == EButton::_QUIT) {
    Closed();
  }
}

// The player's way out: the page goes first, then the hub is told to bring back its bar.
void ViewGoMyGames::Closed() {
  Hide();
  IViewGoMain::mi_this->SetPage(EButton::_BACK);
}

// There is no animation to wait for, so the callback runs before this returns.
void ViewGoMyGames::Hide(DL_OnDone onHide) {
  Hide();
  onHide();
}

void ViewGoMyGames::SetPause(bool isPause) {
  // A trace, not a fault: the error level is kept for faults of the code or the content.
  Log::Info("UUU: PageMyGames: IAPage.SetPause: _isPause = {}", isPause ? "True" : "False");
  SetEnabled(!isPause);
}

void ViewGoMyGames::CloseEarly() {
  // Unlike Closed, this does not send the hub back to its bar, and it does nothing if the page is
  // not open.
  if (GetNode().IsActive()) Hide();
}

void ViewGoMyGames::SetMyGames(const std::vector<RuleGame>& myGames) {
  mc_items->SetMyGames(myGames);
  mc_likeGames->FindOtherGames(myGames);
}

void ViewGoMyGames::ClickItem(const std::string& package) {
  // The package name is captured by copy, because the callback may run after the caller's string
  // is gone. The click is reported inside it, and so not before the callback is run.
  IsParentControl({}, {this, [this, package] {
                         Net::NetRequest::mi_this->SendEventClick(Ads::EAdNetworkType::_GAME_OFFERS,
                                                                  Ads::EAdUnitType::_BANNER, 0, 0, package);
                         // The running game is itself among the tiles it may show; opening it
                         // means closing this page and returning to play.
                         if (package == Ads::DevInfo::mi_this->PACKAGE_NAME()) return Closed();
                         AppOpener::AppOpen(package);
                       }});
}

void ViewGoMyGames::ClickLikeItem(const std::string& urlClick) {
  IsParentControl({}, {this, [urlClick] { OpenURLMarket(urlClick); }});
}

void ViewGoMyGames::SetPortrait() {
  mh_butQuit->Set(IWuboViews::mi_this->xLeft() * 0.88f, 0.88f, IViewResources::mi_this->circle_68(), 800);
  // A corner radius of half the picture's pixel width makes the button and its outline round.
  mh_butQuit->spRen().material.cornerRadius = IViewResources::mi_this->circle_68().PixelSize().x / 2;
  mh_butQuit->spRen().material.outlineThickness = 8;
  mh_butQuit->spRen().material.outlineColor = kQuitOutline;
  mh_spRenButQuitIcon->sprite =
      ViewResources::CreateSprite(IGameOffers_Resources::mi_this->closedIcon(), ViewResources::kCenter, 960);
  SetEmptyPicture(*mh_spRenEmpty, true);
  mc_likeGames->SetPortrait();
  mc_items->SetPortrait();
}

void ViewGoMyGames::SetLandscape() {
  mh_butQuit->Set(IWuboViews::mi_this->xLeft() * 0.92f, 0.86f, IViewResources::mi_this->circle_68(), 400);
  mh_butQuit->spRen().material.cornerRadius = IViewResources::mi_this->circle_68().PixelSize().x / 2;
  mh_butQuit->spRen().material.outlineThickness = 8;
  mh_butQuit->spRen().material.outlineColor = kQuitOutline;
  mh_spRenButQuitIcon->sprite =
      ViewResources::CreateSprite(IGameOffers_Resources::mi_this->closedIcon(), ViewResources::kCenter, 400);
  SetEmptyPicture(*mh_spRenEmpty, false);
  // Must come before the strip's layout, which reads the block's position and its first slot's
  // left edge to find its own width.
  mc_likeGames->SetLandscape();
  mc_items->SetLandscape();
}

}  // namespace Wubo::SDK::UI::GameOffer
