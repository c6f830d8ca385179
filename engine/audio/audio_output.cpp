#include "engine/audio/audio_output.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"
#include "engine/scene/time.h"

namespace {

// The speakers lag the game clock a little: a clip stopped this close to its end is left to ring out.
constexpr double kRingOutSeconds = 0.05;

/// Decodes a clip as the device asks for it; even the file is opened on the device's thread.
class ClipSamples : public SampleSource {
 public:
  ClipSamples(std::filesystem::path file, bool loop) : _path(std::move(file)), _loop(loop) {}

  std::optional<SampleBlock> Read(int maxFrames) override {
    if (!_file) _file = SoundFile::Open(_path);
    if (!_file) return {};
    SampleBlock block = _file->Decode(maxFrames);
    if (block.samples.empty() && _loop) {
      _file->Rewind();
      block = _file->Decode(maxFrames);
    }
    if (block.samples.empty()) return {};
    return block;
  }

 private:
  std::filesystem::path _path;
  bool _loop;
  std::optional<SoundFile> _file;
};

}  // namespace

void AudioOutput::Play(const AudioClip& clip, bool loop) {
  Stop();
  _endTime = loop ? std::numeric_limits<double>::infinity() : Time::Now() + clip.length;
  if (AudioDevice* device = AudioDevice::Current()) {
    _samples = std::make_shared<ClipSamples>(clip.file, loop);
    _samples->volume = _volume;
    device->Play(_samples);
  }
  OnClipStarted(clip);
}

void AudioOutput::Stop() {
  if (_samples && *_endTime - Time::Now() > kRingOutSeconds) _samples->cancelled = true;
  _samples.reset();
  _endTime.reset();
}

bool AudioOutput::IsPlaying() const { return _endTime && Time::Now() < *_endTime; }

void AudioOutput::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  if (_samples) _samples->volume = _volume;
}
