/*
 * Finds the button under a new press and clicks it, for the view that holds the updater's hook.
 * Switching a view on hands its OnUpdate to the updater; from there a press goes through
 * WuboViews::ColliderAt to the button's Click, which is given the view's OnClick to call back.
 * WuboViews, Colliders and Updater must therefore be set up before a view is switched on.
 */
#include "service/views/kit/view.h"

#include <cmath>

#include "engine/content/registry.h"
#include "service/views/kit/button.h"
#include "service/views/kit/colliders.h"
#include "service/views/kit/updater.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::SDK::UI::AView, Component);

namespace Wubo::SDK::UI {

void SetFontSize(TextRenderer& text, int fontSize) {
  text.fontSize = static_cast<float>(fontSize) * kUnitsPerFontSize;
}

int GetFontSize(const TextRenderer& text) {
  return static_cast<int>(std::lround(text.fontSize / kUnitsPerFontSize));
}

std::optional<Touch> PrimaryPointer() {
  const auto touches = Input::AllTouches();
  return touches.empty() ? std::nullopt : std::optional(touches.front());
}

void AView::SetTextMeshInfo(TextRenderer& text, TextAnchor anchor, int fontSize, float posLocalX,
                            float posLocalY) {
  text.anchor = anchor;
  SetFontSize(text, fontSize);
  text.GetNode().SetLocalPosition(Vec2{posLocalX, posLocalY});
}

void AView::SetRound(Material& material, float radius, bool topLeft, bool topRight, bool bottomRight,
                     bool bottomLeft) {
  material.cornerRadius = radius;
  material.roundTopLeft = topLeft;
  material.roundTopRight = topRight;
  material.roundBottomRight = bottomRight;
  material.roundBottomLeft = bottomLeft;
}

// Leaves the four corner flags alone, so an earlier SetRound still decides which corners are
// rounded.
void AView::SetRoundOutlineColor(SpriteRenderer& renderer, float round, float outline, Color color) {
  renderer.material.cornerRadius = round;
  renderer.material.outlineThickness = outline;
  renderer.material.outlineColor = color;
}

void AView::OnUpdate() {
  const auto pointer = PrimaryPointer();
  if (!pointer || pointer->phase != TouchPhase::Began) return;
  // Only the frontmost collider is asked, so one without a button swallows the press instead of
  // passing it to a button behind.
  const auto collider = WuboViews::mi_this->ColliderAt(pointer->position);
  if (!collider) return;
  if (const auto button = collider->GetComponent<IAButton>()) button->Click({this, &AView::OnClick});
}

void AView::SetActive_On() {
  GetNode().SetActive(true);
  Colliders::mi_this->SetFullScreen(true);
  Updater::mi_this->SetView({this, &AView::OnUpdate});
}

void AView::SetActive_Off() {
  Updater::mi_this->DelView(*this);
  GetNode().SetActive(false);
  Colliders::mi_this->SetFullScreen(false);
}

}  // namespace Wubo::SDK::UI
