#pragma once

#include <cstdint>
#include <memory>
#include <span>

/// Plays samples as its owner produces them, such as a video's sound. It falls silent when it runs dry and
/// goes on with the next write; destroying it drops what has not been heard.
class AudioStream {
 public:
  /// One or two channels.
  AudioStream(int sampleRate, int channels);
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;
  ~AudioStream();

  /// Appends whole interleaved frames; from any thread. Without a sound device they are dropped.
  void Write(std::span<const std::int16_t> samples);
  void SetVolume(float volume);

 private:
  class Queue;

  std::shared_ptr<Queue> _queue;
};
