/*
 * Runs the parents' settings from the gate to the return to the game. Show puts up the pattern and
 * asks the gate; a yes stores the closing callbacks and opens the main page, while another answer
 * takes everything down again. While open, the tabs swap one page for another, and the pages pass
 * the clicks they don't handle back to OnClick. Closing goes through the fader, or at once through
 * Cancel, and both ways run Uncover before Finish. The state tells Cancel and LayOut how far the
 * opening has got.
 */
#include "service/views/parents/settings.h"

#include <array>

#include "engine/content/registry.h"
#include "service/facade/fader.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"
#include "service/views/parents/languages.h"
#include "service/views/parents/legal.h"
#include "service/views/parents/settings_pages.h"
#include "service/views/prompts.h"

REGISTER_RECORD(Wubo::SDK::UI::SettingsResources, textureSwitchBg, textureSwitchPoint, textureIconMusic,
                textureIconSound, textureClosed_full);
REGISTER_COMPONENT(Wubo::SDK::UI::Settings, Component, mh_transLeft, mh_transRight, mc_spRenTopFon,
                   mh_butPlay, mc_viewSettingMain, mc_viewSettingLegal, mc_viewSettingSupport,
                   ml_buttonSubViewType, mr_resources);

namespace Wubo::SDK::UI {
namespace {

constexpr char kCategory[] = "viewSettings";
// In the order of Pages() and of ml_buttonSubViewType, since all three are matched by index.
constexpr std::array kTabKeys{"HSettings", "HLegal", "HSupport"};
constexpr Vec3 kPatternPlace{0, 0, -0.01f};
constexpr Color kPatternColor{0, 0.7216f, 1, 0.0862f};
constexpr float kPlayCornerRadius = 37;
constexpr float kPlayOutline = 13;

struct Layout {
  float bandHeight;
  Vec2 playPlace;
  Vec2 playSize;
  float playPixelsPerUnit;
  int playFont;
  float tabY;
  int tabFont;
  float tabHeight;
  float tabMargin;
  float tabGap;
};

constexpr Layout kPortrait{.bandHeight = 0.191f,
                           .playPlace = {0, -1.81f},
                           .playSize = {0.53f, 0.15f},
                           .playPixelsPerUnit = 840,
                           .playFont = 40,
                           .tabY = -0.1515f,
                           .tabFont = 30,
                           .tabHeight = 0.034f,
                           .tabMargin = 0.034f,
                           .tabGap = 0.034f};
constexpr Layout kLandscape{.bandHeight = 0.278f,
                            .playPlace = {-0.44f, -0.144f},
                            .playSize = {0.692f, 0.244f},
                            .playPixelsPerUnit = 420,
                            .playFont = 80,
                            .tabY = -0.2f,
                            .tabFont = 60,
                            .tabHeight = 0.064f,
                            .tabMargin = 0.08f,
                            .tabGap = 0.055f};

}  // namespace

// Show pairs this order with the tab buttons to decide which are visible, so a new page needs its
// place in the tabs and in kTabKeys as well.
std::vector<Ref<Settings::Page>> Settings::Pages() const {
  return {mc_viewSettingMain, mc_viewSettingLegal, mc_viewSettingSupport};
}

void Settings::Init() {
  // The first call claims the shared instance and prepares the pages; a later one changes nothing.
  if (mi_this) return;
  mi_this = this;
  for (const auto& page : Pages()) page->Init();
  AView::SetRoundOutlineColor(mh_butPlay->spRen(), kPlayCornerRadius, kPlayOutline, Color{});
  GetNode().SetActive(false);
}

void Settings::SetLanguage() {
  for (const auto& page : Pages()) page->SetLanguage();
  for (std::size_t i = 0; i < kTabKeys.size(); ++i) {
    ml_buttonSubViewType.at(i)->SetLanguage(Localized(kCategory, kTabKeys[i]));
  }
  // The tabs stand at distances measured from their words, so new words mean new places.
  AutoCorectorForButtons();
  mh_butPlay->SetLanguage(Localized(kCategory, "HPlay"));
}

void Settings::LayOut() {
  for (const auto& page : Pages()) page->LayOut();
  const Layout layout = ByOrientation(kPortrait, kLandscape);
  const float xLeft = WuboViews::mi_this->xLeft();
  mh_transLeft->SetLocalX(xLeft);
  // In landscape the right anchor mirrors the left edge; in portrait it sits in the middle.
  mh_transRight->SetLocalX(ByOrientation(0.0f, -xLeft));
  mc_spRenTopFon->sprite = ViewResources::mi_this->rect_180_angle_0_pivol_topCenter();
  // The screen is centred on zero, so its full width is twice the left edge with the sign turned:
  // -0.5 gives 1.
  mc_spRenTopFon->SetSize({-2 * xLeft, layout.bandHeight});
  mh_butPlay->Set(layout.playPlace.x, layout.playPlace.y, ViewResources::mi_this->rect_180_angle_0_texture(),
                  ViewResources::kPanelBorder, layout.playPixelsPerUnit, layout.playSize);
  AView::SetTextMeshInfo(mh_butPlay->text(), TextAnchor::MiddleCenter, layout.playFont, 0, 0);
  for (const auto& tab : ml_buttonSubViewType) {
    tab->trans().SetLocalY(layout.tabY);
    tab->SetPortrait(TextAnchor::MiddleLeft, layout.tabFont, layout.tabHeight);
  }
  AutoCorectorForButtons();
  // The pattern takes the size of the screen, so it has to be set again when the window turns, at
  // the gate as well as behind an open page.
  if (m_state != State::Closed) ShowPattern();
}

void Settings::AutoCorectorForButtons() {
  const Layout layout = ByOrientation(kPortrait, kLandscape);
  float x = layout.tabMargin;
  for (const auto& tab : ml_buttonSubViewType) {
    // A hidden tab takes no room, so those after it move up and leave no hole.
    if (!tab->GetNode().IsActive()) continue;
    tab->trans().SetLocalX(x);
    // In portrait the first tab starts at 0.034. If its text measures 0.2, its touch box is 0.234
    // wide and the next tab starts at 0.268.
    const float width = WuboViews::mi_this->GetWidthTextMesh(tab->text()) + layout.tabGap;
    // The letters alone are too small for a finger.
    tab->boxCollider().size = {width, layout.bandHeight};
    x += width;
  }
}

void Settings::ShowPattern() {
  ViewsParent::mi_this->SetBgPatternShow(GetNode(), kPatternPlace, WuboViews::mi_this->screenFullSize(),
                                         kPatternColor);
}

void Settings::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onCancel,
                    DL_OnDone onFinish) {
  // Set before the gate is asked, so that a Cancel or a change of layout in the meantime finds the
  // settings under way.
  m_state = State::AtGate;
  ShowPattern();
  onBeforeShowing();
  IViewParentControl::mi_this->Show([this, onAfterShowing, onCancel, onFinish](EButtonResponse answer) {
    // Whatever is not a yes counts as a refusal. CloseEarly has set the state to Closed by the
    // time the callbacks run, and neither the finish callback nor the one for changed settings is
    // called.
    if (answer != EButtonResponse::_YES) {
      CloseEarly();
      ViewsParent::mi_this->SetBgPatternHide();
      ViewsParent::mi_this->SetBackgroundHide();
      onAfterShowing();
      onCancel();
      return;
    }
    m_state = State::Open;
    m_onAfterShowing = onAfterShowing;
    m_onFinish = onFinish;
    // A page without a button that leads somewhere has no tab.
    const auto pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i)
      ml_buttonSubViewType.at(i)->GetNode().SetActive(pages[i]->OffersAny());
    // Has to follow the loop above, because it skips the inactive tabs.
    AutoCorectorForButtons();
    GetNode().SetActive(true);
    SetViewSettingActive(mc_viewSettingMain);
    IFader::mi_this->StartingFrom50({});
  });
}

