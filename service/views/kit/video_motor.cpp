/*
 * Plays one video at a time on a sprite renderer that the asking view lends it. Both forms of Show
 * go through TakeOver, which drops the earlier request, and then have the player prepare a file,
 * downloaded bytes or a named resource. The player answers with OnPrepared, which shows the
 * picture and starts it, or with OnError, which hides everything, reports the failure and tells
 * the view. m_request lasts from TakeOver until Hide, and the callbacks and layout methods rely on
 * it.
 */
#include "service/views/kit/video_motor.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/net/address.h"
#include "engine/render/artwork.h"
#include "service/core/ads/loader_ad_unit.h"
#include "service/core/net/net_request.h"
#include "service/core/net/server_text.h"
#include "service/views/kit/locales.h"
#include "service/views/kit/view.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::SDK::UI::VideoMotor, Component, m_videoPlayer, mh_butMusic, mh_spRenButMusicFon,
                   mh_spRenLoader, mh_textLoader);

namespace Wubo::SDK::UI {
namespace {

using Ads::EAdNetworkType;
using Net::NetRequest;

constexpr float kLoaderCornerRadius = 37;
constexpr int kLoaderFontSize = 40;
constexpr float kScreenCornerRadius = 44;
constexpr float kDepthBeforeScreen = 0.05f;
// A higher number makes a smaller button: an icon 90 pixels wide takes 0.1 units in portrait.
constexpr float kButtonPixelsPerUnitPortrait = 900;
constexpr float kButtonPixelsPerUnitLandscape = 480;
constexpr char kNoSource[] = "_urlVideo.Length == 0";

}  // namespace

void VideoMotor::Init() {
  if (mi_this) return;
  mi_this = this;
  mh_spRenLoader->material.cornerRadius = kLoaderCornerRadius;
  m_videoPlayer->OnPrepared = {this, &VideoMotor::OnPrepared};
  m_videoPlayer->OnError = {this, &VideoMotor::OnError};
  Hide();
}

void VideoMotor::SetLanguage() {
  mh_textLoader->text = Locales::mi_this->GetLocale("viewGameAllloadingVideo") + " ...";
}

void VideoMotor::LayOutLoader(Vec2 size) {
  mh_spRenLoader->sprite = ViewResources::mi_this->rect_180_angle_0_pivol_center();
  mh_spRenLoader->SetSize(size);
  AView::SetTextMeshInfo(*mh_textLoader, TextAnchor::MiddleCenter, kLoaderFontSize, 0, 0);
}

void VideoMotor::Show(ObjectId instanceID, SpriteRenderer& spRenVideo, Vec2 sizeVideo,
                      const std::string& parentName, const std::string& wuboAdId, bool isLocalVideo,
                      const std::string& urlVideo, Ads::EAdUnitType::E eAdUnitType, DL_OnDone onShowOk,
                      DL_OnDone onShowError) {
  const std::string server = isLocalVideo ? "" : Ads::LoaderAdUnit::_domenUrlVideo();
  const std::string url = server + urlVideo;
  // Comes before the checks, because OnError takes the url, the names and the callback from
  // m_request.
  TakeOver({instanceID, &spRenVideo, sizeVideo, parentName, wuboAdId, eAdUnitType, url,
            /*m_isMusicShow=*/true, std::move(onShowOk), std::move(onShowError)});

  if (!isLocalVideo && server.empty()) return OnError("LoaderAdUnit._domenUrlVideo.Length == 0");
  if (urlVideo.empty()) return OnError(kNoSource);
  // What a server names is never taken for a file.
  if (isLocalVideo && !IsWebAddress(url)) return m_videoPlayer->PrepareFile(url);
  // A local video whose url is a web address comes this way too. The handle is kept so that Hide
  // can stop the download.
  m_download = NetRequest::mi_this.As<Net::INetRequestLoadResource>()->LoadVideo(
      url, {this, &VideoMotor::OnDownloaded});
}

void VideoMotor::Show(ObjectId instanceID, SpriteRenderer& spRenVideo, Vec2 sizeVideo,
                      const std::string& parentName, const std::string& wuboAdId, const Clip& clip,
                      Ads::EAdUnitType::E eAdUnitType, DL_OnDone onShowOk, DL_OnDone onShowError) {
  TakeOver({instanceID, &spRenVideo, sizeVideo, parentName, wuboAdId, eAdUnitType, clip.name,
            /*m_isMusicShow=*/false, std::move(onShowOk), std::move(onShowError)});
  if (clip.name.empty()) return OnError(kNoSource);
  m_videoPlayer->PrepareResource(clip.name);
}

void VideoMotor::TakeOver(Request request) {
  // Must come first: it ends the earlier video, whose view is not called back, and it also clears
  // m_request.
  Hide();
  m_request = std::move(request);
  SpriteRenderer& screen = *m_request->mh_spRenVideo;
  if (!screen.sprite) screen.material.cornerRadius = kScreenCornerRadius;
  // Invisible until OnPrepared has a picture for it.
  screen.color = {1, 1, 1, 0};
  mh_spRenLoader->GetNode().SetActive(m_request->m_isMusicShow);
  mh_butMusic->GetNode().SetActive(false);
  FollowScreen();
  GetNode().SetActive(true);
}

void VideoMotor::Hide() {
  // Download and player stop before the request goes, since their callbacks read m_request without
  // a check.
  m_download.Stop();
  m_videoPlayer->Stop();
  m_request.reset();
  GetNode().SetActive(false);
}

void VideoMotor::SetPause(bool isPause) {
  if (!m_request) return;
  GetNode().SetActive(!isPause);
  if (isPause) {
    m_videoPlayer->Pause();
  } else {
    m_videoPlayer->Play();
  }
}

void VideoMotor::SetAudioMute() {
  m_videoPlayer->SetMuted(!m_videoPlayer->IsMuted());
  // Before that there is no picture to place the button by. OnPrepared brings it later, with the
  // icon for the mute state of that moment.
  if (m_videoPlayer->IsPrepared()) PlaceMuteButton();
}

void VideoMotor::SetOrientation(ObjectId instanceID, Vec2 sizeVideo) {
  // A view that has lost the player to another one must not resize the other's video. Until the
  // picture is ready, only the size is stored, and OnPrepared uses it.
  if (!m_request || m_request->m_instanceID != instanceID) return;
  m_request->m_sizeVideo = sizeVideo;
  FollowScreen();
  if (m_videoPlayer->IsPrepared()) SizePicture();
}

void VideoMotor::OnDownloaded(std::optional<std::string> bytes) {
  if (!bytes) return OnError("the download failed");
  m_videoPlayer->PrepareBytes(std::move(*bytes));
}

void VideoMotor::OnPrepared() {
  SpriteRenderer& screen = *m_request->mh_spRenVideo;
  screen.sprite = ViewResources::CreateSprite(m_videoPlayer->Picture(), kArtPixelsPerUnit);
  screen.color = {1, 1, 1, 1};
  SizePicture();
  mh_spRenLoader->GetNode().SetActive(false);
  m_videoPlayer->Play();
  // Last, since the view may answer by hiding the player.
  m_request->__OnPrepareCompleted.CallOnce();
}

void VideoMotor::OnError(const std::string& message) {
  // Moved out because Hide clears m_request, while the reports and the callback still need its
  // values. The callback comes last, with the player already hidden, so a new Show from inside it
  // is not undone here.
  const Request failed = std::move(*m_request);
  Hide();
  NetRequest::mi_this->CrashError(
      "VideoMotor_" + failed.m_parentName, "OnLoadVideo",
      fmt::format("{}_{}", NameOf(EAdNetworkType::_GAME_OFFERS), NameOf(failed.me_AdUnitType)),
      message + " == " + failed.m_url);
  NetRequest::mi_this->SendEventLoadFailed(EAdNetworkType::_GAME_OFFERS, failed.me_AdUnitType,
                                           Ads::EAdUnitPrice::_LOW, failed.m_wuboAdId,
                                           Ads::EAdUnitLoadFailed::_ERROR_VIDEO_PLAYER_ERROR);
  Log::Warning("Video Load Error ... url2 = {}", Net::Logged(failed.m_url));
  failed.__OnPrepareError();
}

void VideoMotor::FollowScreen() {
  const Vec3 screen = m_request->mh_spRenVideo->Position();
  GetNode().SetPosition(Vec3{screen.x, screen.y, screen.z - kDepthBeforeScreen});
}

void VideoMotor::SizePicture() {
  const Vec2 video = m_videoPlayer->Picture().PixelSize();
  const Vec2 box = m_request->m_sizeVideo;
  // One side is matched to the box and the other follows the video's proportions. In portrait with
  // a box of 9 by 12, a video of 1920 by 1080 takes the width and becomes 9 by 5.06, while one of
  // 1080 by 1920 takes the height and becomes 6.75 by 12.
  const bool fitsWidth = WuboViews::isScreenPortrait() && video.x > video.y;
  m_request->mh_spRenVideo->SetSize(video * (fitsWidth ? box.x / video.x : box.y / video.y));
  PlaceMuteButton();
}

void VideoMotor::PlaceMuteButton() {
  const IViewResources& resources = *ViewResources::mi_this;
  const Sprite speaker =
      m_videoPlayer->IsMuted() ? resources.iVideoMotor().speakerOff() : resources.iVideoMotor().speakerOn();
  const float pixelPerUnit =
      WuboViews::isScreenPortrait() ? kButtonPixelsPerUnitPortrait : kButtonPixelsPerUnitLandscape;
  const Vec2 button = speaker.PixelSize() / pixelPerUnit;
  const Vec2 picture = m_request->mh_spRenVideo->Size();

  mh_butMusic->GetNode().SetActive(m_request->m_isMusicShow);
  // Towards the lower right corner, one button's size in from both edges, counted from the middle:
  // a picture of 9 by 5 and a button of 0.1 by 0.1 give (4.4, -2.4).
  mh_butMusic->Set(picture.x / 2 - button.x, button.y - picture.y / 2, speaker, pixelPerUnit);
  mh_spRenButMusicFon->sprite = resources.circle_68();
  mh_spRenButMusicFon->SetSize(button);
}

}  // namespace Wubo::SDK::UI
