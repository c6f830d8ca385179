/*
 * Turns the game's calls into calls on the view, platform and network singletons. The prompts
 * answer through callbacks: they are wrapped by WithinScene and passed to the view, or, when that
 * view is absent, answered on the spot with a fallback result, so the caller is not left waiting.
 * The music and sound switches live in Settings, where reading a missing one also writes it.
 */
#include "engine/platform/open_address.h"
#include "engine/platform/settings.h"
#include "service/core/main_thread_queue.h"
#include "service/core/net/dev_info.h"
#include "service/core/net/net_request.h"
#include "service/core/platform/platform.h"
#include "service/core/wsdk.h"
#include "service/core/wubo_main.h"
#include "service/views/kit/locales.h"
#include "service/views/prompts.h"

// WuboMain as IWuboMain.
namespace Wubo {

using namespace SDK::UI;
using SDK::Platforms::Platform;

namespace {

constexpr char mk_music[] = "mk_musicWuboSetting";
constexpr char mk_sound[] = "mk_soundWuboSetting";
// On is stored as 0 and off as 1, so the saved number must not be read as a bool. Swapping the two
// would flip the switches that players have already saved.
constexpr int kOn = 0;
constexpr int kOff = 1;

void SetSwitch(std::string_view key, bool on) { Settings::SetInt(key, on ? kOn : kOff); }

// A key that was never saved is first written as on, so a fresh install reads true and the key
// exists from then on.
bool GetSwitch(std::string_view key) {
  if (!Settings::HasKey(key)) SetSwitch(key, true);
  return Settings::GetInt(key) == kOn;
}

/// The loading view's callbacks in their order, with nothing to wait for.
void SkipLoading(const DL_OnDone& onBeforeShowing, DL_OnDone onAfterShowing,
                 const DL_OnDoneOnDone& onReDirect, DL_OnDone onClosed) {
  // Holds copies of both callbacks, because a redirect may keep this step and run it long after
  // SkipLoading has returned.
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

}  // namespace

void WuboMain::SetMusic(bool on) { SetSwitch(mk_music, on); }
bool WuboMain::GetMusic() { return GetSwitch(mk_music); }
void WuboMain::SetSound(bool on) { SetSwitch(mk_sound, on); }
bool WuboMain::GetSound() { return GetSwitch(mk_sound); }
int WuboMain::GetLanguage() { return Locales::mi_this->GetLanguage(); }

void WuboMain::ShowRateApp(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                           DL_OnRateAppResult onRateAppResult) {
  // Without the view neither showing callback runs, just the result.
  if (!IViewRateApp::mi_this) return onRateAppResult(ERateAppResult::_NONE);
  IViewRateApp::mi_this->Show(WithinScene(onBeforeShowing), WithinScene(onAfterShowing),
                              WithinScene(onRateAppResult));
}

void WuboMain::ShowLoading(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                           DL_OnDone onClosed) {
  // The callbacks are wrapped now, but the view is looked up when the queue runs this step, so a
  // view that appears or goes in between is still handled.
  const DL_OnDone show = [before = WithinScene(onBeforeShowing), after = WithinScene(onAfterShowing),
                          reDirect = WithinScene(onReDirect), closed = WithinScene(onClosed)] {
    if (!IViewInterLoading::mi_this) return SkipLoading(before, after, reDirect, closed);
    IViewInterLoading::mi_this->Show(before, after, reDirect, closed);
  };
  MainThreadQueue::Instance().Enqueue(WithinScene(show));
}

void WuboMain::ShowParentControl(DL_OnButtonResponce onButtonResponce) {
  // A missing gate answers _ESC, not _YES, so it does not count as a grown-up's consent.
  if (!IViewParentControl::mi_this) return onButtonResponce(EButtonResponse::_ESC);
  IViewParentControl::mi_this->Show(WithinScene(onButtonResponce));
}

void WuboMain::OpenRateAppInMarket() { OpenAddress(Platform::GetPathRateApp()); }
void WuboMain::OpenSite() { OpenAddress(Platform::GetUrlSite(m_urlYourSite)); }
void WuboMain::OpenMoreGames() { OpenAddress(Platform::GetUrlMoreGames(m_developerName)); }

void WuboMain::SharedLink(const std::string& title, const std::string& link) {
  WSDK::mi_this->SharedLink(title, link);
}

void WuboMain::SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                           const std::string& imageType) {
  WSDK::mi_this->SharedImage(titleOrUrl, imageName, imageType);
}

// The callback runs before this returns. While there is no DevInfo it is not run at all.
void WuboMain::GetData(DL_OnGetData callback) {
  const auto device = SDK::Ads::DevInfo::mi_this;
  if (!device) return;
  callback(device->CLIENT_ID(), device->CLIENT_TYPE(), device->STORE_TYPE(),
           device->OPERATING_SYSTEM_VERSION(), device->PACKAGE_NAME(), device->BUNDLE_CODE(),
           device->DEVICE_LANGUAGE(), me_storeType);
}

void WuboMain::CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) {
  WSDK::mi_this->CheckPermissionCamera(WithinScene(onButtonResponce));
}

void WuboMain::AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                         float value) {
  if (m_isEventsActive) SDK::Net::NetRequest::mi_this->AddEvents(name, subName, extra, value);
}

void WuboMain::AppQuitTry(DL_OnButtonResponce onButtonResponce) {
  // A missing prompt answers _LAITER, so the game is not told to quit without having asked.
  if (!IViewAppQuitTry::mi_this) return onButtonResponce(EButtonResponse::_LAITER);
  IViewAppQuitTry::mi_this->Show(WithinScene(onButtonResponce));
}

void WuboMain::AppQuit() { WSDK::mi_this->AppQuit(); }

}  // namespace Wubo
