#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/sample_source.h"

struct sf_private_tag;

/// An encoded sound file, open for decoding from its start.
class SoundFile {
 public:
  /// Nothing when the file is missing, damaged, empty or has more than two channels.
  static std::optional<SoundFile> Open(const std::filesystem::path& file);

  float Seconds() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }
  /// The next frames; an empty block at the end.
  SampleBlock Decode(int maxFrames);
  void Rewind();

 private:
  struct Close {
    void operator()(sf_private_tag* handle) const;
  };

  std::unique_ptr<sf_private_tag, Close> _handle;
  std::int64_t _frames = 0;
  int _sampleRate = 0;
  int _channels = 0;
};
