#pragma once

#include "engine/video/video_player.h"
#include "service/core/ads/ad_types.h"
#include "service/views/kit/button.h"
#include "service/views/kit/view_part.h"

namespace Wubo::SDK::UI {

/// The view layer's one video player. A view lends it a renderer as its screen; the next `Show` takes the
/// player from that view, whose callbacks are then dropped.
class IVideoMotor {
 public:
  /// A video's file in the content folder.
  struct Clip {
    std::string name;
  };

  static inline Ref<IVideoMotor> mi_this;

  virtual ~IVideoMotor() = default;

  /// For the view that has the taps, when it hears of the `_MUSIC` button.
  virtual void SetAudioMute() = 0;
  /// Follows the screen to its new place and box, if that view still has the player.
  virtual void SetOrientation(ObjectId instanceID, Vec2 sizeVideo) = 0;
  virtual void SetPause(bool isPause) = 0;
  /// Plays `urlVideo` of the video server, or, if `isLocalVideo`, that web address or file, with a loading
  /// bar and a mute button. The screen is clear until then, and gets the size that fits the box `sizeVideo`.
  /// `parentName`, `wuboAdId` and `eAdUnitType` go into the report of a failure.
  virtual void Show(ObjectId instanceID, SpriteRenderer& spRenVideo, Vec2 sizeVideo,
                    const std::string& parentName, const std::string& wuboAdId, bool isLocalVideo,
                    const std::string& urlVideo, Ads::EAdUnitType::E eAdUnitType, DL_OnDone onShowOk,
                    DL_OnDone onShowError) = 0;
  /// The same for a clip, without the bar and the button.
  virtual void Show(ObjectId instanceID, SpriteRenderer& spRenVideo, Vec2 sizeVideo,
                    const std::string& parentName, const std::string& wuboAdId, const Clip& clip,
                    Ads::EAdUnitType::E eAdUnitType, DL_OnDone onShowOk, DL_OnDone onShowError) = 0;
  virtual void Hide() = 0;
};

/// Fetches, sizes and plays the video. Its node, with the bar and the button, lies just in front of the
/// screen.
class VideoMotor final : public Component, public IVideoMotor, public IViewPart {
 public:
  void Init() override;
  void SetLanguage() override;
  void SetPortrait() override { LayOutLoader({0.8f, 0.1f}); }
  void SetLandscape() override { LayOutLoader({0.8f, 0.08f}); }
  void CloseEarly() override { Hide(); }

  void SetAudioMute() override;
  void SetOrientation(ObjectId instanceID, Vec2 sizeVideo) override;
  void SetPause(bool isPause) override;
  void Show(ObjectId instanceID, SpriteRenderer& spRenVideo, Vec2 sizeVideo, const std::string& parentName,
            const std::string& wuboAdId, bool isLocalVideo, const std::string& urlVideo,
            Ads::EAdUnitType::E eAdUnitType, DL_OnDone onShowOk, DL_OnDone onShowError) override;
  void Show(ObjectId instanceID, SpriteRenderer& spRenVideo, Vec2 sizeVideo, const std::string& parentName,
            const std::string& wuboAdId, const Clip& clip, Ads::EAdUnitType::E eAdUnitType,
            DL_OnDone onShowOk, DL_OnDone onShowError) override;
  void Hide() override;

 private:
  /// What the view that has the player asked for.
  struct Request {
    ObjectId m_instanceID;
    Ref<SpriteRenderer> mh_spRenVideo;
    Vec2 m_sizeVideo;
    std::string m_parentName;
    std::string m_wuboAdId;
    Ads::EAdUnitType::E me_AdUnitType;
    std::string m_url;
    /// Whether it has the loading bar and the mute button.
    bool m_isMusicShow;
    DL_OnDone __OnPrepareCompleted;
    DL_OnDone __OnPrepareError;
  };

  void onWired() override { DefaultToOwn(m_videoPlayer); }

  void TakeOver(Request request);
  void OnDownloaded(std::optional<std::string> bytes);
  void OnPrepared();
  void OnError(const std::string& message);

  void LayOutLoader(Vec2 size);
  void FollowScreen();
  void SizePicture();
  void PlaceMuteButton();

  Ref<VideoPlayer> m_videoPlayer;
  Ref<AButton> mh_butMusic;
  Ref<SpriteRenderer> mh_spRenButMusicFon;
  Ref<SpriteRenderer> mh_spRenLoader;
  Ref<TextRenderer> mh_textLoader;

  /// None while the player is free.
  std::optional<Request> m_request;
  RoutineHandle m_download;
};

}  // namespace Wubo::SDK::UI
