/*
 * Gives the house ads' frames their shared drawing helpers and their way from a tap to the link.
 * Keep stores the creative, the client and the link's path, and Redirect takes them through the
 * parental gate.
 */
#include "service/views/ads/view_ad_units.h"

#include "engine/content/registry.h"
#include "engine/platform/open_address.h"
#include "service/views/kit/button.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/wubo_views.h"
#include "service/views/prompts.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewAdUnits, Wubo::SDK::UI::AView);

namespace Wubo::SDK::UI {

void ViewAdUnits::SetUrlDomins(const std::string& click) {
  if (!click.empty()) *m_domenUrlClick = click;
}

void ViewAdUnits::SetPicture(SpriteRenderer& renderer, const Sprite& texture, Vec2 pivot, Vec2 size) {
  // The height decides the pixels per unit: 120 pixels shown 0.3 high make 400.
  renderer.sprite = ViewResources::CreateSprite(texture, pivot, texture.PixelSize().y / size.y);
  renderer.SetSize(size);
}

void ViewAdUnits::FitText(TextRenderer& text, int fontSize, float width) {
  SetFontSize(text, std::max(1, fontSize));
  const float needed = WuboViews::mi_this->GetWidthTextMesh(text);
  // Shrinks in proportion and rounds down: size 40 that needs 2 units where 1 is allowed becomes
  // 20.
  if (needed > width) SetFontSize(text, std::max(1, static_cast<int>(width / needed * fontSize)));
}

void ViewAdUnits::Keep(Ref<Ads::IOnLoaderAdUnit> loader, Ref<Platforms::IOnClientAdUnit> unit,
                       const std::string& urlClick) {
  mi_onLoaderAdUnit = loader;
  mi_onClientAdUnit = unit;
  m_urlClick = urlClick;
}

void ViewAdUnits::OnClick(AButton& button) {
  if (button.eButton() == EButton::_ADS_REDIRECT) Redirect();
  if (button.eButton() == EButton::_ADS_CLOSED) OnClosing();
}

void ViewAdUnits::Redirect() {
  if (m_urlClick.empty() || !IViewParentControl::mi_this) return;
  // Client and address are captured at the tap, because Keep or a closing may change the members
  // before the answer. OnGateClosed runs for a refusal as well.
  const auto onAnswer = [this, unit = mi_onClientAdUnit,
                         address = domenUrlClick() + m_urlClick](EButtonResponse answer) {
    OnGateClosed();
    if (answer != EButtonResponse::_YES) return;
    if (unit) unit->OnClicked();
    OpenAddress(address);
  };
  IViewParentControl::mi_this->Show({this, onAnswer});
}

}  // namespace Wubo::SDK::UI
