#pragma once

namespace Wubo::SDK::UI {

/// What a reset can close at once: without animation, and without calling anyone back.
class IViewCloseEarly {
 public:
  virtual ~IViewCloseEarly() = default;

  virtual void CloseEarly() = 0;
};

/// A view, or a group of views, that the views parent looks after.
class IViewPart : public IViewCloseEarly {
 public:
  /// Once, before anything else.
  virtual void Init() = 0;
  /// After Init, which is before the first layout, and after each change of language.
  virtual void SetLanguage() = 0;
  /// One of these two follows each change of the window's size.
  virtual void SetPortrait() = 0;
  virtual void SetLandscape() = 0;
};

}  // namespace Wubo::SDK::UI
