#pragma once

#include "service/views/kit/view.h"
#include "service/views/prompts.h"

namespace Wubo::SDK::UI {

/// The black screen with a short clip that comes between the game and an interstitial.
class ViewInterLoading final : public AView, public IViewInterLoading {
 public:
  void Init() override;
  void SetLanguage() override {}
  void SetPortrait() override;
  void SetLandscape() override;
  /// Also silences the callbacks of every `Show` so far, and the steps that were handed out.
  void CloseEarly() override;
  void OnClick(AButton& /*button*/) override {}

  void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
            DL_OnDone onClosed) override;

 private:
  /// The caller's callbacks for one `Show`.
  struct Call {
    DL_OnDone onAfterShowing;
    DL_OnDoneOnDone onReDirect;
    DL_OnDone onClosed;
  };

  /// The step, as a callback that `CloseEarly` silences.
  DL_OnDone Cancellable(void (ViewInterLoading::*step)(const Call&), const Call& call) {
    return {m_sequences.get(), [this, step, call] { (this->*step)(call); }};
  }

  void FadeToBlack(const Call& call);
  void OnBlack(const Call& call);
  void OnWaited(const Call& call);
  void Finish(const Call& call);
  void Uncover();
  void LayOut(int fontSize, float videoSide);

  Ref<SpriteRenderer> mh_spRenVideo;
  Ref<TextRenderer> mh_textTitle;
  /// A file of the content folder.
  std::string m_cideoClip;

  Vec2 m_sizeVideo;
  /// Owns the steps that are still to come.
  std::unique_ptr<Object> m_sequences = std::make_unique<Object>();
};

}  // namespace Wubo::SDK::UI
