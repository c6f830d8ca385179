/*
 * Shows one of two documents, read from content when the page opens, and scrolls it with the link
 * as its last line. Show stores the document in me_buttonType, which picks the text in OnOpening
 * and the address in OpenLink until OnClosing resets it.
 */
#include "service/views/parents/legal.h"

#include "engine/content/files.h"
#include "engine/content/registry.h"
#include "service/views/parents/gate.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewLegal, Wubo::SDK::UI::ADarkPage, mc_scrollFix, mh_textBody, mh_butLink);

namespace Wubo::SDK::UI {
namespace {

constexpr float kBodyShareOfWidth = 0.84f;
constexpr float kGapAboveLink = 0.21f;
constexpr float kGapBelowLink = 0.18f;

struct Layout {
  int bodyFont;
  int linkFont;
  float linkHeight;
};

constexpr Layout kPortrait{.bodyFont = 42, .linkFont = 46, .linkHeight = 0.07f};
constexpr Layout kLandscape{.bodyFont = 68, .linkFont = 69, .linkHeight = 0.1f};

}  // namespace

void ViewLegal::Init() {
  if (mi_this) return;
  mi_this = this;
  GetNode().SetActive(false);
  mc_scrollFix->Init({this, &ViewLegal::OnClick}, /*isMask=*/false);
}

void ViewLegal::Show(EButton document, DL_OnDone onBeforeShowing, DL_OnDone onFinish) {
  me_buttonType = document;
  Open(std::move(onBeforeShowing), std::move(onFinish));
}

void ViewLegal::OnOpening() {
  const std::string name = me_buttonType == EButton::_TERMS_OF_USE ? "_TERMS_OF_USE" : "_PRIVACY_POLICY";
  // A document that can't be read gives an empty page.
  mh_textBody->text = Content::Read("Wubo/Views/Legal/" + name + ".txt").value_or("");
  mh_butLink->SetLanguage(Localized("viewLegal", "linkToSite"));
  // The link's place and the scroll's end follow from the text's height, so each new text needs a
  // new layout.
  LayOut();
}

void ViewLegal::OnClosing() {
  me_buttonType = EButton::_NONE;
  mh_textBody->text.clear();
}

void ViewLegal::LayOut() {
  ADarkPage::LayOut();
  const Layout layout = ByOrientation(kPortrait, kLandscape);
  const Vec2 screen = WuboViews::mi_this->screenFullSize();
  Node& body = mh_textBody->GetNode();
  SetFontSize(*mh_textBody, layout.bodyFont);
  // Font and wrap width are set before Size() is read below, since the text's height depends on
  // both.
  mh_textBody->wrapWidth = screen.x * kBodyShareOfWidth;
  body.SetLocalX(-mh_textBody->wrapWidth / 2);

  // Without the maker's site the text ends where it ends, with no link under it.
  mh_butLink->GetNode().SetActive(HasSite());
  const float linkY = -kGapAboveLink - mh_textBody->Size().y;
  // The body starts half its width left of the middle, so half its width inside it is the middle
  // again: -0.42 + 0.42 = 0.
  mh_butLink->trans().SetLocalPosition(Vec2{mh_textBody->wrapWidth / 2, linkY});
  mh_butLink->SetPortrait(TextAnchor::MiddleCenter, layout.linkFont, layout.linkHeight);
  // For a text 3 high, the link stands at -3.21 and the end is -3.39; without a link the end is
  // -3.18.
  const float end = HasSite() ? linkY - kGapBelowLink : -mh_textBody->Size().y - kGapBelowLink;
  mc_scrollFix->SetParams({}, screen, body.LocalPosition().y + end);
}

void ViewLegal::OnClick(AButton& button) {
  if (button.eButton() == EButton::_QUIT) Close();
  if (button.eButton() == EButton::_LEGAL_TO_LINK) {
    // The gate takes the updater's hook, so SetActive_On is passed as onParentPauseOff to take it
    // back after either answer.
    ViewParentControl::IsShow({}, {this, &ViewLegal::SetActive_On}, {}, {this, &ViewLegal::OpenLink});
  }
}

void ViewLegal::OpenLink() { OpenOnSite(me_buttonType == EButton::_TERMS_OF_USE ? "/terms" : "/policy"); }

}  // namespace Wubo::SDK::UI
