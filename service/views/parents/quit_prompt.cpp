/*
 * Puts a panel with two buttons over a darkened background and answers _YES or _LAITER. LayOut
 * sizes the panel and PlaceTexts arranges texts and buttons from that size, so the panel has to
 * come first. SetLanguage also calls PlaceTexts, because the buttons are as wide as their labels.
 * Show and Hide change the background, the view and ViewsParent's count of it together.
 */
#include "service/views/parents/quit_prompt.h"

#include "engine/content/registry.h"
#include "service/views/kit/views_parent.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewAppQuitTry, Wubo::SDK::UI::AScreen, mh_spRenBg, mh_textTitle1,
                   mh_textTitle2, mh_butQuit, mh_butLaiter, mh_transAnimal);

namespace Wubo::SDK::UI {
namespace {

constexpr char kCategory[] = "viewAppQuitTry";
constexpr float kVeilAlpha = 0.55f;
constexpr float kPanelAspect = 1.778f;
// These are shares of the panel's size, from its middle.
constexpr Vec2 kTitle1Place{-0.45f, 0.37f};
constexpr Vec2 kTitle2Place{-0.45f, 0.2f};
constexpr Vec2 kLaterPlace{0.44f, -0.3f};
// A second title wider than this share is refitted to the smaller one below: at 0.79 of the panel
// it keeps its font, at 0.81 it is fitted into 0.66.
constexpr float kTitle2MostWidth = 0.8f;
constexpr float kTitle2ShrunkWidth = 0.66f;
constexpr float kButtonMargin = 0.03f;

struct Layout {
  float cornerRadius;
  float outline;
  int title1;
  int title2;
  int button;
  float buttonHeight;
};

Layout CurrentLayout() {
  return ByOrientation<Layout>(
      {.cornerRadius = 34, .outline = 6, .title1 = 55, .title2 = 40, .button = 37, .buttonHeight = 0.1f},
      {.cornerRadius = 48, .outline = 10, .title1 = 110, .title2 = 80, .button = 74, .buttonHeight = 0.15f});
}

// In landscape the height is 1 and only the width varies. In portrait the width leads: a long
// screen 0.6 wide gives 0.54, and a height of 0.54 / 1.778, about 0.3.
Vec2 PanelSize() {
  const auto& views = *WuboViews::mi_this;
  if (!WuboViews::isScreenPortrait()) return {IsLongScreen() ? kPanelAspect : views.aspectRatios(), 1};
  const float width = views.screenFullSize().x * (IsLongScreen() ? 0.9f : 0.7f);
  return {width, width / kPanelAspect};
}

/// The label runs from its place towards the panel's middle. `side` is -1 for the left and 1 for the right.
void PlaceButton(AButton& button, float side, Vec2 panel, const Layout& layout) {
  // Set before the label is measured, since its width depends on the font.
  SetFontSize(button.text(), layout.button);
  const float width = WuboViews::mi_this->GetWidthTextMesh(button.text());
  const Vec2 place = panel * kLaterPlace;
  const Vec2 size{width + 2 * kButtonMargin * panel.x, layout.buttonHeight};
  // The label's outer end stays at 0.44 of the panel, whatever its length. On a panel 1 wide, a
  // label of 0.3 has its middle at 0.44 - 0.15 = 0.29, and its box, 0.36 wide, ends at 0.47.
  button.trans().SetLocalPosition(Vec2{side * (place.x - width / 2), place.y});
  button.boxCollider().size = size;
  SetPromptPanel(button.spRen(), size);
  button.spRen().material.cornerRadius = layout.cornerRadius * 0.8f;
}

}  // namespace

void ViewAppQuitTry::Init() {
  if (mi_this) return;
  mi_this = this;
  GetNode().SetActive(false);
}

void ViewAppQuitTry::SetLanguage() {
  mh_textTitle1->text = Localized(kCategory, "title1");
  mh_textTitle2->text = Localized(kCategory, "title2");
  mh_butQuit->SetLanguage(Localized(kCategory, "butQuit"));
  mh_butLaiter->SetLanguage(Localized(kCategory, "butLaiter"));
  // Without a sprite the panel has no size to place by yet; LayOut calls PlaceTexts itself once it
  // has one.
  if (mh_spRenBg->sprite) PlaceTexts();
}

void ViewAppQuitTry::LayOut() {
  const Layout layout = CurrentLayout();
  SetPromptPanel(*mh_spRenBg, PanelSize());
  SetRoundOutlineColor(*mh_spRenBg, layout.cornerRadius, layout.outline, Color{});
  // The drawing is made for a height of 1, so the panel's height is its scale.
  mh_transAnimal->SetLocalScale(mh_spRenBg->Size().y);
  PlaceTexts();
}

void ViewAppQuitTry::PlaceTexts() {
  const Layout layout = CurrentLayout();
  const Vec2 panel = mh_spRenBg->Size();
  const Vec2 title1 = panel * kTitle1Place;
  const Vec2 title2 = panel * kTitle2Place;
  SetTextMeshInfo(*mh_textTitle1, TextAnchor::MiddleLeft, layout.title1, title1.x, title1.y);
  SetTextMeshInfo(*mh_textTitle2, TextAnchor::MiddleLeft, layout.title2, title2.x, title2.y);
  if (WuboViews::mi_this->GetWidthTextMesh(*mh_textTitle2) > kTitle2MostWidth * panel.x) {
    FitFontSize(*mh_textTitle2, layout.title2, kTitle2ShrunkWidth * panel.x);
  }
  // Both buttons use kLaterPlace; the side mirrors it, so this one stands as far left as the other
  // stands right.
  PlaceButton(*mh_butQuit, -1, panel, layout);
  PlaceButton(*mh_butLaiter, 1, panel, layout);
}

void ViewAppQuitTry::Show(DL_OnButtonResponce onButtonResponce) {
  ViewsParent::mi_this->SetBackgroundShowBlackAlpha(kVeilAlpha);
  m_onButtonResponce = std::move(onButtonResponce);
  ViewsParent::mi_this->OnViewShowedExceptSmall();
  SetActive_On();
}

void ViewAppQuitTry::OnClick(AButton& button) {
  const bool isQuit = button.eButton() == EButton::_QUIT;
  // Other buttons neither close the prompt nor use up the callback.
  if (!isQuit && button.eButton() != EButton::_LAITER) return;
  // Hidden before the answer goes out, so the callback may change views without this one in the
  // way.
  Hide();
  m_onButtonResponce.CallOnce(isQuit ? EButtonResponse::_YES : EButtonResponse::_LAITER);
}

void ViewAppQuitTry::Hide() {
  ViewsParent::mi_this->SetBackgroundHide();
  SetActive_Off();
  ViewsParent::mi_this->OnViewHiddenExceptSmall();
}

// Closes without an answer: m_onButtonResponce isn't called.
void ViewAppQuitTry::CloseEarly() {
  if (IsShown()) Hide();
}

}  // namespace Wubo::SDK::UI
