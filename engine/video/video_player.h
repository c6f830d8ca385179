#pragma once

#include <filesystem>

#include "engine/audio/audio_stream.h"
#include "engine/core/background_job.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

/// Plays one video at a time into a sprite, with its sound. All decoding happens on other threads, and its
/// notices come in a later frame. While its node is inactive, it is silent and holds its notices back.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// Each drops the video that it had.
  void PrepareBytes(std::string bytes);
  void PrepareFile(std::filesystem::path file);
  /// A file of the content folder.
  void PrepareResource(std::string name);

  bool IsPrepared() const { return _feed != nullptr; }
  /// Shows the present frame; null until the video is prepared. It has the video's size in pixels.
  const Sprite& Picture() const { return _picture; }

  void Play();
  void Pause();
  /// Drops the video, or its preparation.
  void Stop();
  /// False again after the last frame.
  bool IsPlaying() const { return _isPlaying; }
  /// Seconds played, over all loops.
  double TimePlayed() const { return _time; }

  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool isMuted);

  /// The first frame is in the picture, and waits for `Play`.
  Callback<> OnPrepared;
  /// With the reason, instead of `OnPrepared` or after it. The video has been dropped.
  Callback<const std::string&> OnError;
  /// Counts for the videos that are prepared afterwards.
  bool isLooping = false;

 private:
  class Feed;

  void onFrame() override;
  void onDisabled() override { _sound.reset(); }

  /// `read` runs on another thread.
  void Prepare(std::function<std::optional<std::string>()> read);
  void FinishPreparing();
  void Advance();
  void OpenSound();

  std::optional<BackgroundJob<std::unique_ptr<Feed>>> _preparing;
  std::unique_ptr<Feed> _feed;
  Sprite _picture;
  std::optional<AudioStream> _sound;
  double _time = 0;
  /// When the frame in the picture has had its time.
  double _frameEndTime = 0;
  bool _isPlaying = false;
  bool _isMuted = false;
};
