/*
 * Registers the fake as all three facades for as long as it lives, and answers each call by noting
 * its name and then either running the callbacks at once or keeping them for the test.
 */
#include "tests/support/fake_service.h"

#include "engine/platform/application.h"

FakeService::FakeService() {
  IWuboMain::mi_this = this;
  IWuboAds::mi_ads = this;
  IFader::mi_this = this;
}

FakeService::~FakeService() {
  IWuboMain::mi_this = nullptr;
  IWuboAds::mi_ads = nullptr;
  IFader::mi_this = nullptr;
}

void FakeService::ShowLoading(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                              Wubo::DL_OnDoneOnDone onReDirect, DL_OnDone onClosed) {
  Note("ShowLoading");
  // Holds copies of both callbacks, because onReDirect may keep this function and call it after
  // ShowLoading has returned.
  const DL_OnDone finish = [onAfterShowing, onClosed] {
    onAfterShowing();
    onClosed();
  };
  onBeforeShowing();
  if (onReDirect) {
    onReDirect(finish);
  } else {
    finish();
  }
}

void FakeService::AppQuitTry(Wubo::DL_OnButtonResponce onButtonResponce) {
  Note("AppQuitTry");
  answerPrompt = std::move(onButtonResponce);
}

void FakeService::AppQuit() {
  Note("AppQuit");
  Application::Quit();
}

void FakeService::InterstitialShow(DL_OnDone, DL_OnDone, Wubo::DL_OnInterstitialClosed onInterstitialClosed) {
  Note("InterstitialShow");
  // Only the closing callback is kept; the two before it are never called.
  closeInterstitial = std::move(onInterstitialClosed);
}

void FakeService::GameOfferShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                DL_OnDone onSettingUpdate) {
  Note("GameOfferShow");
  openOffers = std::move(onBeforeShowing);
  closeOffers = std::move(onAfterShowing);
  reportSettings = std::move(onSettingUpdate);
}

void FakeService::GameOfferHide(DL_OnDone onClosed) {
  // Noted first, so that calls made from within the callback come later in the list.
  Note("GameOfferHide");
  onClosed();
}

void FakeService::StartingFrom50(DL_OnDone onFader100) {
  Note("StartingFrom50");
  onFader100();
}
