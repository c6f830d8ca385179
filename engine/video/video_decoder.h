#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

/// One picture of a video, and the sound to queue when it is shown.
struct VideoFrame {
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  /// The sound runs so far ahead of the pictures, so that the device never waits for it.
  static constexpr double kSoundLeadSeconds = 0.2;

  /// Seconds from the video's start at which the next picture is due.
  double endTime = 0;
  Bitmap picture;
  /// Interleaved.
  std::vector<std::int16_t> samples;
};

/// Reads an MP4 or WebM file that is in memory, and never anything else: such a file may come from a server.
/// The decoders are large, so they live in a module that is loaded for the first video.
class VideoDecoder {
 public:
  /// Larger pictures are scaled down to this.
  static constexpr int kMaxSide = 1280;

  /// Throws if the bytes are no video, or if the module is missing. Slow; for any thread.
  static std::unique_ptr<VideoDecoder> Open(std::string bytes);

  virtual ~VideoDecoder() = default;

  /// None after the last. Throws if the file is damaged.
  virtual std::optional<VideoFrame> Next() = 0;
  virtual void Rewind() = 0;
};

/// The module's one export.
extern "C" void MallOpenVideo(std::string bytes, std::unique_ptr<VideoDecoder>& decoder);
