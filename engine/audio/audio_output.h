#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/scene/callback.h"

/// Plays one clip at a time. Whether it is playing follows the game clock, with or without a sound device.
class AudioOutput {
 public:
  /// Raised whenever any output starts a clip.
  static inline Event<const AudioClip&> OnClipStarted;

  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput() { Stop(); }

  /// Starts the clip from its beginning, in place of the one that was playing.
  void Play(const AudioClip& clip, bool loop = false);
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  float _volume = 1;
  std::optional<double> _endTime;  ///< on the game clock; infinite for a loop
  std::shared_ptr<class SampleSource> _samples;
};
