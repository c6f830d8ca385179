/*
 * Gives the service views their buttons: placing, hit areas, the bounce on a press, and two
 * special kinds, an underlined link and a language row. A press goes from `Click` through the
 * `IEClick` routine to `OnClick`, which hands the button to the stored callback once the bounce is
 * over. `m_isClicking` spans that path, and disabling the button in between drops the click.
 */
#include "service/views/kit/button.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "service/views/kit/locales.h"
#include "service/views/kit/view.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/wubo_views.h"
#include "service/views/prompts.h"

REGISTER_COMPONENT(Wubo::SDK::UI::AButton, Component, me_button, m_clickScaleHeight, mh_trans, mh_spRen,
                   mh_boxCollider, mh_text);
REGISTER_COMPONENT(Wubo::SDK::UI::ButtonTextLine, Wubo::SDK::UI::AButton);
REGISTER_COMPONENT(Wubo::SDK::UI::LanguagesButton, Wubo::SDK::UI::AButton, mh_sprFlag);

namespace Wubo::SDK::UI {
namespace {

// One bounce takes 1 / 4.44, about 0.225 seconds.
constexpr float kClicksPerSecond = 4.44f;
// Corner radii are in the panel texture's pixels.
constexpr float kButtonCornerRadius = 34;
constexpr float kLanguageCornerRadius = 60;
constexpr float kLanguageDepth = -0.1f;
constexpr float kUnderlineShare = 0.1f;

// The radius shrinks as the pixels per unit grow: 60 pixels are 0.06 units at 1000 per unit, and
// 0.1 at 600.
void SetRoundPanel(AButton& button, float posX, float posY, Vec2 size, float pixelPerUnit,
                   float cornerRadius) {
  button.Set(posX, posY, ViewResources::mi_this->rect_180_angle_0_texture(), ViewResources::kPanelBorder,
             pixelPerUnit, size);
  button.spRen().material.cornerRadius = cornerRadius;
}

}  // namespace

void AButton::SetCornerRadiusWithText(AButton& button, float posX, float posY, Vec2 size, int fontSize,
                                      float pixelPerUnit) {
  SetRoundPanel(button, posX, posY, size, pixelPerUnit, kButtonCornerRadius);
  AView::SetTextMeshInfo(button.text(), TextAnchor::MiddleCenter, fontSize, 0, 0);
}

void AButton::onWired() {
  DefaultToOwn(mh_trans, mh_boxCollider);
  DefaultToDescendants(mh_spRen, mh_text);
}

void AButton::Set(float posLocalX, float posLocalY, const Sprite& texture, float pixelPerUnit) {
  // The hit area is the picture's natural size: 500 by 250 pixels at 1000 per unit make 0.5 by
  // 0.25.
  Set(posLocalX, posLocalY, texture, ViewResources::kCenter, pixelPerUnit,
      texture.PixelSize() / pixelPerUnit);
}

void AButton::Set(float posLocalX, float posLocalY, const Sprite& texture, Vec2 pivot, float pixelPerUnit,
                  Vec2 sizeCollider) {
  mh_trans->SetLocalPosition(Vec2{posLocalX, posLocalY});
  mh_spRen->sprite = ViewResources::CreateSprite(texture, pivot, pixelPerUnit);
  // Drops a size left by the nine-sliced overload, which would otherwise still apply to this
  // picture.
  mh_spRen->size.reset();
  mh_boxCollider->size = sizeCollider;
}

void AButton::Set(float posLocalX, float posLocalY, const Sprite& texture, SpriteBorder border,
                  float pixelPerUnit, Vec2 size) {
  mh_trans->SetLocalPosition(Vec2{posLocalX, posLocalY});
  mh_spRen->sprite = ViewResources::CreateSprite(texture, border, pixelPerUnit);
  mh_spRen->SetSize(size);
  mh_boxCollider->size = size;
}

void AButton::Click(DL_OnClick onClick) {
  // A second press during the bounce returns here, so its callback is discarded and the first one
  // stays.
  if (std::exchange(m_isClicking, true)) return;
  m_onClick = std::move(onClick);
  RestartRoutine(m_clickRoutine, IEClick());
}

Routine AButton::IEClick() {
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += Time::Delta() * kClicksPerSecond;
    mh_trans->SetLocalScale(1 + WuboViews::mi_this->acButtonClick().Evaluate(t) * m_clickScaleHeight);
  }
  // The last step may carry `t` past 1, so the scale is put back exactly rather than left to the
  // curve.
  mh_trans->SetLocalScale(1);
  OnClick();
}

