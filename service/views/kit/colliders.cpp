/*
 * Switches, places and sizes three invisible press blockers, each independently of the others.
 * Switching one off keeps its place and size, and sizes are taken only when a size method is
 * called, so a change of banner or screen needs another call.
 */
#include "service/views/kit/colliders.h"

#include "engine/content/registry.h"
#include "service/facade/facade.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::SDK::UI::Colliders, Component, mh_colliderBanner2D, mh_colliderGameOffer2D,
                   mh_colliderFullScreen2D);

namespace Wubo::SDK::UI {

void Colliders::Init() {
  // The first instance stays the shared one.
  if (!mi_this) mi_this = this;
}

void Colliders::CloseEarly() {
  SetBanner(false);
  SetGameOffer(false);
  SetFullScreen(false);
}

void Colliders::SetBanner(bool isActive) { mh_colliderBanner2D->GetNode().SetActive(isActive); }

void Colliders::SetBannerPosition(float posX, float posY) {
  mh_colliderBanner2D->GetNode().SetLocalPosition(Vec2{posX, posY});
}

void Colliders::SetBannerSize() {
  constexpr float kBannerAspect = 6.4f;
  const float height = IWuboAds::mi_ads->BannerGetHeight() * kViewHeight;
  mh_colliderBanner2D->size = {kBannerAspect * height, height};
  // The node marks the middle of the lower edge, so the box is raised by half its height: 0.25
  // high gives 1.6 wide and an offset of 0.125.
  mh_colliderBanner2D->offset = {0, height / 2};
}

void Colliders::SetGameOffer(bool isActive) { mh_colliderGameOffer2D->GetNode().SetActive(isActive); }

void Colliders::SetGameOfferPosition(float posX, float posY) {
  mh_colliderGameOffer2D->GetNode().SetLocalPosition(Vec2{posX, posY});
}

void Colliders::SetGameOfferSize(Vec2 size, Vec2 offset) {
  mh_colliderGameOffer2D->size = size;
  mh_colliderGameOffer2D->offset = offset;
}

void Colliders::SetFullScreen(bool isActive) { mh_colliderFullScreen2D->GetNode().SetActive(isActive); }

void Colliders::SetFullScreenSize() { mh_colliderFullScreen2D->size = WuboViews::mi_this->screenFullSize(); }

}  // namespace Wubo::SDK::UI
