/*
 * Covers the game with black, a title and a looping step of callbacks before an interstitial or a
 * plain return. FadeToBlack, OnBlack, OnWaited and Finish follow one another and pass on the same
 * Call, which carries the caller's callbacks. With onReDirect set, the cover is lifted and Finish
 * waits for that callback's answer; without it, Finish follows directly.
 */
#include "service/views/ads/view_inter_loading.h"

#include "engine/content/registry.h"
#include "service/facade/fader.h"
#include "service/views/kit/video_motor.h"
#include "service/views/kit/views_parent.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewInterLoading, Wubo::SDK::UI::AView, mh_spRenVideo, mh_textTitle,
                   m_cideoClip);

namespace Wubo::SDK::UI {
namespace {

constexpr float kWaitSeconds = 0.8f;
constexpr float kWaitBeforeAdSeconds = 1.3f;
constexpr float kTitleY = -0.34f;

bool IsGateOpen() {
  const auto gate = IViewParentControl::mi_this.As<Component>();
  return gate && gate->GetNode().IsActiveInHierarchy();
}

}  // namespace

void ViewInterLoading::Init() {
  if (mi_this) return;
  mi_this = this;
  GetNode().SetActive(false);
}

void ViewInterLoading::SetPortrait() { LayOut(/*fontSize=*/44, /*videoSide=*/0.55f); }

void ViewInterLoading::SetLandscape() { LayOut(/*fontSize=*/89, /*videoSide=*/0.64f); }

void ViewInterLoading::LayOut(int fontSize, float videoSide) {
  SetTextMeshInfo(*mh_textTitle, TextAnchor::MiddleCenter, fontSize, 0, kTitleY);
  m_sizeVideo = {videoSide, videoSide};
  VideoMotor::mi_this->SetOrientation(Id(), m_sizeVideo);
}

void ViewInterLoading::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                            DL_OnDone onClosed) {
  // Both are hidden first, because the view becomes active before the screen is black.
  mh_textTitle->GetNode().SetActive(false);
  mh_spRenVideo->GetNode().SetActive(false);
  onBeforeShowing();
  FadeToBlack({onAfterShowing, onReDirect, onClosed});
}

void ViewInterLoading::FadeToBlack(const Call& call) {
  // A level can end behind the gate that a banner opened. Taking the taps from it would leave it up for good.
  if (IsGateOpen()) {
    // Tries again with the same call until the gate has closed.
    CallAfter(0, Cancellable(&ViewInterLoading::FadeToBlack, call));
    return;
  }
  SetActive_On();
  ViewsParent::mi_this->OnViewShowedExceptSmall();
  IFader::mi_this->StartingTo50(Cancellable(&ViewInterLoading::OnBlack, call));
}

void ViewInterLoading::OnBlack(const Call& call) {
  ViewsParent::mi_this->SetBackgroundShow({0, 0, 0});
  // The black background now does the covering, so the fader can be cleared to let the title and
  // the video be seen.
  IFader::mi_this->Set_0();
  mh_textTitle->GetNode().SetActive(true);
  VideoMotor::mi_this->Show(Id(), *mh_spRenVideo, m_sizeVideo, "ViewInterLoading", "InterLoading",
                            IVideoMotor::Clip{m_cideoClip}, Ads::EAdUnitType::_INTERSTITIAL,
                            {this, [this] { mh_spRenVideo->GetNode().SetActive(true); }}, {});
  // The wait is 1.3 seconds if an ad follows and 0.8 if not.
  CallAfter(call.onReDirect ? kWaitBeforeAdSeconds : kWaitSeconds,
            Cancellable(&ViewInterLoading::OnWaited, call));
}

void ViewInterLoading::OnWaited(const Call& call) {
  if (!call.onReDirect) return Finish(call);
  // The cover and its video go before the ad is asked for, so they do not run on along with it.
  Uncover();
  call.onReDirect(Cancellable(&ViewInterLoading::Finish, call));
}

void ViewInterLoading::Finish(const Call& call) {
  call.onAfterShowing();
  // After an ad this is the second time; without one it is the first, and onAfterShowing has then
  // run while the screen was still covered.
  Uncover();
  call.onClosed();
  IFader::mi_this->StartingFrom50({});
}

void ViewInterLoading::Uncover() {
  ViewsParent::mi_this->SetBackgroundHide();
  ViewsParent::mi_this->OnViewHiddenExceptSmall();
  VideoMotor::mi_this->Hide();
  SetActive_Off();
}

void ViewInterLoading::CloseEarly() {
  m_sequences = std::make_unique<Object>();
  if (IsActiveAndEnabled()) SetActive_Off();
}

}  // namespace Wubo::SDK::UI
