#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <mutex>

void SoundFile::Close::operator()(SNDFILE* handle) const { sf_close(handle); }

std::optional<SoundFile> SoundFile::Open(const std::filesystem::path& file) {
  // Opening writes the library's global error state, and both threads open files.
  static std::mutex opening;
  const std::scoped_lock lock(opening);

  SF_INFO info{};
  SoundFile sound;
  sound._handle.reset(sf_open(file.c_str(), SFM_READ, &info));
  if (!sound._handle || info.frames <= 0 || info.frames == SF_COUNT_MAX || info.channels > 2) return {};
  sound._frames = info.frames;
  sound._sampleRate = info.samplerate;
  sound._channels = info.channels;
  return sound;
}

SampleBlock SoundFile::Decode(int maxFrames) {
  // A lossy codec overshoots full scale now and then; decoding straight to integers would wrap around.
  std::vector<float> decoded(static_cast<std::size_t>(maxFrames * _channels));
  const sf_count_t frames = sf_readf_float(_handle.get(), decoded.data(), maxFrames);
  decoded.resize(static_cast<std::size_t>(frames * _channels));

  SampleBlock block{_sampleRate, _channels, std::vector<std::int16_t>(decoded.size())};
  std::ranges::transform(decoded, block.samples.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) *
                                     std::numeric_limits<std::int16_t>::max());
  });
  return block;
}

void SoundFile::Rewind() { sf_seek(_handle.get(), 0, SEEK_SET); }
