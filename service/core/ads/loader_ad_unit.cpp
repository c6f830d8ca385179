/*
 * Downloads a house ad's pictures in a routine on the main object, then tells the unit that it is
 * loaded or why it is not. Show hands the loader itself to a shared view, which reads texts and
 * pictures through it. A picture that is still null after its download counts as failed and ends
 * the load.
 */
#include "service/core/ads/loader_ad_unit.h"

#include "service/core/main_object.h"
#include "service/core/net/net_request.h"
#include "service/views/ads/view_banner.h"
#include "service/views/ads/view_interstitial.h"

namespace Wubo::SDK::Ads {
namespace {

using UI::ViewBanner;
using UI::ViewInterstitial;

/// Why a house ad did not load, as the tracker knows it.
struct Failure {
  int code;
  const char* message;

  void Tell(Platforms::IOnClientAdUnit& unit) const { unit.OnFailedToLoad(code, message); }
};

// None of these codes equals the network error's 2, so the unit sends each of them to the tracker.
constexpr Failure kNoPictureNamed{100, "eeeeee"};
constexpr Failure kNoWidePictureOrClip{103, "yyyy"};
constexpr Failure kNoIcon{111, "rrrrrr"};
constexpr Failure kNoScreen{112, "tttttt"};

constexpr char kFullScreenSize[] = "804x452";

Routine Download(const std::string& name, Sprite& texture) {
  return Net::NetRequest::mi_this.As<Net::INetRequestLoadResource>()->LoadTexture(
      LoaderAdUnit::_domenUrlImage() + name, texture);
}

}  // namespace

std::string LoaderAdUnit::_domenUrlImage() {
  return m_domenUrlImage->empty() ? BuildConfig::Current().imageServer : *m_domenUrlImage;
}

std::string LoaderAdUnit::_domenUrlVideo() {
  return m_domenUrlVideo->empty() ? BuildConfig::Current().videoServer : *m_domenUrlVideo;
}

void LoaderAdUnit::SetUrlDomins(const std::string& image, const std::string& video) {
  if (!image.empty()) *m_domenUrlImage = image;
  if (!video.empty()) *m_domenUrlVideo = video;
}

std::string LoaderAdUnit::GetUrl(std::string name, std::string_view size) {
  // Only the last dot counts: "a.b.png" with "96x96" gives "a.b_96x96.png". An empty name stays
  // empty.
  const std::size_t dot = name.rfind('.');
  if (dot != name.npos) name.insert(dot, fmt::format("_{}", size));
  return name;
}

void LoaderAdUnit::Load(EAdNetworkType::E /*network*/, const RuleCrossData& crossData, int /*ruleId*/) {
  // The creative must be in place before LoadPictures is called, which builds the pictures' names
  // from it. The old pictures go too, so that none of them can pass for one of the new creative's.
  m_ruleCrossData = crossData;
  m_icon = m_screen = m_screenOnly = {};
  MainObject::instance->RestartRoutine(m_loading, LoadPictures());
}

void LoaderAdUnit::Destroy() {
  // Stopped first, so that a download under way cannot fill a picture again after the clearing.
  m_loading.Stop();
  m_icon = m_screen = m_screenOnly = {};
}

// The names are taken by value because the routine outlives the call: the callers pass
// temporaries, which are gone by the time it resumes.
Routine LoaderAdUnit::LoadIconAndScreen(std::string iconName, std::string screenName) {
  if (m_ruleCrossData.m_urlIcon.empty()) co_return kNoPictureNamed.Tell(*mi_onClientAdUnit);
  co_await Download(iconName, m_icon);
  // The screenshot is requested only once the icon is there, so a load ends in one report, never
  // in two failures.
  if (!m_icon) co_return kNoIcon.Tell(*mi_onClientAdUnit);
  co_await Download(screenName, m_screen);
  if (!m_screen) co_return kNoScreen.Tell(*mi_onClientAdUnit);
  OnLoadedDone();
}

Routine LoaderBanner::LoadPictures() {
  if (m_ruleCrossData.m_urlIcon.empty()) return LoadScreenOnly();
  return LoadIconAndScreen(GetUrl(m_ruleCrossData.m_urlIcon, "96x96"),
                           GetUrl(m_ruleCrossData.m_urlScreen, "246x120"));
}

Routine LoaderBanner::LoadScreenOnly() {
  if (m_ruleCrossData.m_urlScreen.empty()) co_return kNoPictureNamed.Tell(*mi_onClientAdUnit);
  co_await Download(GetUrl(m_ruleCrossData.m_urlScreen, "640x100"), m_screenOnly);
  if (!m_screenOnly) co_return kNoWidePictureOrClip.Tell(*mi_onClientAdUnit);
  OnLoadedDone();
}

void LoaderBanner::OnLoadedDone() {
  // Set before the unit hears of the load, since that report may lead straight to a Show, which
  // has to find the flag set.
  m_isFirstShowAfterLoading = true;
  LoaderAdUnit::OnLoadedDone();
}

void LoaderBanner::Show(int /*time*/) {
  ViewBanner::mi_this->Show(this, mi_onClientAdUnit, m_ruleCrossData.m_urlClick);
  // Showing, hiding and showing again after one load reports a single show, so the rule's count
  // rises by one.
  if (std::exchange(m_isFirstShowAfterLoading, false)) mi_onClientAdUnit->OnShowing();
}

void LoaderBanner::Hide() { ViewBanner::mi_this->Hide(); }

void LoaderBanner::SetPause(bool isPause) { ViewBanner::mi_this->SetPause(isPause); }

void LoaderBanner::Destroy() {
  LoaderAdUnit::Destroy();
  ViewBanner::mi_this->Destroy();
}

Routine LoaderInterstitial::LoadPictures() {
  return LoadIconAndScreen(GetUrl(m_ruleCrossData.m_urlIcon, "192x192"),
                           GetUrl(m_ruleCrossData.m_urlScreen, kFullScreenSize));
}

void LoaderInterstitial::Show(int time) {
  ViewInterstitial::mi_this->Show(this, mi_onClientAdUnit, m_ruleCrossData.m_urlClick, time);
}

void LoaderInterstitial::Destroy() {
  LoaderAdUnit::Destroy();
  ViewInterstitial::mi_this->Destroy();
}

Routine LoaderReward::LoadPictures() {
  // The icon's name goes in as it stands, without a size; only the screenshot's gets one.
  return LoadIconAndScreen(m_ruleCrossData.m_urlIcon, GetUrl(m_ruleCrossData.m_urlScreen, kFullScreenSize));
}

// Both pictures have arrived by now, but the unit is told of a failure with code 103 instead of
// OnLoaded.
void LoaderReward::OnLoadedDone() { kNoWidePictureOrClip.Tell(*mi_onClientAdUnit); }

}  // namespace Wubo::SDK::Ads
