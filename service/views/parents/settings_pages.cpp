/*
 * Implements the three pages of the settings and the switches for music and sound. The base page
 * lays out a column of buttons, leaves out those that IsOffered turns down, and closes the gaps.
 * Each page decides what its own buttons do and hands the remaining clicks to Settings, which
 * changes tabs or closes. Screens that cover a page get a pair of callbacks from it, which pause
 * the settings and later bring the same page back. Switch states are read from the game at each
 * showing and written back after a tap.
 */
#include "service/views/parents/settings_pages.h"

#include "engine/content/registry.h"
#include "service/core/build_config.h"
#include "service/core/main_object.h"
#include "service/core/platform/platform.h"
#include "service/facade/facade.h"
#include "service/views/kit/locales.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"
#include "service/views/parents/languages.h"
#include "service/views/parents/legal.h"
#include "service/views/parents/settings.h"

REGISTER_COMPONENT(Wubo::SDK::UI::_Settings::ButtonSettingSwitch, Wubo::SDK::UI::AButton, mh_spRenIcon,
                   mh_spRenSwitchPoint, mh_spRenRow);
REGISTER_COMPONENT(Wubo::SDK::UI::_Settings::AViewSetting, Wubo::SDK::UI::AScreen, mmh_buttons, mh_butLink);
REGISTER_COMPONENT(Wubo::SDK::UI::_Settings::ViewSettingMain, Wubo::SDK::UI::_Settings::AViewSetting,
                   mc_butMusic, mc_butSound, mh_butLanguageFlag);
REGISTER_COMPONENT(Wubo::SDK::UI::_Settings::ViewSettingLegal, Wubo::SDK::UI::_Settings::AViewSetting);
REGISTER_COMPONENT(Wubo::SDK::UI::_Settings::ViewSettingSupport, Wubo::SDK::UI::_Settings::AViewSetting);

