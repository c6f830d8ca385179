/*
 * Lays out the house banner's strip, fills it from a creative and moves it to an edge or a corner
 * of the screen. Nearly all sizes are multiples of m_bannerHeight, which LayOut sets, so until
 * then SetSprites draws nothing and the strip stays hidden. LayOut itself can hide the strip but
 * does not show it; Show and SetPause do that through SetShown. Colliders is told of each change
 * of size, place and visibility.
 */
#include "service/views/ads/view_banner.h"

#include "engine/content/registry.h"
#include "service/core/wsdk.h"
#include "service/facade/facade.h"
#include "service/views/kit/colliders.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewBanner, Wubo::SDK::UI::ViewAdUnits, mh_coll2DRedirect,
                   mh_spRenImageOnly, mh_objTypeStandart, mh_spRenScreen, mh_textTitle, mh_spRenIcon,
                   mh_spRenButtonInstall, mh_spRenBackground, mh_spRenWuboAds);

namespace Wubo::SDK::UI {
namespace {

constexpr Vec2 kScreenPixels{246, 120};

// In heights of the strip.
constexpr float kWidth = 6.4f;
// The right edge of the icon is at 3.2 - 1.01 = 2.19 heights. The install button, one height wide,
// begins at 2.2, so a gap of 0.01 remains.
constexpr float kIconRight = kWidth / 2 - 1.01f;
constexpr float kTitleY = 0.6f;
constexpr float kTitleSize = 0.26f;
constexpr float kTitleWidth = 2.2f;
constexpr float kMarkHeight = 0.1f;
constexpr float kMarkY = 0.07f;

constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomCenter{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};

}  // namespace

void ViewBanner::Init() {
  if (mi_this) return;
  mi_this = this;
  GetNode().SetActive(false);
}

void ViewBanner::LayOut() {
  const float height = m_bannerHeight = kViewHeight * WSDK::mi_this->BannerGetHeight();
  if (height <= 0) return Hide();
  const Vec2 strip{kWidth * height, height};
  const IViewResources& resources = *ViewResources::mi_this;
  const Sprite mark = resources.iWuboAds().wuboAds();

  SetPicture(*mh_spRenButtonInstall, resources.iWuboAds().bannerInstall(), kBottomRight, {height, height});
  SetPicture(*mh_spRenWuboAds, mark, kBottomCenter, AtHeight(mark.PixelSize(), kMarkHeight * height));
  mh_spRenBackground->sprite = resources.rect_180_angle_0_pivol_bottonCenter();
  mh_spRenBackground->SetSize(strip);
  // A creative that is already kept has to be drawn again at the new height.
  SetSprites();

  mh_textTitle->GetNode().SetLocalY(kTitleY * height);
  mh_spRenWuboAds->GetNode().SetLocalY(kMarkY * height);
  mh_spRenScreen->GetNode().SetLocalX(-strip.x / 2);
  mh_spRenIcon->GetNode().SetLocalX(kIconRight * height);
  mh_spRenButtonInstall->GetNode().SetLocalX(strip.x / 2);
  mh_coll2DRedirect->size = strip;
  mh_coll2DRedirect->offset = {0, height / 2};
  Colliders::mi_this->SetBannerSize();
  // This comes last because the place depends on the new height.
  SetGravity(IWuboAdsGet::mi_adsGet->eBannerGravity());
}

bool ViewBanner::SetSprites() {
  const float height = m_bannerHeight;
  if (!mi_onLoaderAdUnit || height <= 0) return false;
  const Ads::IOnLoaderAdUnit& creative = *mi_onLoaderAdUnit;
  // The standard form needs both the icon and the screenshot; otherwise the single wide picture is
  // tried.
  const bool isStandard = creative.GetIcon() && creative.GetScreen();
  if (isStandard) {
    SetPicture(*mh_spRenIcon, creative.GetIcon(), kBottomRight, {height, height});
    // The box comes from kScreenPixels and not from the picture, so a strip 0.2 high gives 0.41 by
    // 0.2 for any screenshot.
    SetPicture(*mh_spRenScreen, creative.GetScreen(), kBottomLeft, AtHeight(kScreenPixels, height));
    mh_textTitle->text = creative.GetTitle();
    FitText(*mh_textTitle, static_cast<int>(kTitleSize * height / kUnitsPerFontSize), kTitleWidth * height);
  } else if (creative.GetScreenOnly()) {
    SetPicture(*mh_spRenImageOnly, creative.GetScreenOnly(), kBottomCenter, {kWidth * height, height});
  } else {
    return true;
  }
  mh_objTypeStandart->SetActive(isStandard);
  mh_spRenImageOnly->GetNode().SetActive(!isStandard);
  // Away from the subject of a wide picture.
  mh_spRenWuboAds->GetNode().SetLocalX(isStandard ? 0 : (kMarkHeight + kMarkY - kWidth / 2) * height);
  return true;
}

void ViewBanner::SetGravity(EGravity gravity) {
  using enum EGravity;
  const float extra = kViewHeight * WSDK::mi_this->BannerGetHeightExtra(gravity);
  // The middle of a strip that touches the left edge. With the edge at -1.78 and a height of 0.2
  // it is -1.78 + 0.64 = -1.14, and the right-hand places mirror it to 1.14.
  const float left = WuboViews::mi_this->xLeft() + kWidth / 2 * m_bannerHeight;
  // The origin is on the lower edge, so the whole height is taken off at the top and nothing at
  // the bottom.
  const float top = kViewHeight / 2 - m_bannerHeight - extra;
  const float bottom = extra - kViewHeight / 2;
  const std::map<EGravity, Vec2> places{{TOP, {0, top}},           {BOTTOM, {0, bottom}},
                                        {TOP_LEFT, {left, top}},   {BOTTOM_LEFT, {left, bottom}},
                                        {TOP_RIGHT, {-left, top}}, {BOTTOM_RIGHT, {-left, bottom}}};
  // A gravity that is not in the table leaves the strip where it was.
  if (places.contains(gravity)) GetNode().SetLocalPosition(places.at(gravity));
  const Vec3 place = GetNode().LocalPosition();
  Colliders::mi_this->SetBannerPosition(place.x, place.y);
}

void ViewBanner::Show(Ref<Ads::IOnLoaderAdUnit> loader, Ref<Platforms::IOnClientAdUnit> unit,
                      const std::string& urlClick) {
  Keep(loader, unit, urlClick);
  SetShown(SetSprites());
}

void ViewBanner::SetShown(bool isShown) {
  // Tested here so that the end of a pause cannot bring up a strip that has no creative or no
  // height.
  isShown = isShown && mi_onLoaderAdUnit && m_bannerHeight > 0;
  GetNode().SetActive(isShown);
  Colliders::mi_this->SetBanner(isShown);
}

void ViewBanner::onFrame() {
  // The buttons of other views are not the banner's to click.
  const auto pointer = PrimaryPointer();
  if (pointer && WuboViews::mi_this->ColliderAt(pointer->position) == mh_coll2DRedirect) OnUpdate();
}

void ViewBanner::OnClosing() {
  // The member is emptied before the call, so a second closing finds no client and OnDestroy is
  // not repeated.
  if (const auto unit = std::exchange(mi_onClientAdUnit, {})) unit->OnDestroy();
}

}  // namespace Wubo::SDK::UI