void AButton::OnClick() {
  // Flag and callback are cleared before the call, so the handler may start a new click, or
  // disable the button without `onDisabled` stopping the routine that is still running it.
  m_isClicking = false;
  const DL_OnClick onClick = std::exchange(m_onClick, {});
  // This kind never calls the stored callback; its press goes to the shared popup, or nowhere if
  // there is none.
  if (me_button != EButton::_WENT_WRONG_YES) {
    onClick(*this);
  } else if (IViewWentWrong::mi_this) {
    // Another view may have taken the hit test while the popup lies on top.
    IViewWentWrong::mi_this->Click();
  }
}

void AButton::onDisabled() {
  if (!std::exchange(m_isClicking, false)) return;
  m_clickRoutine.Stop();
  m_onClick = {};
  mh_trans->SetLocalScale(1);
}

void ButtonTextLine::SetLanguage(const std::string& textLocale) {
  AButton::SetLanguage(textLocale);
  // The new text has to be in place first, since the underline and the hit area are measured from
  // it.
  FitToText();
}

void ButtonTextLine::SetPortrait(TextAnchor anchor, int fontSize, float colliderSizeY) {
  text().anchor = anchor;
  SetFontSize(text(), fontSize);
  boxCollider().size.y = colliderSizeY;
  spRen().sprite = ViewResources::mi_this->rect_180_angle_0_pivol_center();
  // The underline is centred on the lower edge of the hit area: a height of 0.1 puts it at -0.05,
  // 0.01 thick.
  spRen().GetNode().SetLocalY(-colliderSizeY / 2);
  spRen().SetHeight(colliderSizeY * kUnderlineShare);
  FitToText();
}

void ButtonTextLine::FitToText() {
  const float width = WuboViews::mi_this->GetWidthTextMesh(text());
  // The anchor decides where the text lies: left-anchored and 0.6 wide, its middle is at 0.3, and
  // both box and underline move there.
  const float middle = text().LocalBounds().Center().x;
  boxCollider().size.x = width;
  boxCollider().offset = {middle, 0};
  spRen().GetNode().SetLocalX(middle);
  spRen().SetWidth(width);
}

void LanguagesButton::Init(int languageID, const Sprite& iconFlag) {
  m_languageID = languageID;
  mh_sprFlag->sprite = iconFlag;
}

void LanguagesButton::SetLanguage(const std::string& textLocale) {
  // The argument is a key prefix, not the label: "x" with language 3 looks up "xlan3". `Init` must
  // have set the number before.
  AButton::SetLanguage(Locales::mi_this->GetLocale(textLocale + "lan" + std::to_string(m_languageID)));
}

void LanguagesButton::SetActive() { spRen().color = WuboViews::mi_this->GetButtonColorActive(); }

void LanguagesButton::SetDisabled() { spRen().color = WuboViews::mi_this->GetButtonColorDisabled(); }

void LanguagesButton::SetPortrait(float posX, float posY) {
  Place(posX, posY, {.fontSize = 55, .pixelPerUnit = 1000, .size = {1, 0.13f}});
}

void LanguagesButton::SetLandscape(float posX, float posY) {
  Place(posX, posY, {.fontSize = 70, .pixelPerUnit = 600, .size = {1.1f, 0.19f}});
}

void LanguagesButton::Place(float posX, float posY, const Layout& layout) {
  SetFontSize(text(), layout.fontSize);
  SetRoundPanel(*this, posX, posY, layout.size, layout.pixelPerUnit, kLanguageCornerRadius);
  // Set separately, because placing the panel changes only x and y.
  trans().SetLocalZ(kLanguageDepth);
}

}  // namespace Wubo::SDK::UI
