#pragma once

#include "engine/physics/collider.h"
#include "service/views/kit/view.h"

namespace Wubo::SDK::UI {

/// Darkens and blocks all that is behind it, with or without a line that asks for patience. Whoever shows
/// it drives its alpha.
class ViewWaiting final : public Component, public IViewPart {
 public:
  static inline Ref<ViewWaiting> mi_this;

  void Init() override;
  void SetLanguage() override;
  void SetPortrait() override { LayOut(); }
  void SetLandscape() override { LayOut(); }
  void CloseEarly() override { Hide(); }

  void SetAlpha(float alpha) { mh_spRen->SetAlpha(alpha); }
  void Show() { ShowWithAlpha(1); }
  void ShowWithAlpha(float alpha) { Show(alpha, true); }
  void ShowOnlyBg() { ShowOnlyBgWithAlpha(1); }
  void ShowOnlyBgWithAlpha(float alpha) { Show(alpha, false); }
  /// Shows a number under the line, until the next Hide.
  void CounterEnabled(int value);
  void CounterPlusPlus(int value) { mh_textCounter->text = "... " + std::to_string(value); }
  void Hide();

 private:
  void onWired() override { DefaultToOwn(mh_spRen, mh_boxCollider); }
  void Show(float alpha, bool hasText);
  void LayOut();

  Ref<SpriteRenderer> mh_spRen;
  Ref<BoxCollider2D> mh_boxCollider;
  Ref<TextRenderer> mh_text;
  Ref<TextRenderer> mh_textCounter;
};

}  // namespace Wubo::SDK::UI
