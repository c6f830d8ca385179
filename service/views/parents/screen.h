#pragma once

#include <functional>
#include <string>

#include "service/views/kit/button.h"
#include "service/views/kit/view.h"
#include "service/views/kit/wubo_views.h"

// What the parents' screens have in common.
namespace Wubo::SDK::UI {

/// The one of the two that suits the window's shape.
template <class T>
T ByOrientation(const T& portrait, const T& landscape) {
  return WuboViews::isScreenPortrait() ? portrait : landscape;
}

/// A text of the table, in the active language.
std::string Localized(const std::string& category, const std::string& key);

/// Sets that font size, or as much less as keeps the text within the width.
void FitFontSize(TextRenderer& text, int fontSize, float width);

/// Calls `step` with `from` at once, then each frame with a value nearer to `to`, and last with `to`.
Routine Sweep(float from, float to, float perSecond, std::function<void(float)> step);

/// Where a panel of that height lies just below the screen.
constexpr float BelowScreen(float height) { return -(height + kViewHeight) / 2; }

/// Whether the window is long enough for a prompt's wider panel.
bool IsLongScreen();
/// Gives a prompt's panel its sprite and size. Its corners are left to its material.
void SetPromptPanel(SpriteRenderer& panel, Vec2 size);

/// Opens that page of the maker's site, if the build names a site.
void OpenOnSite(const std::string& path);
/// Whether the maker's site is set: the ways to it are left out where it is not.
bool HasSite();

/// A view with one layout routine, which picks its numbers with ByOrientation.
class AScreen : public AView {
 public:
  void SetLanguage() override {}
  void SetPortrait() final { LayOut(); }
  void SetLandscape() final { LayOut(); }

 protected:
  virtual void LayOut() = 0;
  bool IsShown() const { return GetNode().IsActive(); }
};

}  // namespace Wubo::SDK::UI
