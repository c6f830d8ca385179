/*
 * Lays out, fills and runs a full-view ad for one creative at a time. `Show` keeps the creative
 * and its unit and queues `Open`, which either reports a failure to the unit or shows the view and
 * starts the countdown that unlocks the close button. `LayOut` and `Open` both go through
 * `SetSprites`, so an orientation method has to set `m_layout` before the pictures can get their
 * sizes. `OnClosing` lets go of the unit and hides the view.
 */
#include "service/views/ads/view_interstitial.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "service/core/main_thread_queue.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewInterstitial, Wubo::SDK::UI::ViewAdUnits, mh_objLeft, mh_butQuit,
                   mh_butQuitIcon, mh_spRenWuboAds, mh_spRenScreen, mh_spRenIcon, mh_objCenter, mh_textTitle,
                   mh_textDesc, mmh_spRenStars, mh_spRenFonBotton, mh_spRenButtonInstallPortrait,
                   mh_spRenButtonInstallLandscape, mr_textureClosed_bg, mr_textureClosed_icon);

namespace Wubo::SDK::UI {
namespace {

constexpr Vec2 kScreenPixels{804, 452};
constexpr Vec2 kTopCenter{0.5f, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr float kStarPixelsPerUnit = 1000;
/// The maker's mark is drawn this many pixels high, at each layout's own pixels per unit.
constexpr float kMarkPixelHeight = 40;
constexpr int kTitleFontSize = 100;
constexpr int kDescriptionFontSize = 55;
/// Of the icon's side.
constexpr float kIconCornerShare = 0.2f;

// The box takes its centre from the picture's bounds, because a pivot away from the middle shifts
// the picture off its node: one hung from its top centre and 0.8 high needs an offset of -0.4 in
// y. The picture must be set first, and its node must carry a `BoxCollider2D`.
void FitColliderToPicture(const SpriteRenderer& picture) {
  const auto collider = picture.GetComponent<BoxCollider2D>();
  collider->size = picture.Size();
  collider->offset = picture.LocalBounds().Center();
}

}  // namespace

void ViewInterstitial::Init() {
  if (mi_this) return;
  mi_this = this;
  mi_resources = this;
  GetNode().SetActive(false);
}

void ViewInterstitial::SetPortrait() {
  const float width = WuboViews::mi_this->screenFullSize().x;
  // The screenshot's height is derived from the view's width, so that a picture of 804 by 452
  // pixels fills it from side to side: a width of 1.2 gives 1.2 * 452 / 804, about 0.675.
  LayOut({.isPortrait = true,
          .closeAt = {0.08f, -0.1f},
          .closePixelsPerUnit = 1400,
          .countdownFontSize = 90,
          .markAt = {0.044f, -1.613f},
          .markHeight = kMarkPixelHeight / 1500,
          .screenHeight = width * kScreenPixels.y / kScreenPixels.x,
          .iconAt = {0, 0.19f},
          .iconSide = 0.233f,
          .centerY = -0.27f,
          .titleWidth = width * (WuboViews::mi_this->isSquare() ? 0.66f : 0.8f),
          .descriptionWidth = width * 0.9f,
          .bandHeight = 0.38f,
          .installHeight = 0.226f});
}

void ViewInterstitial::SetLandscape() {
  LayOut({.isPortrait = false,
          .closeAt = {0.13f, -0.1f},
          .closePixelsPerUnit = 750,
          .countdownFontSize = 130,
          .markAt = {0.089f, -1.98f},
          .markHeight = kMarkPixelHeight / 1300,
          .screenHeight = 1.48f,
          .iconAt = {-0.8f, -0.7f},
          .iconSide = 0.38f,
          .centerY = -0.75f,
          .titleWidth = 1.2f,
          .descriptionWidth = 1.2f,
          .bandHeight = 0.52f,
          .installHeight = 0.371f});
}

void ViewInterstitial::LayOut(const Layout& layout) {
  // Kept for `SetSprites`, which reads the sizes both below and when `Open` calls it later.
  m_layout = layout;
  const IViewResources& resources = *ViewResources::mi_this;
  const IViewResources_WuboAds& art = resources.iWuboAds();

  mh_objLeft->SetLocalX(WuboViews::mi_this->xLeft());
  mh_butQuit->Set(layout.closeAt.x, layout.closeAt.y, mr_textureClosed_bg, layout.closePixelsPerUnit);
  SetFontSize(mh_butQuit->text(), layout.countdownFontSize);
  mh_butQuitIcon->sprite = ViewResources::CreateSprite(mr_textureClosed_icon, layout.closePixelsPerUnit);
  SetPicture(*mh_spRenWuboAds, art.wuboAds(), kBottomLeft,
             AtHeight(art.wuboAds().PixelSize(), layout.markHeight));
  mh_spRenWuboAds->GetNode().SetLocalPosition(layout.markAt);

  // The result is ignored here: with no creative yet, its pictures and texts stay as they are, and
  // `Open` fills them in.
  SetSprites();
  mh_spRenIcon->GetNode().SetLocalPosition(layout.iconAt);
  mh_objCenter->SetLocalY(layout.centerY);
  for (const auto& star : mmh_spRenStars) {
    star->sprite = ViewResources::CreateSprite(art.interStar(), kStarPixelsPerUnit);
  }

  mh_spRenFonBotton->sprite = resources.rect_180_angle_0_pivol_bottonCenter();
  mh_spRenFonBotton->SetSize({WuboViews::mi_this->screenFullSize().x, layout.bandHeight});
  mh_spRenButtonInstallPortrait->GetNode().SetActive(layout.isPortrait);
  mh_spRenButtonInstallLandscape->GetNode().SetActive(!layout.isPortrait);
  SpriteRenderer& install =
      layout.isPortrait ? *mh_spRenButtonInstallPortrait : *mh_spRenButtonInstallLandscape;
  const Sprite face = layout.isPortrait ? art.interInstallPortrait() : art.bannerInstall();
  SetPicture(install, face, ViewResources::kCenter, AtHeight(face.PixelSize(), layout.installHeight));
  FitColliderToPicture(install);
}

bool ViewInterstitial::SetSprites() {
  if (!mi_onLoaderAdUnit) return false;
  const Ads::IOnLoaderAdUnit& creative = *mi_onLoaderAdUnit;
  // Nothing has been changed up to here, so a creative that lacks a picture leaves the former
  // content whole.
  if (!creative.GetIcon() || !creative.GetScreen()) return false;

  SetPicture(*mh_spRenIcon, creative.GetIcon(), ViewResources::kCenter,
             {m_layout.iconSide, m_layout.iconSide});
  // The radius is in the icon's own pixels and so follows its resolution: a height of 256 gives
  // 51.2.
  mh_spRenIcon->material.cornerRadius = kIconCornerShare * creative.GetIcon().PixelSize().y;
  FitColliderToPicture(*mh_spRenIcon);
  SetPicture(*mh_spRenScreen, creative.GetScreen(), kTopCenter,
             AtHeight(kScreenPixels, m_layout.screenHeight));
  FitColliderToPicture(*mh_spRenScreen);

  mh_textTitle->text = creative.GetTitle();
  FitText(*mh_textTitle, kTitleFontSize, m_layout.titleWidth);
  mh_textDesc->text = creative.GetDescription();
  FitText(*mh_textDesc, kDescriptionFontSize, m_layout.descriptionWidth);
  return true;
}

void ViewInterstitial::Show(Ref<Ads::IOnLoaderAdUnit> loader, Ref<Platforms::IOnClientAdUnit> unit,
                            const std::string& urlClick, int timeShow) {
  Keep(loader, unit, urlClick);
  // Announced at once, before the queued `Open` runs; a failure there takes it back with
  // `OnViewHiddenExceptSmall`.
  ViewsParent::mi_this->OnViewShowedExceptSmall();
  MainThreadQueue::Instance().Enqueue({this, [this, timeShow] { Open(timeShow); }});
}

void ViewInterstitial::Open(int timeShow) {
  if (!SetSprites()) {
    ViewsParent::mi_this->OnViewHiddenExceptSmall();
    // The exchange empties the member, so the unit hears of the failure once and a later
    // `OnClosing` finds nothing to tell.
    if (const auto unit = std::exchange(mi_onClientAdUnit, {})) {
      unit->OnFailedToLoad(Ads::EAdUnitLoadFailed::_ERROR_SHOW_ERROR, "a picture is missing");
    }
    return;
  }
  SetActive_On();
  ViewsParent::mi_this->SetBackgroundShowBlackAlpha(1);
  RestartRoutine(m_countdown, CountDown(timeShow));
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnShowing();
}

Routine ViewInterstitial::CountDown(int timeShow) {
  SetClosable(false);
  // The number drops once a second: 45 is cut to 30 and shows 30 down to 1, while zero or less
  // skips the loop and unlocks the button at once.
  for (timeShow = std::min(timeShow, kLongestCountdown); timeShow > 0; --timeShow) {
    mh_butQuit->text().text = std::to_string(timeShow);
    co_await Seconds(1);
  }
  SetClosable(true);
}

// The number and the cross take turns, and the collider goes with the cross, so the button has no
// hit area while the number is up.
void ViewInterstitial::SetClosable(bool isClosable) {
  mh_butQuit->text().GetNode().SetActive(!isClosable);
  mh_butQuitIcon->GetNode().SetActive(isClosable);
  mh_butQuit->boxCollider().SetEnabled(isClosable);
}

void ViewInterstitial::OnGateClosed() {
  // It may have been closed by a tap that was still bouncing.
  if (!IsActiveAndEnabled()) return;
  SetActive_On();
  ViewsParent::mi_this->OnViewShowedExceptSmall();
}

void ViewInterstitial::OnClosing() {
  // The member is emptied before the calls, so a callback that leads back here does not tell the
  // unit twice. `OnClosed` comes before `OnDestroy`.
  if (const auto unit = std::exchange(mi_onClientAdUnit, {})) {
    unit->OnClosed();
    unit->OnDestroy();
  }
  ViewsParent::mi_this->SetBackgroundHide();
  SetActive_Off();
  ViewsParent::mi_this->OnViewHiddenExceptSmall();
}

void ViewInterstitial::CloseEarly() {
  if (IsActiveAndEnabled()) OnClosing();
}

}  // namespace Wubo::SDK::UI
