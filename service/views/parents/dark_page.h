#pragma once

#include "service/views/parents/screen.h"

namespace Wubo::SDK::UI {

/// A dark blue screen with a close button, which comes and goes behind the fader in place of the settings.
class ADarkPage : public AScreen {
 public:
  void CloseEarly() override;

 protected:
  /// Both callbacks run while the screen is black: before the page is filled, and after it has gone.
  void Open(DL_OnDone onBlack, DL_OnDone onFinish);
  void Close();
  void LayOut() override;

  virtual void OnOpening() = 0;
  virtual void OnClosing() {}

 private:
  Ref<AButton> mc_butQuit;
  DL_OnDone m_onFinish;
};

}  // namespace Wubo::SDK::UI
