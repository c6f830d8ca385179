/*
 * Holds the helpers that the parents' screens share: looking up texts, fitting them to a width,
 * animating a value, opening the site and shaping prompt panels.
 */
#include "service/views/parents/screen.h"

#include "engine/content/registry.h"
#include "engine/platform/open_address.h"
#include "engine/scene/time.h"
#include "service/core/net/net_info.h"
#include "service/facade/facade.h"
#include "service/views/kit/locales.h"
#include "service/views/kit/view_resources.h"

REGISTER_COMPONENT(Wubo::SDK::UI::AScreen, Wubo::SDK::UI::AView);

namespace Wubo::SDK::UI {

std::string Localized(const std::string& category, const std::string& key) {
  // The two parts are joined without a separator: "viewSettings" and "HPlay" look up
  // "viewSettingsHPlay".
  return Locales::mi_this->GetLocale(category + key);
}

void FitFontSize(TextRenderer& text, int fontSize, float width) {
  SetFontSize(text, fontSize);
  const float needed = WuboViews::mi_this->GetWidthTextMesh(text);
  // Takes the width to grow in step with the font size. Size 48 measuring 1.0 against a width of
  // 0.8 gives 38.4, and the cast rounds down to 38.
  if (needed > width) SetFontSize(text, static_cast<int>(static_cast<float>(fontSize) * width / needed));
}

Routine Sweep(float from, float to, float perSecond, std::function<void(float)> step) {
  step(from);
  for (float share = 0; share < 1;) {
    co_await NextFrame();
    // Dividing by the distance makes `perSecond` a speed in the value's own units: 0 to 10 at 5
    // takes two seconds.
    share += Time::Delta() * perSecond / std::abs(to - from);
    step(Lerp(from, to, share));
  }
}

void OpenOnSite(const std::string& path) {
  OpenAddress(Net::AddressOn(IWuboMain::mi_this->urlYourSite(), path));
}

bool HasSite() { return !IWuboMain::mi_this->urlYourSite().empty(); }

bool IsLongScreen() {
  constexpr float kLongAboveAspect = 1.7f;
  return WuboViews::mi_this->aspectRatios() > kLongAboveAspect;
}

void SetPromptPanel(SpriteRenderer& panel, Vec2 size) {
  constexpr float kPixelsPerUnit = 580;
  panel.sprite = ViewResources::CreateSprite(ViewResources::mi_this->rect_180_angle_0_texture(),
                                             ViewResources::kPanelBorder, kPixelsPerUnit);
  panel.SetSize(size);
}

}  // namespace Wubo::SDK::UI