// An empty page just hides the current one, which is how Uncover uses it. Choosing the page
// already shown hides it and shows it afresh.
void Settings::SetViewSettingActive(Ref<Page> page) {
  if (mi_viewSettingActive) mi_viewSettingActive->Hide();
  mi_viewSettingActive = page;
  if (page) page->Show();
}

void Settings::OnClick(AButton& button) {
  switch (button.eButton()) {
    case EButton::_QUIT:
      return Hide();
    case EButton::_VIEW_SETTING_MAIN:
      return SetViewSettingActive(mc_viewSettingMain);
    case EButton::_VIEW_SETTING_LEGAL:
      return SetViewSettingActive(mc_viewSettingLegal);
    case EButton::_VIEW_SETTING_SUPORT:
      return SetViewSettingActive(mc_viewSettingSupport);
    default:
      return;
  }
}

void Settings::Hide() {
  // The state stays Open until Finish, so a Cancel that comes during the fade still closes at
  // once.
  IFader::mi_this->StartingTo100({this, &Settings::Uncover}, {this, &Settings::Finish});
}

void Settings::Uncover() {
  SetViewSettingActive({});
  GetNode().SetActive(false);
  ViewsParent::mi_this->SetBgPatternHide();
  ViewsParent::mi_this->SetBackgroundHide();
  // The game hears of changed settings before it hears that it is uncovered.
  m_onSettingUpdate.CallOnce();
  m_onAfterShowing.CallOnce();
}

void Settings::Finish() {
  m_state = State::Closed;
  m_onFinish.CallOnce();
}

void Settings::Cancel() {
  if (m_state == State::Closed) return;
  // The gate stands either before the settings, or before a legal text's link.
  IViewParentControl::mi_this->Cancel();
  // Read again after the call to the gate: a refusal answered within it goes through CloseEarly
  // and leaves the state Closed, with the callbacks already called. The steps below are for
  // settings that were open.
  if (m_state != State::Open) return;
  // Takes the place of the fade, so Uncover and Finish are called by hand below, in the order the
  // fader would use. The language chooser and the legal text are closed first, as either may be
  // covering the settings.
  IFader::mi_this->Set_0();
  ViewLanguages::mi_this->CloseEarly();
  ViewLegal::mi_this->CloseEarly();
  WuboViews::mi_this->SetLanguage();
  Uncover();
  Finish();
}

// Takes the screen down without a fade and without calling a callback; that is left to the caller,
// as in the refusal branch of Show.
void Settings::CloseEarly() {
  m_state = State::Closed;
  if (mi_viewSettingActive) mi_viewSettingActive->CloseEarly();
  GetNode().SetActive(false);
}

}  // namespace Wubo::SDK::UI
