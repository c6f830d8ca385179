/*
 * Shows a catalogue of games as rows of picture tiles, and a detail view for the tile that was
 * clicked. CreateRows turns the received categories into rows and tiles once, and a background
 * pass then downloads the pictures that were not stored locally. A click travels from the tile to
 * the page, which hides the list and lets the detail show a picture or video with an install
 * button. The layout methods store callbacks that place things for the current orientation, and
 * later steps run them again, so a layout must come before a detail is opened or closed.
 */
#include "service/offers/category.h"

#include <fmt/ranges.h>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "service/core/ads/scenario_game_offer.h"
#include "service/core/net/dev_info.h"
#include "service/core/net/net_request.h"
#include "service/views/kit/app_opener.h"
#include "service/views/kit/db_texture.h"
#include "service/views/kit/locales.h"
#include "service/views/kit/video_motor.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::Category::ScrollCategories, Component, mc_scrollMain,
                   mc_scrolling);
REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::Category::Detail, Component, mh_trans, mh_spRenScreen,
                   mh_spRenVideo, mh_butInstall, mh_transCategorys, mh_textCategory_1, mh_textCategory_2,
                   mh_textCategory_3, mh_spRenCategory_1Fon, mh_spRenCategory_2Fon, mh_spRenCategory_3Fon);
REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::ViewGoCategory, Wubo::SDK::UI::GameOffer::AViewGo, mh_butQuit,
                   mh_spRenButQuitIcon, mc_scrollCategories, mc_detail, mh_spRenEmpty);