namespace Wubo::SDK::UI::_Settings {
namespace {

constexpr Color kSwitchOn{0.259f, 0.796f, 0.435f};
constexpr Color kSwitchOff{0.773f, 0.8f, 0.831f};
constexpr Color kTabActive{0.1451f, 0.4902f, 0.9059f};
constexpr Color kTabInactive{0.6353f, 0.6784f, 0.8627f};
constexpr Color kPageColor{0.949f, 0.9843f, 0.996f};
constexpr Color kLanguageColor{1, 0, 0};

constexpr float kKnobOnX = 0.04f;
// The sweep runs from 0 to 1, so a switch takes about 0.11 seconds to turn over.
constexpr float kSwitchesPerSecond = 8.9f;
constexpr int kSwitchFont = 64;
constexpr float kMusicY = -0.5f;
constexpr float kCornerRadius = 60;
/// Of a button's width. The rest is its icon's, and as much on the other side.
constexpr float kLabelShare = 0.68f;

struct SwitchLayout {
  float iconPixelsPerUnit;
  float trackPixelsPerUnit;
  float knobPixelsPerUnit;
  float height;
};

struct PageLayout {
  float firstY;
  float rowHeight;
  Vec2 buttonSize;
  float pixelsPerUnit;
  int font;
  float soundY;
};

SwitchLayout CurrentSwitchLayout() {
  return ByOrientation<SwitchLayout>(
      {.iconPixelsPerUnit = 500, .trackPixelsPerUnit = 625, .knobPixelsPerUnit = 1375, .height = 0.135f},
      {.iconPixelsPerUnit = 440, .trackPixelsPerUnit = 540, .knobPixelsPerUnit = 1200, .height = 0.16f});
}

PageLayout CurrentLayout() {
  // The first set is for portrait, the second for landscape.
  return ByOrientation<PageLayout>({.firstY = -0.886f,
                                    .rowHeight = 0.15f,
                                    .buttonSize = {0.8f, 0.12f},
                                    .pixelsPerUnit = 1200,
                                    .font = 48,
                                    .soundY = -0.65f},
                                   {.firstY = -0.92f,
                                    .rowHeight = 0.25f,
                                    .buttonSize = {1.3f, 0.21f},
                                    .pixelsPerUnit = 600,
                                    .font = 60,
                                    .soundY = -0.68f});
}

Color GetColor(bool status) { return status ? kSwitchOn : kSwitchOff; }
float KnobX(bool status) { return status ? kKnobOnX : -kKnobOnX; }
// With a single language there is nothing to choose: the main page greys its language button and
// ignores taps on it.
bool HasChoiceOfLanguages() { return Locales::mi_this->languagesAvailable().size() >= 2; }

/// Where a way out of the main page leads; empty if it is not set.
std::string AddressOf(EButton button) {
  using Platforms::Platform;
  switch (button) {
    case EButton::_MORE_GAMES:
      return Platform::GetUrlMoreGames(MainObject::instance->m_developerName);
    case EButton::_SITE:
      return Platform::GetUrlSite(MainObject::instance->m_urlYourSite);
    case EButton::_RATE:
      return Platform::GetPathRateApp();
    default:
      return {};
  }
}

bool IsDocument(const AButton& button) {
  return button.eButton() == EButton::_PRIVACY_POLICY || button.eButton() == EButton::_TERMS_OF_USE;
}

}  // namespace

// Draws the state without telling the game, so a page can set its switches on opening without a
// needless SetMusic or SetSound.
void ButtonSettingSwitch::SetStatus(bool status) {
  m_status = status;
  mh_spRenSwitchPoint->GetNode().SetLocalX(KnobX(status));
  spRen().color = mh_spRenIcon->color = GetColor(status);
}

Routine ButtonSettingSwitch::IEClick() {
  // m_status keeps the old value during the slide, since both ends of the movement and of the
  // colour are worked out from it in each step.
  co_await Sweep(0, 1, kSwitchesPerSecond, [this](float t) {
    mh_spRenSwitchPoint->GetNode().SetLocalX(Lerp(KnobX(m_status), KnobX(!m_status), t));
    spRen().color = Lerp(GetColor(m_status), GetColor(!m_status), t);
  });
  // The new state must be in place before OnClick, which sends m_status to the game.
  SetStatus(!m_status);
  OnClick();
}

void ButtonSettingSwitch::OnClick() {
  if (eButton() == EButton::_MUSIC) IWuboMain::mi_this->SetMusic(m_status);
  if (eButton() == EButton::_SOUND) IWuboMain::mi_this->SetSound(m_status);
  AButton::OnClick();
}

void ButtonSettingSwitch::LayOut(float posY, float width) {
  const SwitchLayout layout = CurrentSwitchLayout();
  const SettingsResources& pictures = Settings::Instance().resources();
  const Sprite& icon = eButton() == EButton::_MUSIC ? pictures.textureIconMusic : pictures.textureIconSound;
  mh_spRenIcon->sprite = ViewResources::CreateSprite(icon, layout.iconPixelsPerUnit);
  spRen().sprite = ViewResources::CreateSprite(pictures.textureSwitchBg, layout.trackPixelsPerUnit);
  mh_spRenSwitchPoint->sprite =
      ViewResources::CreateSprite(pictures.textureSwitchPoint, layout.knobPixelsPerUnit);
  SetFontSize(text(), kSwitchFont);
  trans().SetLocalY(posY);
  // The whole row answers to a finger, not just the track: in portrait it is 0.8 wide, like the
  // page's buttons, and 0.135 high. The row's panel is drawn at the same size.
  boxCollider().size = {width, layout.height};
  SetPromptPanel(*mh_spRenRow, boxCollider().size);
}

void AViewSetting::Init() {
  GetNode().SetActive(false);
  SetButLinkStatus(false);
}

void AViewSetting::SetButLinkStatus(bool isActive) {
  mh_butLink->text().color = mh_butLink->spRen().color = isActive ? kTabActive : kTabInactive;
}

void AViewSetting::Show() {
  // Placed anew at each showing, because what is offered may have changed since the last layout.
  PlaceButtons();
  ViewsParent::mi_this->SetBackgroundShow(kPageColor);
  SetButLinkStatus(true);
  SetActive_On();
}

void AViewSetting::Hide() {
  SetButLinkStatus(false);
  SetActive_Off();
}

// Meant for the screen that is about to cover this page. The callback keeps a plain pointer to the
// page, so the page has to outlive it.
DL_OnDone AViewSetting::OnCovered() {
  return [this] {
    Settings::mi_this->SetPause(true);
    Hide();
  };
}

// Settings still remembers this page as the active one, so nothing has to be chosen again. The
// settings' node is switched on first, then the page is placed and shown.
DL_OnDone AViewSetting::OnUncovered() {
  return [this] {
    Settings::mi_this->SetPause(false);
    Show();
  };
}

void AViewSetting::OnUpdate() {
  AView::OnUpdate();
  // The pattern behind the settings moves on from here, with each update of a page.
  ViewsParent::mi_this->BgPatternMove();
}

bool AViewSetting::OffersAny() const {
  // Asks IsOffered rather than looking at which buttons are active, so Settings can decide on the
  // tabs before the page has placed anything.
  return std::ranges::any_of(mmh_buttons,
                             [this](const auto& button) { return IsOffered(button->eButton()); });
}

void AViewSetting::LayOut() {
  const PageLayout layout = CurrentLayout();
  for (const auto& button : mmh_buttons) {
    // Puts each button at height zero, so PlaceButtons has to follow or the rows would lie on top
    // of each other.
    button->Set(0, 0, ViewResources::mi_this->rect_180_angle_34_texture(), ViewResources::kPanelBorder,
                layout.pixelsPerUnit, layout.buttonSize);
    button->spRen().material.cornerRadius = kCornerRadius;
  }
  PlaceButtons();
  FitLabels();
}

void AViewSetting::PlaceButtons() {
  const PageLayout layout = CurrentLayout();
  float y = layout.firstY;
  for (const auto& button : mmh_buttons) {
    const bool isOffered = IsOffered(button->eButton());
    button->GetNode().SetActive(isOffered);
    // A button left out doesn't move `y`. In portrait, with the second of four left out, the
    // others stand at -0.886, -1.036 and -1.186.
    if (!isOffered) continue;
    button->trans().SetLocalY(y);
    y -= layout.rowHeight;
  }
}

void AViewSetting::SetLabels(const std::string& category, const std::vector<std::string>& keys) {
  // Keys and buttons are matched by position, so a page needs at least as many buttons as keys, in
  // the same order.
  for (std::size_t i = 0; i < keys.size(); ++i) mmh_buttons.at(i)->SetLanguage(Localized(category, keys[i]));
  FitLabels();
}

void AViewSetting::FitLabels() {
  const PageLayout layout = CurrentLayout();
  for (const auto& button : mmh_buttons) {
    // Starts from the layout's full size each time, so a label shrunk for a long word grows back
    // for a short one. The limit is 0.8 * 0.68 = 0.544 in portrait and 0.884 in landscape.
    FitFontSize(button->text(), layout.font, layout.buttonSize.x * kLabelShare);
  }
}

void ViewSettingMain::SetLanguage() {
  constexpr char kCategory[] = "settingMain";
  mc_butMusic->SetLanguage(Localized(kCategory, "music"));
  mc_butSound->SetLanguage(Localized(kCategory, "sound"));
  mh_butLanguageFlag->sprite = Locales::mi_this->GetLanguageFlag(Locales::mi_this->GetLanguage());
  // The language key comes first, and Show relies on that when it colours the front button.
  SetLabels(kCategory, {"language", "moreGames", "site", "rateNow"});
}

void ViewSettingMain::LayOut() {
  AViewSetting::LayOut();
  const PageLayout layout = CurrentLayout();
  // The switches are not among the column's buttons; they have fixed heights above it, -0.5 and,
  // in portrait, -0.65.
  mc_butMusic->LayOut(kMusicY, layout.buttonSize.x);
  mc_butSound->LayOut(layout.soundY, layout.buttonSize.x);
}

void ViewSettingMain::Show() {
  // Read afresh each time, so a change made elsewhere in the game shows up here.
  mc_butMusic->SetStatus(IWuboMain::mi_this->GetMusic());
  mc_butSound->SetStatus(IWuboMain::mi_this->GetSound());
  mmh_buttons.front()->spRen().color =
      HasChoiceOfLanguages() ? kLanguageColor : WuboViews::mi_this->GetButtonColorDisabled();
  AViewSetting::Show();
}

bool ViewSettingMain::IsOffered(EButton button) const {
  // The language button stays even when it is greyed; the others need an address to lead to.
  return button == EButton::_LANGUAGE || !AddressOf(button).empty();
}

void ViewSettingMain::OnClick(AButton& button) {
  switch (button.eButton()) {
    case EButton::_LANGUAGE:
      if (HasChoiceOfLanguages()) ViewLanguages::mi_this->Show(OnCovered(), OnUncovered());
      return;
    case EButton::_MORE_GAMES:
      return IWuboMain::mi_this->OpenMoreGames();
    case EButton::_SITE:
      return IWuboMain::mi_this->OpenSite();
    case EButton::_RATE:
      return IWuboMain::mi_this->OpenRateAppInMarket();
    default:
      // Tabs and the Play button are handled there.
      return Settings::Instance().OnClick(button);
  }
}

void ViewSettingLegal::OnClick(AButton& button) {
  // The button's own type tells the legal screen which text to show.
  if (!IsDocument(button)) return Settings::Instance().OnClick(button);
  ViewLegal::mi_this->Show(button.eButton(), OnCovered(), OnUncovered());
}

void ViewSettingSupport::OnClick(AButton& button) {
  if (!IsDocument(button)) return Settings::Instance().OnClick(button);
  const bool isApple = IWuboAds::mi_ads->eStoreType() == EStoreType::_APPLE;
  // The page is found by the application id on Apple's store and by the package name on others, so
  // a package "a.b" opens "/review?id=a.b".
  OpenOnSite("/review?id=" + (isApple ? BuildConfig::kApplicationId : IWuboAds::mi_ads->GetPackageName()));
}

}  // namespace Wubo::SDK::UI::_Settings
