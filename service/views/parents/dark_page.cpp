/*
 * Runs the shared opening and closing of full-screen pages: each waits for IFader to reach black,
 * then changes page and background in one step. Derived pages fill themselves in OnOpening and
 * tidy up in OnClosing, while m_onFinish carries the caller's callback from Open to Close.
 */
#include "service/views/parents/dark_page.h"

#include "engine/content/registry.h"
#include "service/facade/fader.h"
#include "service/views/kit/views_parent.h"
#include "service/views/parents/settings.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ADarkPage, Wubo::SDK::UI::AScreen, mc_butQuit);

namespace Wubo::SDK::UI {
namespace {

constexpr Color kDarkBlue{0, 0.0509f, 0.2156f};

struct CloseButtonLayout {
  float fromRight;
  float y;
  float pixelsPerUnit;
};

constexpr CloseButtonLayout kPortrait{.fromRight = 0.08f, .y = 0.88f, .pixelsPerUnit = 1400};
constexpr CloseButtonLayout kLandscape{.fromRight = 0.21f, .y = 0.8f, .pixelsPerUnit = 750};

}  // namespace

void ADarkPage::LayOut() {
  const auto [fromRight, y, pixelsPerUnit] = ByOrientation(kPortrait, kLandscape);
  // The left edge is mirrored to get the right one: with xLeft at -0.5, portrait puts the button
  // at 0.5 - 0.08 = 0.42.
  mc_butQuit->Set(-WuboViews::mi_this->xLeft() - fromRight, y,
                  Settings::Instance().resources().textureClosed_full, pixelsPerUnit);
}

void ADarkPage::Open(DL_OnDone onBlack, DL_OnDone onFinish) {
  m_onFinish = std::move(onFinish);
  const auto appear = [this, onBlack] {
    onBlack();
    OnOpening();
    ViewsParent::mi_this->SetBackgroundShow(kDarkBlue);
    SetActive_On();
  };
  IFader::mi_this->StartingTo100(appear, {});
}

void ADarkPage::Close() {
  const auto vanish = [this] {
    OnClosing();
    ViewsParent::mi_this->SetBackgroundHide();
    SetActive_Off();
    // Comes last, so the caller finds the page already off.
    m_onFinish.CallOnce();
  };
  IFader::mi_this->StartingTo100(vanish, {});
}

void ADarkPage::CloseEarly() {
  if (IsShown()) SetActive_Off();
}

}  // namespace Wubo::SDK::UI
