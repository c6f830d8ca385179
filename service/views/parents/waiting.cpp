/*
 * Keeps one cover over the whole screen and switches its node on and off, with the texts as its
 * parts.
 */
#include "service/views/parents/waiting.h"

#include "engine/content/registry.h"
#include "service/views/kit/view_resources.h"
#include "service/views/parents/screen.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewWaiting, Component, mh_text, mh_textCounter);

namespace Wubo::SDK::UI {

void ViewWaiting::Init() {
  // A repeated call must not hide a cover that is already showing.
  if (mi_this) return;
  mi_this = this;
  Hide();
}

void ViewWaiting::SetLanguage() { mh_text->text = Localized("subsX", "pleaseWaiting"); }

void ViewWaiting::LayOut() {
  mh_spRen->sprite = ViewResources::mi_this->rect_180_angle_0_pivol_center();
  mh_spRen->SetSize(WuboViews::mi_this->screenFullSize());
  // Read after SetSize, so that the collider covers just what the picture covers.
  mh_boxCollider->size = mh_spRen->Size();
  const int fontSize = ByOrientation(50, 100);
  SetFontSize(*mh_text, fontSize);
  SetFontSize(*mh_textCounter, fontSize);
}

void ViewWaiting::Show(float alpha, bool hasText) {
  SetAlpha(alpha);
  mh_text->GetNode().SetActive(hasText);
  GetNode().SetActive(true);
}

void ViewWaiting::CounterEnabled(int value) {
  mh_textCounter->GetNode().SetActive(true);
  CounterPlusPlus(value);
}

void ViewWaiting::Hide() {
  // Show leaves the counter alone, so an old number would come back with it.
  mh_textCounter->GetNode().SetActive(false);
  GetNode().SetActive(false);
}

}  // namespace Wubo::SDK::UI
