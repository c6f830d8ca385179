#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

/// A run of interleaved 16-bit samples, mono or stereo.
struct SampleBlock {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;
};

/// One strand of the mix. The main thread sets its volume; the device's thread pulls its samples.
class SampleSource {
 public:
  virtual ~SampleSource() = default;

  /// At most `maxFrames` more frames: an empty block while there are none yet, nothing after the end.
  virtual std::optional<SampleBlock> Read(int maxFrames) = 0;

  std::atomic<float> volume = 1;
  /// Drops the strand from the mix, with whatever it has queued.
  std::atomic<bool> cancelled = false;
};
