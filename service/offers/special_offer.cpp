/*
 * Opens, lays out and closes the page of the featured game. The layout fixes sizes and stores
 * callbacks for the pattern, the captions and the screenshot, which run again when the language,
 * the game or the picture changes. Show starts Open, which waits for the screenshot and hands over
 * to Grow, and Grow starts the video. A tap on quit runs Shrink, which hides the page and asks the
 * main view for the previous one. m_opening tells a late routine or picture that its opening is
 * over, and m_isUpdateBlock drops taps while the panel moves.
 */
#include "service/offers/special_offer.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "service/core/ads/scenario_game_offer.h"
#include "service/core/net/net_request.h"
#include "service/offers/hub.h"
#include "service/views/kit/db_texture.h"
#include "service/views/kit/locales.h"
#include "service/views/kit/video_motor.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::ViewGoSpecialOffer, Wubo::SDK::UI::GameOffer::AViewGo, mac_Scale,
                   mh_spRenFon, mh_transBg, mh_spRenBg, mh_spRenScreen, mh_spRenVideo, mc_butQuit,
                   mh_spRenButQuitIcon, mc_butInstall, mh_transCategorys, mh_textCategory_1,
                   mh_textCategory_2, mh_textCategory_3, mh_spRenCategory_1Fon, mh_spRenCategory_2Fon,
                   mh_spRenCategory_3Fon);

