#pragma once

#include <vector>

#include "service/views/parents/dark_page.h"

namespace Wubo::SDK::UI {

/// The language chooser. It relabels itself with each choice, and all other views when it closes.
class ViewLanguages final : public ADarkPage {
 public:
  static inline Ref<ViewLanguages> mi_this;

  void Init() override;
  void OnClick(AButton& button) override;

  void Show(DL_OnDone onDeactive, DL_OnDone onFinish) { Open(std::move(onDeactive), std::move(onFinish)); }

 private:
  void LayOut() override;
  void OnOpening() override;
  void OnClosing() override;
  /// Brings texts and colours in line with the active language.
  void Relabel();

  Ref<Node> mh_transListButtonsLanguages;
  Ref<LanguagesButton> mc_buttonLanguage_OR;
  Ref<TextRenderer> mh_textTitle;

  std::vector<Ref<LanguagesButton>> ml_buttonLanguageItems;
  /// The language in which the other views are labelled.
  int m_languageIDDefault = -1;
};

}  // namespace Wubo::SDK::UI
