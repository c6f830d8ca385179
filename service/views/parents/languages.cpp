/*
 * Builds one button for each available language and switches to the tapped one at once. OnOpening
 * notes the language in force, OnClick changes it and relabels this page alone, and OnClosing
 * compares the two, so the other views are relabelled once and only when the language differs.
 */
#include "service/views/parents/languages.h"

#include "engine/content/registry.h"
#include "service/views/kit/locales.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewLanguages, Wubo::SDK::UI::ADarkPage, mh_transListButtonsLanguages,
                   mc_buttonLanguage_OR, mh_textTitle);

namespace Wubo::SDK::UI {
namespace {

constexpr char kCategory[] = "viewLanguages";
constexpr float kPortraitFirstY = -0.44f;
constexpr float kPortraitRowHeight = 0.15f;
constexpr float kLandscapeFirstY = -0.61f;
constexpr float kLandscapeRowHeight = 0.25f;
constexpr float kLandscapeColumnX = 0.58f;

}  // namespace

void ViewLanguages::Init() {
  // A second instance stops here, before it could replace mi_this or build buttons of its own.
  if (mi_this) return;
  mi_this = this;
  GetNode().SetActive(false);
  for (const LocaleExtra& language : Locales::mi_this->languagesAvailable()) {
    const auto button = Instantiate(mc_buttonLanguage_OR, {.parent = mh_transListButtonsLanguages});
    button->GetNode().SetName(std::to_string(language.languageID));
    button->Init(language.languageID, language.flag);
    ml_buttonLanguageItems.push_back(button);
  }
}

void ViewLanguages::Relabel() {
  mh_textTitle->text = Localized(kCategory, "lanChoose");
  for (const auto& button : ml_buttonLanguageItems) {
    button->SetLanguage(kCategory);
    if (button->languageID() == Locales::mi_this->GetLanguage()) {
      button->SetActive();
    } else {
      button->SetDisabled();
    }
  }
}

void ViewLanguages::LayOut() {
  ADarkPage::LayOut();
  SetFontSize(*mh_textTitle, ByOrientation(50, 80));
  for (int i = 0; const auto& button : ml_buttonLanguageItems) {
    if (WuboViews::isScreenPortrait()) {
      // Rows go down from the first: the third button, i = 2, stands at -0.44 - 0.15 * 2 = -0.74.
      button->SetPortrait(0, kPortraitFirstY - kPortraitRowHeight * static_cast<float>(i));
    } else {
      // Two buttons share a row, left one first. For i = 3 this gives row 1, column 1, so x = 0.58
      // and y = -0.61 - 0.25 = -0.86.
      const auto [row, column] = std::div(i, 2);
      button->SetLandscape(column == 0 ? -kLandscapeColumnX : kLandscapeColumnX,
                           kLandscapeFirstY - kLandscapeRowHeight * static_cast<float>(row));
    }
    ++i;
  }
}

void ViewLanguages::OnOpening() {
  m_languageIDDefault = Locales::mi_this->GetLanguage();
  Relabel();
}

void ViewLanguages::OnClosing() {
  // Choosing another language and then the first one again leaves nothing to relabel.
  if (Locales::mi_this->GetLanguage() != m_languageIDDefault) WuboViews::mi_this->SetLanguage();
}

void ViewLanguages::OnClick(AButton& button) {
  if (button.eButton() == EButton::_QUIT) return Close();
  const auto language = button.GetComponent<LanguagesButton>();
  // A button without this component stands for no language and is ignored.
  if (!language) return;
  Locales::mi_this->SetLanguageActive(language->languageID());
  Relabel();
}

}  // namespace Wubo::SDK::UI
