#pragma once

#include "service/views/kit/scroll.h"
#include "service/views/parents/dark_page.h"

namespace Wubo::SDK::UI {

/// The privacy policy or the terms of use as a scrolling text, with a link to the maker's site under it.
class ViewLegal final : public ADarkPage {
 public:
  static inline Ref<ViewLegal> mi_this;

  void Init() override;
  void OnUpdate() override { mc_scrollFix->UpdaterLocal(); }
  void OnClick(AButton& button) override;

  /// `document` is _PRIVACY_POLICY or _TERMS_OF_USE.
  void Show(EButton document, DL_OnDone onBeforeShowing, DL_OnDone onFinish);

 private:
  void LayOut() override;
  void OnOpening() override;
  void OnClosing() override;
  void OpenLink();

  Ref<ScrollFix> mc_scrollFix;
  Ref<TextRenderer> mh_textBody;
  /// A child of the body.
  Ref<ButtonTextLine> mh_butLink;

  EButton me_buttonType = EButton::_NONE;
};

}  // namespace Wubo::SDK::UI