namespace Wubo::SDK::UI::GameOffer {
namespace {

// The reciprocal is the length of the movement: 1 / 3.4 is about 0.29 seconds, for growing and for
// shrinking alike.
constexpr float kGrowsPerSecond = 3.4f;
/// Where the panel rests when it has grown. The numbers of the layout are where things stand then.
constexpr float kPanelY = 0.05f;
constexpr Color kPatternColor{0, 0.7216f, 1, 0.0862f};
constexpr SpriteBorder kChipBorder{50, 10, 50, 10};

Sprite DefaultScreen() {
  // An empty table yields an empty sprite, which __SetScreen tests for before it divides by the
  // picture's pixels.
  const auto table = dbTexture::mmr_dbTextureResource();
  return table.empty() ? Sprite{} : table.front().mr_888_500;
}

}  // namespace

void ViewGoSpecialOffer::Init() {
  if (!IViewGoSpecialOffer::mi_this) IViewGoSpecialOffer::mi_this = this;
  mh_spRenScreen->material.cornerRadius = 60;
  GetNode().SetActive(false);
}

void ViewGoSpecialOffer::SetOffer() {
  // The rule is taken once and then kept. As long as none was found, each further call looks
  // again.
  if (m_ruleOffer || !Ads::ScenarioGameOffer::mc_this) return;
  m_ruleOffer = Ads::ScenarioGameOffer::mc_this->GetRule(m_appIdOffer());
  if (m_ruleOffer && Main::IMainPanel::mi_this) {
    Main::IMainPanel::mi_this->SetTextureIconSpecialOffer(m_ruleOffer->m_urlScreenSquare);
  }
}

void ViewGoSpecialOffer::SetLanguage() {
  mc_butInstall->SetLanguage(Locales::mi_this->GetLocale("viewGameAllitemButInstall"));
  // The callback is empty until the first layout. After that a new language changes the widths of
  // the captions, so the chips and the screenshot above them are placed anew.
  if (__SetCategorys) __SetCategorys();
}

// In landscape the middle case keeps 16:9: a full width of 3.5 gives 2.59 by about 1.457. Above a
// ratio of 2 the size is fixed, also at 16:9, so the panel stops widening with the screen. Both
// layout steps below call this again, so they agree on the size as long as the screen does not
// change in between.
Vec2 ViewGoSpecialOffer::PanelSize() const {
  const IWuboViews& views = *IWuboViews::mi_this;
  const Vec2 full = views.screenFullSize();
  const float ratio = views.aspectRatios();
  if (WuboViews::isScreenPortrait()) return {(ratio < 1.55f ? 0.9f : 0.94f) * full.x, 0.78f * full.y};
  if (ratio < 1.55f) return {0.8f * full.x, 0.9f * full.x * 9 / 16};
  if (ratio <= 2) return {0.74f * full.x, 0.74f * full.x * 9 / 16};
  return {3.0933332f, 1.74f};
}

void ViewGoSpecialOffer::SetPortrait() { LayOutCommon(true); }
void ViewGoSpecialOffer::SetLandscape() { LayOutCommon(false); }

void ViewGoSpecialOffer::LayOutCommon(bool isPortrait) {
  const IViewResources& art = *IViewResources::mi_this;
  GetNode().SetPosition(IWuboViews::mi_this->camera().Position().XY());
  const Vec2 panel = PanelSize();

  mh_spRenFon->sprite =
      ViewResources::CreateSprite(art.rect_180_angle_0_texture(), ViewResources::kPanelBorder, 180);
  mh_spRenFon->SetSize({isPortrait ? 2.0f : 5.0f, 2});
  mh_spRenBg->sprite =
      ViewResources::CreateSprite(art.rect_180_angle_34_texture(), ViewResources::kPanelBorder, 500);
  mh_spRenBg->SetSize(panel);
  mh_spRenBg->GetNode().SetLocalPosition(Vec2{0, 0});

  // The panel's children stand in its group, which rests kPanelY up.
  AButton& quit = *mc_butQuit;
  const float quitPixels = isPortrait ? 700 : 400;
  // The divisor is pixels per unit, so a larger number makes a smaller button: 140 pixels are 0.2
  // units in portrait and 0.35 in landscape.
  const Vec2 quitSize = art.circle_68().PixelSize() / quitPixels;
  const float quitX = -panel.x / 2 + 0.3f * quitSize.x;
  // The height is reckoned on the page, and the call below takes kPanelY off for the group. In
  // landscape the two cancel out; in portrait the button ends up 0.05 lower in the group.
  const float quitY =
      isPortrait ? panel.y / 2 - 0.3f * quitSize.y : kPanelY + panel.y / 2 - 0.44f * quitSize.y;
  quit.Set(quitX, quitY - kPanelY, art.circle_68(), quitPixels);
  quit.spRen().material.cornerRadius = art.circle_68().PixelSize().x / 2;
  quit.spRen().material.outlineThickness = 6;
  quit.spRen().material.outlineColor = {1, 1, 1, 1};
  mh_spRenButQuitIcon->sprite = ViewResources::CreateSprite(IGameOffers_Resources::mi_this->closedIcon(),
                                                            ViewResources::kCenter, isPortrait ? 880 : 400);

  AButton& install = *mc_butInstall;
  if (isPortrait) {
    // On the grown page the button stands at -0.55, which is -0.6 within the group. The landscape
    // branch gives its height within the group directly, as a share of the panel.
    install.Set(0, -0.55f - kPanelY, art.rect_180_angle_0_texture(), ViewResources::kPanelBorder, 800,
                {0.64f, 0.14f});
    SetRoundOutlineColor(install.spRen(), 48, 10, {1, 1, 1, 1});
    SetTextMeshInfo(install.text(), TextAnchor::MiddleCenter, 64, 0, 0.005f);
  } else {
    install.Set(0, -0.42f * panel.y, art.rect_180_angle_0_texture(), ViewResources::kPanelBorder, 800,
                {0.82f, 0.21f});
    SetRoundOutlineColor(install.spRen(), 68, 13, {1, 1, 1, 1});
    SetTextMeshInfo(install.text(), TextAnchor::MiddleCenter, 80, 0, 0);
  }

  __SetBgPattern = {this, [this] {
                      IViewsParent::mi_this->SetBgPatternShow(mh_spRenBg->GetNode(), {0, 0, -0.01f},
                                                              mh_spRenBg->Size(), kPatternColor);
                    }};
  // The captions come first, because LayOutScreen reads where they were put. The lambda holds the
  // orientation of this layout, and the next layout replaces it.
  __SetCategorys = {this, [this, isPortrait] {
                      LayOutCaptions(isPortrait);
                      LayOutScreen(isPortrait);
                    }};
  __SetCategorys();
  // A hidden page draws no pattern here; Show does it when the page is opened.
  if (GetNode().IsActive()) __SetBgPattern();
  // This has to follow __SetCategorys, which works out m_sizeVideo on its way through
  // LayOutScreen.
  IVideoMotor::mi_this->SetOrientation(Id(), m_sizeVideo);
}

void ViewGoSpecialOffer::LayOutCaptions(bool isPortrait) {
  SetTextCategory(m_ruleOffer, *mh_textCategory_1, *mh_textCategory_2, *mh_textCategory_3);
  const float chipPixels = isPortrait ? 640 : 400;
  const float chipHeight = isPortrait ? 0.09f : 0.12f;
  const Sprite chip = IGameOffers_Resources::mi_this->categoryFon();
  const std::pair<Ref<TextRenderer>, Ref<SpriteRenderer>> lines[] = {
      {mh_textCategory_1, mh_spRenCategory_1Fon},
      {mh_textCategory_2, mh_spRenCategory_2Fon},
      {mh_textCategory_3, mh_spRenCategory_3Fon}};
  float widths[3];
  for (int i = 0; const auto& [text, fon] : lines) {
    SetTextMeshInfo(*text, TextAnchor::MiddleCenter, isPortrait ? 40 : 60, 0, 0);
    // The width is measured after the font size is set, since it depends on it. An empty caption
    // counts as 0 wide, which switches its chip off below.
    widths[i] = text->text.empty() ? 0 : IWuboViews::mi_this->GetWidthTextMesh(*text);
    fon->sprite = ViewResources::CreateSprite(chip, kChipBorder, chipPixels);
    fon->SetSize({widths[i], chipHeight});
    fon->GetNode().SetActive(widths[i] > 0);
    ++i;
  }
  // Portrait stacks the captions 0.12 apart, which leaves 0.03 between chips 0.09 high. The second
  // one is not moved in either orientation, as the others are placed around it.
  if (isPortrait) {
    mh_textCategory_1->GetNode().SetLocalPosition(Vec2{0, 0.12f});
    mh_textCategory_3->GetNode().SetLocalPosition(Vec2{0, -0.12f});
    mh_transCategorys->SetLocalPosition(Vec2{0, -0.25f - kPanelY});
    return;
  }
  mh_textCategory_1->GetNode().SetLocalPosition(Vec2{-widths[1] / 2 - 0.03f - widths[0] / 2, 0});
  mh_textCategory_3->GetNode().SetLocalPosition(Vec2{widths[1] / 2 + 0.03f + widths[2] / 2, 0});
  const bool isRow = mh_textCategory_1->GetNode().IsActive();
  // The row is built around the second caption, so unequal outer ones put it off centre. With
  // widths 0.4, 0.5 and 0.3 it reaches from -0.68 to 0.58, and the shift of 0.05 centres it.
  const float x = isRow ? (widths[0] - widths[2]) / 2 : 0;
  mh_transCategorys->SetLocalPosition(Vec2{x, -0.28f * PanelSize().y});
}

void ViewGoSpecialOffer::LayOutScreen(bool isPortrait) {
  const Vec2 panel = PanelSize();
  // c is the top of the captions, a the room above them.
  const float blockY = mh_transCategorys->LocalPosition().y + kPanelY;
  const float c = isPortrait ? blockY + mh_textCategory_1->GetNode().LocalPosition().y : blockY;
  // Both terms are heights on the page, not in the group. In portrait c is -0.25 + 0.12 = -0.13,
  // so a panel 1.56 high leaves 0.78 + 0.13 = 0.91, of which the video takes 88 percent.
  const float a = panel.y / 2 - c;
  if (isPortrait) {
    m_sizeVideo = {0.94f * panel.x, 0.88f * a};
  } else {
    m_sizeVideo = {0.92f * a * 16 / 9, 0.92f * a};
  }
  // This is the middle of the free room, raised by a fiftieth of the panel and then turned into a
  // height within the group.
  const float y = a / 2 + c + 0.02f * panel.y - kPanelY;
  mh_spRenScreen->GetNode().SetLocalPosition(Vec2{0, y});
  mh_spRenVideo->GetNode().SetLocalPosition(Vec2{0, y});
  // Stored because the picture can arrive after the layout. Portrait fits the width and keeps the
  // picture's proportions, so 1600 by 900 pixels at width 1 become 0.5625 high; landscape sets
  // 16:9 whatever the picture's shape.
  __SetScreen = {this, [this, isPortrait] {
                   const Sprite texture = m_textureScreen ? m_textureScreen : DefaultScreen();
                   if (!texture) return;
                   const Vec2 pixels = texture.PixelSize();
                   mh_spRenScreen->sprite =
                       ViewResources::CreateSprite(texture, ViewResources::kCenter, pixels.y);
                   if (isPortrait) {
                     mh_spRenScreen->SetSize({m_sizeVideo.x, m_sizeVideo.x * pixels.y / pixels.x});
                   } else {
                     mh_spRenScreen->SetSize({m_sizeVideo.y * 16 / 9, m_sizeVideo.y});
                   }
                 }};
  __SetScreen();
}

void ViewGoSpecialOffer::Show() {
  if (!m_ruleOffer) {
    // The bar shows no featured button without a game; should the page be asked for all the same, the bar
    // comes back once the hub has finished opening the page, so that the game is held first and let go after.
    m_routine = StartFreeRoutine(GoBack(++m_opening));
    return;
  }
  if (__SetBgPattern) __SetBgPattern();
  // An opening or a movement under way is left to finish, so a repeated call does not start a
  // second one.
  if (m_routine.IsRunning()) return;
  m_isUpdateBlock = true;
  mh_spRenScreen->GetNode().SetActive(false);
  mh_spRenVideo->GetNode().SetActive(false);
  // The game may have been set after the last layout, so its captions are filled in now.
  if (__SetCategorys) __SetCategorys();
  const unsigned opening = ++m_opening;
  // Cleared before the picture is asked for, so that an answer that comes at once is not
  // overwritten.
  m_isScreenAnswered = false;
  m_routine = StartFreeRoutine(Open(opening));
  LoadPicture(m_ruleOffer->m_urlScreenHorizontal, {this, [this, opening](const Sprite& texture) {
                                                     if (opening != m_opening) return;
                                                     // A failed load counts as an answer too: Open stops
                                                     // waiting, and the earlier or default picture stays.
                                                     m_isScreenAnswered = true;
                                                     if (!texture) return;
                                                     m_textureScreen = texture;
                                                     if (__SetScreen) __SetScreen();
                                                   }});
}

Routine ViewGoSpecialOffer::Open(unsigned opening) {
  // A routine of the page's own would wait for the page to be shown; this one waits for its picture, or not
  // for long.
  const Ref<ViewGoSpecialOffer> self = this;
  for (float waited = 0; waited < kScreenWaitSeconds; waited += Time::Delta()) {
    if (!self || opening != self->m_opening) co_return;
    if (self->m_isScreenAnswered) break;
    co_await NextFrame();
  }
  // The wait can run out right after a frame in which the page was hidden or destroyed, and the
  // loop's own test is not reached then.
  if (!self || opening != self->m_opening) co_return;
  self->SetActive_On();
  self->mh_spRenScreen->GetNode().SetActive(true);
  // The page is active by now, so a routine of its own can run. m_routine has held this very
  // routine, so the handover is its last step.
  self->RestartRoutine(self->m_routine, self->Grow());
}

Routine ViewGoSpecialOffer::GoBack(unsigned opening) {
  const Ref<ViewGoSpecialOffer> self = this;
  co_await NextFrame();
  // A hide or a new opening during that frame changes the number, and then this must not send the
  // player back.
  if (!self || opening != self->m_opening) co_return;
  self->Hide();
  IViewGoMain::mi_this->SetPage(EButton::_BACK);
}

// At 0 the group is a point at y = -1; at 1 it has full size at y = 0.05, which is kPanelY.
// Halfway, 1.05 * 0.5 - 1 gives -0.475.
void ViewGoSpecialOffer::PlaceGroup(float s) {
  mh_transBg->SetLocalPosition(Vec2{0, (1 + kPanelY) * s - 1});
  mh_transBg->SetLocalScale(s);
}

Routine ViewGoSpecialOffer::Grow() {
  float t = 0;
  PlaceGroup(0);
  while (t < 1) {
    co_await NextFrame();
    t += Time::Delta() * kGrowsPerSecond;
    if (t < 1) PlaceGroup(mac_Scale.Evaluate(t));
  }
  // The end is set exactly, whatever the curve returns near 1 and however far the last frame
  // overshot.
  PlaceGroup(1);
  m_isUpdateBlock = false;
  m_routine = {};
  // The video is asked for only once the panel stands still. The screenshot stays until the
  // callback swaps the two.
  IVideoMotor::mi_this->Show(Id(), *mh_spRenVideo, m_sizeVideo, "ViewGoSpecialOffer", m_ruleOffer->m_wuboAdId,
                             false, m_ruleOffer->m_urlVideo, Ads::EAdUnitType::_GAME_TOP,
                             {this,
                              [this] {
                                mh_spRenScreen->GetNode().SetActive(false);
                                mh_spRenVideo->GetNode().SetActive(true);
                              }},
                             {});
}

Routine ViewGoSpecialOffer::Shrink() {
  // Without the block a second tap on quit would start the shrinking over from full size.
  m_isUpdateBlock = true;
  float t = 1;
  while (t > 0) {
    co_await NextFrame();
    t -= Time::Delta() * kGrowsPerSecond;
    if (t > 0) PlaceGroup(mac_Scale.Evaluate(t));
  }
  PlaceGroup(0);
  m_isUpdateBlock = false;
  // The routine gives up its own handle before it leaves, so that the next Show does not take it
  // for a running opening.
  m_routine = {};
  Hide();
  IViewGoMain::mi_this->SetPage(EButton::_BACK);
}

void ViewGoSpecialOffer::OnUpdate() {
  IViewsParent::mi_this->BgPatternMove();
  AView::OnUpdate();
}

void ViewGoSpecialOffer::OnClick(AButton& button) {
  if (m_isUpdateBlock) return;
  switch (button.eButton()) {
    case EButton::_MUSIC:
      IVideoMotor::mi_this->SetAudioMute();
      break;
    case EButton::_REDIRECT:
      Install();
      break;
    case EButton::_QUIT:
      RestartRoutine(m_routine, Shrink());
      break;
    default:
      break;
  }
}

void ViewGoSpecialOffer::Install() {
  IsParentControl({}, {this, [this] {
                         // The click is reported before the market opens, since that may take the
                         // player out of the app.
                         Net::NetRequest::mi_this->SendEventClick(Ads::EAdNetworkType::_GAME_OFFERS,
                                                                  Ads::EAdUnitType::_GAME_TOP, 0, 0,
                                                                  m_ruleOffer->m_wuboAdId);
                         OpenURLMarket(m_ruleOffer->m_urlClick);
                       }});
}

void ViewGoSpecialOffer::Hide() {
  // The new number makes a waiting Open or GoBack end and a late picture be dropped.
  ++m_opening;
  IVideoMotor::mi_this->Hide();
  AViewGo::Hide();
}

void ViewGoSpecialOffer::Hide(DL_OnDone onHide) {
  m_routine.Stop();
  // A stopped Grow or Shrink does not reach its own reset, so the taps are released here.
  m_isUpdateBlock = false;
  Hide();
  onHide();
}

void ViewGoSpecialOffer::CloseEarly() {
  m_routine.Stop();
  m_isUpdateBlock = false;
  // Open may still be waiting while the page is not active, and then Hide is not called to change
  // the number. Counting twice does no harm, as the numbers are only compared for equality.
  ++m_opening;
  if (GetNode().IsActive()) Hide();
}

void ViewGoSpecialOffer::SetPause(bool isPause) {
  // A trace, not a fault: the error level is kept for faults of the code or the content.
  Log::Info("UUU: PageSpecialOffer: IPageSpecialOffer: IAPage.SetPause: _isPause = {}",
            isPause ? "True" : "False");
  SetEnabled(!isPause);
}

}  // namespace Wubo::SDK::UI::GameOffer
