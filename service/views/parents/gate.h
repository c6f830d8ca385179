#pragma once

#include <vector>

#include "service/views/parents/screen.h"
#include "service/views/prompts.h"

namespace Wubo::SDK::UI {

/// The parental gate: a small sum that stands before the settings and before every way out of the game.
class ViewParentControl final : public AScreen, public IViewParentControl {
 public:
  /// Shows the gate, then goes on or cancels. The gate takes the updater's hook and keeps it from every other
  /// view while it is up; then it hands it to one that asked meanwhile, or leaves it idle. So a view that
  /// calls this takes it back in both cases.
  static void IsShow(const DL_OnDone& onParentPauseOn, DL_OnDone onParentPauseOff, DL_OnDone onCancel,
                     DL_OnDone onReDirect);
  static void IsShow(DL_OnDone onCancel, DL_OnDone onReDirect) {
    IsShow({}, {}, std::move(onCancel), std::move(onReDirect));
  }

  void Init() override;
  void SetLanguage() override;
  void CloseEarly() override;
  void OnClick(AButton& button) override;
  void SetActive_On() override;

  void Show(DL_OnButtonResponce onFinish) override;
  void Cancel() override;
  const Curve& macHideng() const override { return mac_hideng; }

 private:
  void LayOut() override;
  void AskNewSum();
  Routine Slide(float from, float to);
  Routine Hit();
  Routine Miss();
  Routine Hide(EButtonResponse answer);
  void Finish(EButtonResponse answer);

  Ref<Node> mh_trans;
  Ref<BoxCollider2D> mh_collider;
  Ref<SpriteRenderer> mc_spRenFrameBg;
  Ref<AButton> mc_butClosed;
  Ref<Node> mh_transScale;
  Curve mac_scaleHit;
  Curve mac_hideng;
  Ref<Node> mh_transNumbers;
  Ref<TextRenderer> mh_textNumber_1;
  Ref<TextRenderer> mh_textNumber_2;
  Ref<TextRenderer> mh_textNumber_answer;
  std::vector<Ref<AButton>> ml_buts;
  Ref<TextRenderer> mh_textTitle1;
  Ref<TextRenderer> mh_textTitle2;
  Sprite mr_textureButYellow;
  Sprite mr_textureButPink;
  Sprite mr_textureButGreen;
  Sprite mr_textureButRedClosed;

  int m_rndAnswer = 0;
  /// Taps count only while none runs.
  RoutineHandle m_routine;
  DL_OnButtonResponce m_onFinish;
};

}  // namespace Wubo::SDK::UI
