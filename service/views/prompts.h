#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "service/facade/types.h"

// The screens that the facade and the view kit call. Each sets its `mi_this` in its Init; one that the
// template leaves out stays empty, and its callers answer in its place.
namespace Wubo::SDK::UI {

/// The sum that only a grown-up can solve.
class IViewParentControl {
 public:
  static inline Ref<IViewParentControl> mi_this;

  virtual ~IViewParentControl() = default;

  /// Answers _YES or _ESC.
  virtual void Show(DL_OnButtonResponce onButtonResponce) = 0;
  /// If it is open, it goes at once and answers _ESC.
  virtual void Cancel() = 0;
  /// How a prompt slides in: from -1, below the screen, to 0.
  virtual const Curve& macHideng() const = 0;
};

/// Asks whether to leave the game.
class IViewAppQuitTry {
 public:
  static inline Ref<IViewAppQuitTry> mi_this;

  virtual ~IViewAppQuitTry() = default;

  /// Answers _YES or _LAITER.
  virtual void Show(DL_OnButtonResponce onButtonResponce) = 0;
};

/// Asks for a rating in the store.
class IViewRateApp {
 public:
  static inline Ref<IViewRateApp> mi_this;

  virtual ~IViewRateApp() = default;

  virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                    DL_OnRateAppResult onRateAppResult) = 0;
};

/// The black screen before an interstitial: see IWuboMain::ShowLoading.
class IViewInterLoading {
 public:
  static inline Ref<IViewInterLoading> mi_this;

  virtual ~IViewInterLoading() = default;

  virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                    DL_OnDone onClosed) = 0;
};

/// The error popup. While it shows, another Show is answered with _ESC at once.
class IViewWentWrong {
 public:
  static inline Ref<IViewWentWrong> mi_this;

  virtual ~IViewWentWrong() = default;

  /// Its one button has been clicked.
  virtual void Click() = 0;
  virtual void Show(const std::string& textError, DL_OnButtonResponce onButtonResponce) = 0;
  virtual void Show(const std::string& subTitleKey, const std::string& textError,
                    DL_OnButtonResponce onButtonResponce) = 0;
};

}  // namespace Wubo::SDK::UI