namespace Wubo::SDK::UI::GameOffer {
namespace {

using Category::EResourceFormat;

constexpr Color kPatternColor{1, 0.5765f, 0, 0.0784f};
constexpr Color kQuitOutline{0.1373f, 0.7961f, 1, 1};
constexpr SpriteBorder kChipBorder{50, 10, 50, 10};
constexpr char kCategoryKey[] = "categoryGamescat_";

/// What a row of each picture format draws.
struct Format {
  // Pixels drawn per unit of length, so a larger number gives a smaller tile: a picture 500 pixels
  // high is 0.5 high at 1000, and 1.12 high at 446.42856.
  float pixelPerUnitPortrait;
  float pixelPerUnitLandscape;
  /// Of the default pictures: 0 for none, else 240, 288 or 888 by their width.
  int defaultWidth;
  Category::TileData data;
  EResourceFormat tiles;
};

Format FormatOf(int r) {
  using enum EResourceFormat;
  // Formats that share a picture shape differ in scale. For a picture 512 pixels high, cases 3, 4
  // and 5 give heights of 0.6, 0.5 and 0.4 in portrait, and 0.96, 0.8 and 0.72 in landscape. An
  // unknown number still gets a usable scale, but no default picture.
  switch (r) {
    case 0:
      return {1000, 446.42856f, 888, {true, 64, false}, _888_500_MAX};
    case 1:
      return {1000, 446.42856f, 888, {true, 64, true}, _888_500_MAX};
    case 2:
      return {1250, 568.1818f, 888, {true, 64, true}, _888_500_MAX};
    case 3:
      return {853.3333f, 533.3334f, 288, {true, 30, false}, _288_512_MAX};
    case 4:
      return {1024, 640, 288, {true, 30, false}, _288_512_MAX};
    case 5:
      return {1280, 711.1111f, 288, {true, 30, false}, _288_512_MAX};
    case 6:
      return {581.8182f, 320, 240, {}, _Circle_MAX};
    case 7:
      return {853.3333f, 426.66666f, 240, {}, _Circle_MAX};
    default:
      return {853.3333f, 426.66666f, 0, {}, _888_500_MAX};
  }
}

// Gives an empty sprite when the table has no entry. A width other than 240 or 288 gets the wide
// picture.
Sprite DefaultPicture(int width) {
  const auto table = dbTexture::mmr_dbTextureResource();
  if (table.empty()) return {};
  if (width == 240) return table.front().mr_240_256;
  if (width == 288) return table.front().mr_288_512;
  return table.front().mr_888_500;
}

void PlaceQuit(AButton& quit, SpriteRenderer& cross, bool isPortrait) {
  const float xLeft = IWuboViews::mi_this->xLeft();
  quit.Set(xLeft * (isPortrait ? 0.88f : 0.92f), isPortrait ? 0.88f : 0.86f,
           IViewResources::mi_this->circle_68(), isPortrait ? 800 : 400);
  // The radius is in pixels of the picture, and half its width rounds the square into a circle: 68
  // pixels across gives 34.
  quit.spRen().material.cornerRadius = IViewResources::mi_this->circle_68().PixelSize().x / 2;
  quit.spRen().material.outlineThickness = 8;
  quit.spRen().material.outlineColor = kQuitOutline;
  cross.sprite = ViewResources::CreateSprite(IGameOffers_Resources::mi_this->closedIcon(),
                                             ViewResources::kCenter, isPortrait ? 960 : 400);
}

}  // namespace

void SetEmptyPicture(SpriteRenderer& empty, bool isPortrait) {
  empty.sprite =
      ViewResources::CreateSprite(DefaultPicture(240), ViewResources::kCenter, isPortrait ? 420 : 320);
  empty.GetNode().SetLocalPosition(Vec2{0, 0});
}

namespace Category {

// The tiles.

Ref<IScrollRowOrItem> Item::Init(Ref<IOnRow> onRow, RuleGame rule, EResourceFormat eResourceFormat,
                                 const TileData& data, bool isMask) {
  mi_onRow = onRow;
  m_rule = std::move(rule);
  // Decides what Click hands over: the tile's own picture, or nothing, which makes the detail load
  // one itself.
  m_is888_500 = data.isReuse;
  mh_spRenIcon = GetNode().AddComponent<SpriteRenderer>();
  // The strip's clip cuts off all that lies below it, so the mask needs nothing of the tile.
  (void)isMask;
  mh_collider = GetNode().AddComponent<BoxCollider2D>();
  mh_collider->isTrigger = true;
  mh_collider->SetEnabled(false);
  if (data.isRounded) mh_spRenIcon->material.cornerRadius = data.cornerRadius;
  switch (eResourceFormat) {
    case EResourceFormat::_888_500_MAX:
      m_urlSelected = m_rule->m_urlScreenHorizontal;
      break;
    case EResourceFormat::_288_512_MAX:
      m_urlSelected = m_rule->m_urlScreenVertical;
      break;
    default:
      m_urlSelected = m_rule->m_urlScreenSquare;
      break;
  }
  if (!m_urlSelected.empty()) {
    // A picture found locally is used at once. Otherwise the tile signs up for LoadPass, which
    // needs the catalogue's singleton to be set before tiles are made.
    mr_texture2D = dbTexture::mi_this->LoadLocal(m_urlSelected);
    if (!mr_texture2D) IScrollCategories::mi_this->OnAddItemForLoad(this);
  }
  // Draws the default picture for now if the tile's own is still to be downloaded.
  CreateSprite();
  return this;
}

void Item::CreateSprite() {
  // A row of an unknown format has no default of its own: the wide present stands in.
  Sprite texture = mr_texture2D ? mr_texture2D : mi_onRow->textureDefault();
  if (!texture) texture = DefaultPicture(888);
  mh_spRenIcon->sprite =
      ViewResources::CreateSprite(texture, ViewResources::kCenter, mi_onRow->pixelPerUnit());
  // The click area follows the drawn picture, whose size can change when the download replaces the
  // default.
  mh_collider->size = mh_spRenIcon->Size();
}

// The tile may be destroyed during the download, so it is reached through a Ref that is tested
// after the wait. A failed download leaves the default picture in place.
Routine Item::LoadTexture() {
  const Ref<Item> self = this;
  Sprite texture;
  co_await dbTexture::mi_this->LoadWWW(m_urlSelected, texture);
  if (!self || !texture) co_return;
  self->mr_texture2D = texture;
  self->CreateSprite();
}

// The picture can be empty even in a row that reuses it, if its download has not finished. The
// detail then loads the wide one, as for the other rows.
void Item::Click() { IViewGoCategory::mi_this->ShowDetail(m_rule, m_is888_500 ? mr_texture2D : Sprite{}); }

// The rows.

Ref<IScrollRowOrItem> Row::Init(Ref<ScrollMain> scrollMain,
                                const Net::TTessil_Init::TGameOfferCategory& category) {
  // The strip clips all that lies below its node, so the caption stands beside it.
  const Ref<Node> stripNode = Node::Create("strip", &GetNode());
  stripNode->AddComponent<BoxCollider2D>()->isTrigger = true;
  mi_scrollRowItems = stripNode->AddComponent<ScrollMain>();
  const Ref<Node> content = Node::Create("scrolling", stripNode);
  content->SetLocalPosition(Vec3{0, 0, -0.1f});
  mi_scrollRowItems->SetParams(*content);
  mi_scrollRowItems->set_isVertical(false);

  m_categoryId = category.cat;
  me_resourceFormat = category.r;
  std::vector<int> missing;
  for (const int appId : category.appid) {
    // A game without a rule gets no tile, and the row goes on with the rest. For ids 5, 7 and 9
    // with 7 unknown, tiles 5 and 9 are made and one report lists 7.
    if (auto rule =
            Ads::ScenarioGameOffer::mc_this ? Ads::ScenarioGameOffer::mc_this->GetRule(appId) : nullptr) {
      mm_rules.push_back(std::move(rule));
    } else {
      missing.push_back(appId);
    }
  }
  if (!missing.empty()) {
    Net::NetRequest::mi_this->CrashError("Category.Row", "Init", "_listRuleEmpty",
                                         fmt::format("appIds = {}", fmt::join(missing, ", ")));
  }
  // The scale has to be set before the tiles are made, since Item::CreateSprite asks the row for
  // it. The default picture below is needed early for the same reason.
  SetPixelPerUnit(WuboViews::isScreenPortrait());

  const Ref<Node> caption = Node::Create("textCategoryName", &GetNode());
  m_textMeshCategoryName = caption->AddComponent<TextRenderer>();
  m_textMeshCategoryName->anchor = TextAnchor::UpperLeft;
  m_textMeshCategoryName->bold = true;
  m_textMeshCategoryName->color = {0.5f, 0.5f, 0.5f, 1};

  const Format format = FormatOf(me_resourceFormat);
  m_textureDefault = format.defaultWidth == 0 ? Sprite{} : DefaultPicture(format.defaultWidth);
  mi_scrollRowItems->Init({}, true, scrollMain);
  for (const auto& rule : mm_rules) {
    const Ref<Node> node = Node::Create(std::to_string(rule->m_appId), stripNode);
    const auto item = node->AddComponent<Item>();
    mi_scrollRowItems->AddItem(item->Init(this, rule, format.tiles, format.data, true));
  }
  return this;
}

// Stores the scale that tiles read when they make their sprites. It redraws nothing by itself.
void Row::SetPixelPerUnit(bool isPortrait) {
  const Format format = FormatOf(me_resourceFormat);
  m_pixelPerUnit = isPortrait ? format.pixelPerUnitPortrait : format.pixelPerUnitLandscape;
}

void Row::CreateSprite() { LayOut(WuboViews::isScreenPortrait()); }
void Row::SetPortrait() { LayOut(true); }
void Row::SetLandscape() { LayOut(false); }

// The scale is updated before the strip is positioned, and the strip's height is read after that,
// because both the clip area and the caption depend on it.
void Row::LayOut(bool isPortrait) {
  const IWuboViews& views = *IWuboViews::mi_this;
  const float width = views.screenFullSize().x;
  SetPixelPerUnit(isPortrait);
  ScrollMain& strip = *mi_scrollRowItems;
  strip.set_isVertical(false);
  strip.set_marginAtStart(0);
  strip.set_marginAtEnd(0);
  strip.set_paddingBetweenItems(0.055f);
  strip.ApplyPosition();
  // In portrait, or on a square screen, the strip takes 95% of the width. Otherwise it leaves a
  // fixed 0.8 free: a width of 3.6 gives 2.8. ScrollCategories sizes the list by the same rule, so
  // change them together.
  const float stripWidth = isPortrait || views.isSquare() ? 0.95f * width : width - 0.8f;
  strip.SetParams({0, 0}, {stripWidth, strip.heightItem()});
  const float contentX = strip.transScrolling().LocalPosition().x;
  if (isPortrait) {
    // Places the caption relative to the strip's top edge: a strip 0.5 high puts it at 0.25 + 0.06
    // = 0.31 above the row's centre.
    AView::SetTextMeshInfo(*m_textMeshCategoryName, TextAnchor::UpperLeft, 40, contentX + 0.055f,
                           strip.heightItem() * 0.5f + 0.06f);
  } else {
    AView::SetTextMeshInfo(*m_textMeshCategoryName, TextAnchor::UpperLeft, 100, contentX + 0.15f,
                           strip.heightItem() * 0.5f + 0.15f);
  }
}

void Row::SetLanguage() {
  // The key is the prefix with the category's number appended, so category 12 looks up
  // "categoryGamescat_12".
  m_textMeshCategoryName->text = AViewGo::GetTextlizeFirstUpper(
      Locales::mi_this->GetLocale(kCategoryKey + std::to_string(m_categoryId)));
}

// The catalogue.

void ScrollCategories::Init(DL_OnClick onClick) {
  if (!IScrollCategories::mi_this) IScrollCategories::mi_this = this;
  // A repeated Init stops here and keeps the click handler of the first one.
  if (mi_scrollMainRows) return;
  mc_scrollMain->Init(std::move(onClick), false);
  mi_scrollMainRows = mc_scrollMain;
}

// Builds the rows once. A call before the categories have arrived does nothing and can be repeated
// later, and a call after the rows exist leaves them alone.
void ScrollCategories::CreateRows() {
  if (!mi_scrollMainRows->items().empty() || !mm_tGameOfferCategory) return;
  // The list of waiting tiles must exist before the rows, because tiles sign up for download while
  // they are being made.
  ml_items.emplace();
  for (int i = 0; const auto& category : *mm_tGameOfferCategory) {
    const Ref<Node> node = Node::Create("row_" + std::to_string(i++), mc_scrolling);
    mi_scrollMainRows->AddItem(node->AddComponent<Row>()->Init(mc_scrollMain, category));
  }
  // The rows have taken what they need, so the received categories can go.
  mm_tGameOfferCategory.reset();
  SetLanguage();
  // Chosen and run after the rows are added, since both layout methods return early while the list
  // is empty.
  __SetOrientation = WuboViews::isScreenPortrait() ? DL_OnDone{this, &ScrollCategories::SetPortrait}
                                                   : DL_OnDone{this, &ScrollCategories::SetLandscape};
  __SetOrientation();
  // The page is closed most of the time, and a routine of its own would wait for it to open.
  StartFreeRoutine(LoadPass());
}

// Downloads one picture at a time, in the order in which the tiles signed up. The catalogue may be
// destroyed during a wait, so it is tested before each step, and tiles that are gone are skipped.
// The size is read afresh each time, so a tile added meanwhile is loaded too.
Routine ScrollCategories::LoadPass() {
  const Ref<ScrollCategories> self = this;
  for (std::size_t i = 0; self && self->ml_items && i < self->ml_items->size(); ++i) {
    if (const Ref<Item> item = (*self->ml_items)[i]) co_await item->LoadTexture();
  }
  if (self) self->ml_items.reset();
}

void ScrollCategories::SetLanguage() {
  for (const auto& row : mi_scrollMainRows->items()) row->SetLanguage();
}

void ScrollCategories::SetPortrait() {
  if (mi_scrollMainRows->items().empty()) return;
  ScrollMain& list = *mi_scrollMainRows;
  list.set_isVertical(true);
  list.set_marginAtStart(0);
  list.set_marginAtEnd(0);
  // The gap has to leave room for the caption that Row::LayOut raises 0.06 above its strip. In
  // landscape the caption is raised 0.15, and the gap is 0.34.
  list.set_paddingBetweenItems(0.13f);
  list.ApplyPosition();
  list.SetParams({0, -0.08f}, {0.95f * IWuboViews::mi_this->screenFullSize().x, 1.66f});
}

void ScrollCategories::SetLandscape() {
  if (mi_scrollMainRows->items().empty()) return;
  const IWuboViews& views = *IWuboViews::mi_this;
  ScrollMain& list = *mi_scrollMainRows;
  list.set_isVertical(true);
  list.set_marginAtStart(0.3f);
  list.set_marginAtEnd(0.15f);
  list.set_paddingBetweenItems(0.34f);
  list.ApplyPosition();
  const float width = views.screenFullSize().x;
  list.SetParams({0, 0}, {views.isSquare() ? 0.95f * width : width - 0.8f, 2});
}

// The detail.

void Detail::Init() {
  if (!IDetail::mi_this) IDetail::mi_this = this;
  Hide();
}

void Detail::Hide() {
  // Makes the number held by a picture still on its way out of date, so its callback cannot start
  // a video behind a closed detail.
  ++m_showing;
  IVideoMotor::mi_this->Hide();
  GetNode().SetActive(false);
}

void Detail::SetAudioMute() { IVideoMotor::mi_this->SetAudioMute(); }

// Redraws from the current picture before showing it, as the picture may have changed since the
// last layout. The callback is still empty if no layout has run.
void Detail::ShowScreen() {
  if (__SetScreen) __SetScreen();
  mh_spRenScreen->GetNode().SetActive(true);
}

void Detail::Show(RuleGame rule, Sprite texture) {
  // Marks this showing. If it is number 5 and the detail is closed, the count becomes 6, and the
  // picture that arrives for 5 is ignored.
  const unsigned showing = ++m_showing;
  m_ruleGameAll = std::move(rule);
  // The category labels depend on the game, so they are laid out again for the new rule. Before
  // the first layout there is nothing to run, and the layout will do it.
  if (__SetOrientationForCategory) __SetOrientationForCategory();
  GetNode().SetActive(true);
  mh_spRenScreen->GetNode().SetActive(false);
  mh_spRenVideo->GetNode().SetActive(false);
  const bool isInstalled = AppOpener::IsAppInstall(m_ruleGameAll->m_package);
  mh_butInstall->SetLanguage(Locales::mi_this->GetLocale(std::string("viewGameAll") +
                                                         (isInstalled ? "launchApp" : "itemButInstall")));
  // Another game's picture must not stand over this one's button while its own is on its way.
  mr_textureScreen = {};
  // A picture handed over by the tile is shown at once, and this path loads nothing and starts no
  // video.
  if (texture) {
    mr_textureScreen = texture;
    return ShowScreen();
  }
  // Both the picture and the video stay hidden until this answers. If no picture comes, the video
  // is still requested.
  LoadPicture(m_ruleGameAll->m_urlScreenHorizontal,
              {this, [this, showing](const Sprite& picture) {
                 if (showing != m_showing) return;
                 if (picture) {
                   mr_textureScreen = picture;
                   ShowScreen();
                 }
                 // The first callback swaps the still picture for the video. The second shows the
                 // still picture, or the default one if none was loaded.
                 IVideoMotor::mi_this->Show(Id(), *mh_spRenVideo, m_sizeVideo, "PageSpecialOffer",
                                            m_ruleGameAll->m_wuboAdId, false, m_ruleGameAll->m_urlVideo,
                                            Ads::EAdUnitType::_GAME_LIST,
                                            {this,
                                             [this] {
                                               mh_spRenScreen->GetNode().SetActive(false);
                                               mh_spRenVideo->GetNode().SetActive(true);
                                             }},
                                            {this, &Detail::ShowScreen});
               }});
}

// Fits the background to its label with a tenth to spare: a text 0.4 wide gets 0.44. An empty
// label has width 0, and its background is hidden. The font size must be set beforehand, since the
// width is measured here.
void Detail::LayOutChip(TextRenderer& text, SpriteRenderer& fon, float pixelPerUnit) {
  const float width = text.text.empty() ? 0 : IWuboViews::mi_this->GetWidthTextMesh(text);
  fon.sprite =
      ViewResources::CreateSprite(IGameOffers_Resources::mi_this->categoryFon(), kChipBorder, pixelPerUnit);
  fon.SetSize({1.1f * width, WuboViews::isScreenPortrait() ? 0.09f : 0.12f});
  fon.GetNode().SetActive(width > 0);
}

void Detail::SetPortrait() {
  const IWuboViews& views = *IWuboViews::mi_this;
  const float width = views.screenFullSize().x;
  GetNode().SetPosition(views.camera().Position().XY());
  mh_butInstall->Set(0, -0.55f, IViewResources::mi_this->rect_180_angle_0_texture(),
                     ViewResources::kPanelBorder, 800, {0.89f, 0.18f});
  AView::SetRoundOutlineColor(mh_butInstall->spRen(), 54, 10, {1, 1, 1, 1});
  AView::SetTextMeshInfo(mh_butInstall->text(), TextAnchor::MiddleCenter, 61, 0, 0.005f);

  // Kept as a callback because Show needs it again for each game. It also runs once right below,
  // possibly before a game has been chosen, when the rule is still empty.
  __SetOrientationForCategory = {
      this, [this] {
        AViewGo::SetTextCategory(m_ruleGameAll, *mh_textCategory_1, *mh_textCategory_2, *mh_textCategory_3);
        const std::pair<Ref<TextRenderer>, float> lines[] = {
            {mh_textCategory_1, 0.12f}, {mh_textCategory_2, 0}, {mh_textCategory_3, -0.12f}};
        for (const auto& [text, y] : lines) {
          AView::SetTextMeshInfo(*text, TextAnchor::MiddleCenter, 40, 0, y);
        }
        LayOutChip(*mh_textCategory_1, *mh_spRenCategory_1Fon, 640);
        LayOutChip(*mh_textCategory_2, *mh_spRenCategory_2Fon, 640);
        LayOutChip(*mh_textCategory_3, *mh_spRenCategory_3Fon, 640);
        mh_transCategorys->SetLocalPosition(Vec2{0, -0.25f});
      }};
  __SetOrientationForCategory();

  // The top edge of the uppermost label: group centre, plus the first line's offset, plus half the
  // label's height, which comes to -0.085. The numbers repeat those in the callback above and in
  // LayOutChip, so they must change together.
  const float top = -0.25f + 0.12f + 0.09f / 2;
  // The space runs from the labels up to 1, the top of the screen. It is 1.085 high, and the video
  // takes 84% of it, about 0.91.
  m_sizeVideo = {0.94f * width, (1 - top) * 0.84f};
  __SetScreen = {this, [this, width] {
                   const Sprite texture = mr_textureScreen ? mr_textureScreen : DefaultPicture(888);
                   if (!texture) return;
                   // Choosing the scale from the picture's own width makes any picture 94% of the
                   // screen wide: 888 pixels on a width of 1 give about 945 pixels per unit.
                   mh_spRenScreen->sprite = ViewResources::CreateSprite(
                       texture, ViewResources::kCenter, texture.PixelSize().x / (0.94f * width));
                   mh_spRenScreen->size.reset();
                 }};
  __SetScreen();
  mh_spRenScreen->GetNode().SetLocalPosition(Vec2{0, (1 + top) / 2});
  mh_spRenVideo->GetNode().SetLocalPosition(Vec2{0, (1 + top) / 2});
  IVideoMotor::mi_this->SetOrientation(Id(), m_sizeVideo);
}

void Detail::SetLandscape() {
  const IWuboViews& views = *IWuboViews::mi_this;
  GetNode().SetPosition(views.camera().Position().XY());
  constexpr float kInstallY = -0.4f;
  constexpr Vec2 kInstallSize{1.3f, 0.25f};
  mh_butInstall->Set(0, kInstallY, IViewResources::mi_this->rect_180_angle_0_texture(),
                     ViewResources::kPanelBorder, 500, kInstallSize);
  AView::SetRoundOutlineColor(mh_butInstall->spRen(), 55, 13, {1, 1, 1, 1});
  AView::SetTextMeshInfo(mh_butInstall->text(), TextAnchor::MiddleCenter, 80, 0, 0);

  const int fontSize = views.isSquare() ? 68 : 80;
  __SetOrientationForCategory = {
      this, [this, fontSize] {
        AViewGo::SetTextCategory(m_ruleGameAll, *mh_textCategory_1, *mh_textCategory_2, *mh_textCategory_3);
        // The font size comes first, because the backgrounds and the offsets below are both
        // measured from the text.
        for (const auto& text : {mh_textCategory_1, mh_textCategory_2, mh_textCategory_3}) {
          AView::SetTextMeshInfo(*text, TextAnchor::MiddleCenter, fontSize, 0, 0);
        }
        LayOutChip(*mh_textCategory_1, *mh_spRenCategory_1Fon, 540);
        LayOutChip(*mh_textCategory_2, *mh_spRenCategory_2Fon, 540);
        LayOutChip(*mh_textCategory_3, *mh_spRenCategory_3Fon, 540);
        const auto width = [](const TextRenderer& text) {
          return text.text.empty() ? 0 : IWuboViews::mi_this->GetWidthTextMesh(text);
        };
        const float w1 = width(*mh_textCategory_1);
        const float w2 = width(*mh_textCategory_2);
        const float w3 = width(*mh_textCategory_3);
        // Sets the outer labels beside the middle one. With text widths 0.4, 0.6 and 0.3, the
        // first goes to -0.069 - 0.3 - 0.22 = -0.589 and the third to 0.3 + 0.069 + 0.165 = 0.534.
        mh_textCategory_1->GetNode().SetLocalPosition(Vec2{-0.069f - w2 / 2 - 0.55f * w1, 0});
        mh_textCategory_3->GetNode().SetLocalPosition(Vec2{w2 / 2 + 0.069f + 0.55f * w3, 0});
        const bool isRow = mh_textCategory_1->GetNode().IsActive();
        // Outer labels of unequal width leave the row off centre, and half the difference moves it
        // back: for widths 0.4 and 0.3 that is 0.055. With the first label off, the group stays at
        // 0.
        mh_transCategorys->SetLocalPosition(Vec2{isRow ? (1.1f * w1 - 1.1f * w3) / 2 : 0, -0.7f});
      }};
  __SetOrientationForCategory();

  // The height left above the install button, whose top edge is at -0.275: 1.275. The video fills
  // it at 16 to 9, so it is about 2.27 wide.
  const float room = 1 - (kInstallY + kInstallSize.y / 2);
  m_sizeVideo = {room / 9 * 16, room};
  __SetScreen = {this, [this] {
                   const Sprite texture = mr_textureScreen ? mr_textureScreen : DefaultPicture(888);
                   if (!texture) return;
                   // Any picture comes out 1 / 0.84, about 1.19 high, which fits into the 1.275
                   // above the button.
                   mh_spRenScreen->sprite = ViewResources::CreateSprite(texture, ViewResources::kCenter,
                                                                        texture.PixelSize().y * 0.84f);
                   mh_spRenScreen->size.reset();
                 }};
  __SetScreen();
  // The middle of that space: 0.6375 - 0.4 + 0.125 = 0.3625, so the video's lower edge meets the
  // button's upper edge.
  const float y = room * 0.5f + kInstallY + kInstallSize.y / 2;
  mh_spRenScreen->GetNode().SetLocalPosition(Vec2{0, y});
  mh_spRenVideo->GetNode().SetLocalPosition(Vec2{0, y});
  IVideoMotor::mi_this->SetOrientation(Id(), m_sizeVideo);
}

}  // namespace Category

// The page.

void ViewGoCategory::Init() {
  IViewGoCategory::mi_this = this;
  mc_scrollCategories->Init({this, &ViewGoCategory::OnClick});
  mc_detail->Init();
  GetNode().SetActive(false);
}

void ViewGoCategory::Show() {
  IViewsParent::mi_this->SetBgPatternShow(GetNode(), {0, 0, -0.01f}, IWuboViews::mi_this->screenFullSize(),
                                          kPatternColor);
  SetActive_On();
  // The placeholder stands in for the list as long as no rows have been built.
  mh_spRenEmpty->GetNode().SetActive(mc_scrollCategories->rows()->items().empty());
}

void ViewGoCategory::OnUpdate() {
  IViewsParent::mi_this->BgPatternMove();
  mc_scrollCategories->UpdateLocal();
}

void ViewGoCategory::OnClick(AButton& button) {
  switch (button.eButton()) {
    case EButton::_MUSIC:
      Category::IDetail::mi_this->SetAudioMute();
      break;
    case EButton::_REDIRECT:
      // Leaving the game is put behind the parents' gate, and Redirect is handed over as the step
      // to follow.
      IsParentControl({}, {this, &ViewGoCategory::Redirect});
      break;
    case EButton::_QUIT:
      // Quitting goes back one level at a time: from the detail to the list, then from the list to
      // the main page.
      if (mc_detail->GetNode().IsActive()) return HideDetail();
      Closed();
      break;
    default:
      break;
  }
}

// The rule is empty until a detail has been shown, and then there is nothing to open. The click is
// reported before the other app is opened.
void ViewGoCategory::Redirect() {
  const RuleGame& rule = Category::IDetail::mi_this->ruleGameAll();
  if (!rule) return;
  const std::string package = rule->m_package;
  Net::NetRequest::mi_this->SendEventClick(Ads::EAdNetworkType::_GAME_OFFERS, Ads::EAdUnitType::_INTERSTITIAL,
                                           0, 0, package);
  // When the offer is the running game itself, there is no app to switch to, so the pages are
  // closed and the player is back at the main one.
  if (package != Ads::DevInfo::mi_this->PACKAGE_NAME()) return AppOpener::AppOpen(package);
  HideDetail();
  Closed();
}

void ViewGoCategory::ShowDetail(RuleGame rule, Sprite texture) {
  mc_scrollCategories->GetNode().SetActive(false);
  Category::IDetail::mi_this->Show(std::move(rule), texture);
  // The quit button is shared by the list and the detail, and is placed again after each switch.
  // LayOut must have run before, as it sets this callback.
  __SetPosButQuit();
}

void ViewGoCategory::HideDetail() {
  mc_scrollCategories->GetNode().SetActive(true);
  Category::IDetail::mi_this->Hide();
  __SetPosButQuit();
}

// Leaves by the player's choice: besides hiding, it sends the main view back. Hide alone does not
// change the main view's page.
void ViewGoCategory::Closed() {
  Hide();
  IViewGoMain::mi_this->SetPage(EButton::_BACK);
}

void ViewGoCategory::Hide() {
  // Puts the detail away first, so that its video stops and the next Show begins with the list.
  if (mc_detail->GetNode().IsActive()) HideDetail();
  AViewGo::Hide();
}

void ViewGoCategory::Hide(DL_OnDone onHide) {
  Hide();
  onHide();
}

void ViewGoCategory::SetPause(bool isPause) {
  // A trace, not a fault: the error level is kept for faults of the code or the content.
  Log::Info("UUU: PageCategory: IAPage.SetPause: _isPause = {}", isPause ? "True" : "False");
  SetEnabled(!isPause);
}

void ViewGoCategory::CloseEarly() {
  if (GetNode().IsActive()) Hide();
}

void ViewGoCategory::SetPortrait() { LayOut(true); }
void ViewGoCategory::SetLandscape() { LayOut(false); }

void ViewGoCategory::LayOut(bool isPortrait) {
  // Remembers the orientation inside the callback, so ShowDetail and HideDetail can place the
  // button without knowing it.
  __SetPosButQuit = {this, [this, isPortrait] { PlaceQuit(*mh_butQuit, *mh_spRenButQuitIcon, isPortrait); }};
  __SetPosButQuit();
  SetEmptyPicture(*mh_spRenEmpty, isPortrait);
  if (isPortrait) {
    mc_scrollCategories->SetPortrait();
    mc_detail->SetPortrait();
  } else {
    mc_scrollCategories->SetLandscape();
    mc_detail->SetLandscape();
  }
}

}  // namespace Wubo::SDK::UI::GameOffer
