#pragma once

#include "service/views/parents/screen.h"
#include "service/views/prompts.h"

namespace Wubo::SDK::UI {

/// Asks whether to leave the game. It comes and goes at once.
class ViewAppQuitTry final : public AScreen, public IViewAppQuitTry {
 public:
  void Init() override;
  void SetLanguage() override;
  void CloseEarly() override;
  void OnClick(AButton& button) override;

  void Show(DL_OnButtonResponce onButtonResponce) override;

 private:
  void LayOut() override;
  void PlaceTexts();
  void Hide();

  Ref<SpriteRenderer> mh_spRenBg;
  Ref<TextRenderer> mh_textTitle1;
  Ref<TextRenderer> mh_textTitle2;
  Ref<AButton> mh_butQuit;
  Ref<AButton> mh_butLaiter;
  /// Drawn for a panel one unit high.
  Ref<Node> mh_transAnimal;

  DL_OnButtonResponce m_onButtonResponce;
};

}  // namespace Wubo::SDK::UI
