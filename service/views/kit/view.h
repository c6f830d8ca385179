#pragma once

#include <optional>

#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "service/views/kit/view_part.h"

namespace Wubo::SDK::UI {

class AButton;

/// The views give font sizes in thousandths of a view unit.
inline constexpr float kUnitsPerFontSize = 0.001f;

void SetFontSize(TextRenderer& text, int fontSize);
int GetFontSize(const TextRenderer& text);

/// The one finger that the views follow: the mouse, or the one that has been down longest.
std::optional<Touch> PrimaryPointer();

/// The base of every service screen. Of the active ones, the last to be switched on gets the taps.
class AView : public Component, public IViewPart {
 public:
  /// The text keeps its depth.
  static void SetTextMeshInfo(TextRenderer& text, TextAnchor anchor, int fontSize, float posLocalX,
                              float posLocalY);
  static void SetRound(Material& material, float radius, bool topLeft, bool topRight, bool bottomRight,
                       bool bottomLeft);
  static void SetRoundOutlineColor(SpriteRenderer& renderer, float round, float outline, Color color);

  /// Each frame while the view holds the updater's hook: clicks the button under a new press.
  virtual void OnUpdate();
  /// The button's click animation has ended.
  virtual void OnClick(AButton& button) = 0;
  /// Shows the view, blocks all that is behind it, and takes the updater's hook.
  virtual void SetActive_On();
  virtual void SetActive_Off();
  virtual void SetPause(bool isPause) { SetEnabled(!isPause); }
};

}  // namespace Wubo::SDK::UI
