/*
 * Slides an error panel up over a dimmed screen and hands the player's answer to the caller. Show
 * fills the texts and starts Slide, Click starts GoDown, and both run in m_slide, so only one
 * movement is under way at a time. The shared state is m_risen: SetRisen turns it into the panel's
 * height and the dimmer's alpha, and Slide starts from it.
 */
#include "service/views/parents/error_popup.h"

#include "engine/content/registry.h"
#include "service/views/kit/updater.h"
#include "service/views/kit/view_resources.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewWentWrong, Wubo::SDK::UI::AScreen, mh_trans, mh_spRenBg, mh_spRenFon,
                   mh_collider, mh_textTitle1, mh_textTitle2, mh_textError, mh_butTryNow);

namespace Wubo::SDK::UI {
namespace {

constexpr char kCategory[] = "viewWentWrong";
// A whole slide from 0 to 1 takes 1 / 3.4, about 0.29 seconds.
constexpr float kSlidesPerSecond = 3.4f;
constexpr float kDimmerAlpha = 0.8f;
constexpr float kCornerRadius = 34;
constexpr float kOutline = 6;
constexpr float kSubtitleY = 0.1f;

struct Layout {
  float height;
  float rise;
  int titleFont;
  float titleY;
  int subtitleFont;
  int errorFont;
  float buttonY;
  Vec2 buttonSize;
  int buttonFont;
};

constexpr Layout kPortrait{.height = 0.55f,
                           .rise = 0.75f,
                           .titleFont = 66,
                           .titleY = 0.2f,
                           .subtitleFont = 40,
                           .errorFont = 34,
                           .buttonY = -0.16f,
                           .buttonSize = {0.64f, 0.14f},
                           .buttonFont = 44};
constexpr Layout kLandscape{.height = 0.8f,
                            .rise = 1,
                            .titleFont = 100,
                            .titleY = 0.25f,
                            .subtitleFont = 60,
                            .errorFont = 48,
                            .buttonY = -0.233f,
                            .buttonSize = {0.8f, 0.18f},
                            .buttonFont = 55};

// Landscape uses fixed widths, portrait a share of the screen: a long screen 0.6 wide gives 0.9 *
// 0.6 = 0.54.
float PanelWidth() {
  if (!WuboViews::isScreenPortrait()) return IsLongScreen() ? 1.55f : 1.34f;
  return WuboViews::mi_this->screenFullSize().x * (IsLongScreen() ? 0.9f : 0.74f);
}

}  // namespace

void ViewWentWrong::Init() {
  if (mi_this) return;
  mi_this = this;
  GetNode().SetActive(false);
  SetRoundOutlineColor(*mh_spRenBg, kCornerRadius, kOutline, Color{});
  SetRoundOutlineColor(mh_butTryNow->spRen(), kCornerRadius, kOutline, Color{});
}

void ViewWentWrong::LayOut() {
  const Layout layout = ByOrientation(kPortrait, kLandscape);
  mh_collider->size = WuboViews::mi_this->screenFullSize();
  mh_spRenFon->sprite = ViewResources::mi_this->rect_180_angle_0_pivol_center();
  mh_spRenFon->SetSize(mh_collider->size);
  SetPromptPanel(*mh_spRenBg, {PanelWidth(), layout.height});
  SetTextMeshInfo(*mh_textTitle1, TextAnchor::MiddleCenter, layout.titleFont, 0, layout.titleY);
  SetTextMeshInfo(*mh_textTitle2, TextAnchor::MiddleCenter, layout.subtitleFont, 0, kSubtitleY);
  SetTextMeshInfo(*mh_textError, TextAnchor::MiddleCenter, layout.errorFont, 0, 0);
  mh_butTryNow->trans().SetLocalY(layout.buttonY);
  mh_butTryNow->boxCollider().size = layout.buttonSize;
  SetPromptPanel(mh_butTryNow->spRen(), layout.buttonSize);
  SetFontSize(mh_butTryNow->text(), layout.buttonFont);
  // Height and rise differ by orientation, so the present share is applied again with the new
  // values.
  SetRisen(m_risen);
}

void ViewWentWrong::Show(const std::string& subTitleKey, const std::string& textError,
                         DL_OnButtonResponce onButtonResponce) {
  // One error at a time: a second caller is answered _ESC at once, and the first keeps its texts
  // and callback.
  if (IsShown()) return onButtonResponce(EButtonResponse::_ESC);
  mh_textTitle1->text = Localized(kCategory, "error");
  mh_textTitle2->text = Localized(kCategory, subTitleKey);
  mh_textError->text = "Error Code : " + textError;
  mh_butTryNow->SetLanguage(Localized(kCategory, "tryItNow"));
  m_onButtonResponce = std::move(onButtonResponce);
  // Must come before Slide, which takes m_risen as its starting point.
  SetRisen(0);
  SetActive_On();
  RestartRoutine(m_slide, Slide(1));
}

void ViewWentWrong::SetRisen(float risen) {
  const Layout layout = ByOrientation(kPortrait, kLandscape);
  m_risen = risen;
  mh_spRenFon->SetAlpha(risen * kDimmerAlpha);
  // Half risen in portrait, the panel stands 0.75 * 0.5 = 0.375 above its hidden place, and the
  // dimmer has alpha 0.4.
  mh_trans->SetLocalY(BelowScreen(layout.height) + layout.rise * risen);
}

Routine ViewWentWrong::Slide(float to) {
  return Sweep(m_risen, to, kSlidesPerSecond, [this](float risen) { SetRisen(risen); });
}

void ViewWentWrong::Click() {
  // Taps are dropped while a slide runs, so a second tap can't start GoDown again.
  if (IsShown() && !m_slide.IsRunning()) RestartRoutine(m_slide, GoDown());
}

Routine ViewWentWrong::GoDown() {
  co_await Slide(0);
  // The popup goes off before the answer is given, so a callback that calls Show again gets past
  // its IsShown test.
  SetActive_Off();
  m_onButtonResponce.CallOnce(EButtonResponse::_YES);
}

// Keep this paired with SetActive_Off: one hands OnUpdate to the updater, the other withdraws it.
void ViewWentWrong::SetActive_On() {
  GetNode().SetActive(true);
  Updater::mi_this->SetViewWentWrong({this, &AView::OnUpdate});
}

void ViewWentWrong::SetActive_Off() {
  GetNode().SetActive(false);
  Updater::mi_this->DelViewWentWrong();
}

void ViewWentWrong::CloseEarly() {
  if (IsShown()) SetActive_Off();
}

}  // namespace Wubo::SDK::UI
