#pragma once

#include "service/views/parents/screen.h"
#include "service/views/prompts.h"

namespace Wubo::SDK::UI {

/// Says that something has failed, and offers another try. It lies over all other views, and only borrows
/// their input.
class ViewWentWrong final : public AScreen, public IViewWentWrong {
 public:
  void Init() override;
  void CloseEarly() override;
  /// Its button reports through Click.
  void OnClick(AButton&) override {}
  // Its own collider blocks the screen, so the shared blocker stays as the view beneath has set it.
  void SetActive_On() override;
  void SetActive_Off() override;

  void Click() override;
  void Show(const std::string& textError, DL_OnButtonResponce onButtonResponce) override {
    Show("wentWrong", textError, std::move(onButtonResponce));
  }
  void Show(const std::string& subTitleKey, const std::string& textError,
            DL_OnButtonResponce onButtonResponce) override;

 private:
  void LayOut() override;
  /// From 0, below the screen, to 1.
  void SetRisen(float risen);
  Routine Slide(float to);
  Routine GoDown();

  Ref<Node> mh_trans;
  Ref<SpriteRenderer> mh_spRenBg;
  Ref<SpriteRenderer> mh_spRenFon;
  Ref<BoxCollider2D> mh_collider;
  Ref<TextRenderer> mh_textTitle1;
  Ref<TextRenderer> mh_textTitle2;
  Ref<TextRenderer> mh_textError;
  Ref<AButton> mh_butTryNow;

  float m_risen = 0;
  RoutineHandle m_slide;
  DL_OnButtonResponce m_onButtonResponce;
};

}  // namespace Wubo::SDK::UI
