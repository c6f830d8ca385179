/*
 * Carries samples from a writer to the audio device through a locked queue that both own. The
 * constructor hands the queue to the current device, Write appends to it, and the device takes
 * from its front with Read. If no device is open at construction there is no queue, and samples
 * and volume are dropped.
 */
#include "engine/audio/audio_stream.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>

#include "engine/audio/audio_device.h"
#include "engine/audio/sample_source.h"

/// The samples written and not yet fetched by the device.
class AudioStream::Queue : public SampleSource {
 public:
  Queue(int sampleRate, int channels) : _sampleRate(sampleRate), _channels(channels) {}

  void Write(std::span<const std::int16_t> samples) {
    const std::scoped_lock lock(_mutex);
    _samples.insert(_samples.end(), samples.begin(), samples.end());
  }

  // An empty queue gives an empty block, not nothing: the device takes nothing as the end of the
  // source and would stop asking.
  std::optional<SampleBlock> Read(int maxFrames) override {
    const std::scoped_lock lock(_mutex);
    // The limit is in frames, so 2400 stereo frames allow up to 4800 samples.
    const auto end = _samples.begin() + std::min<std::ptrdiff_t>(std::ssize(_samples), maxFrames * _channels);
    SampleBlock block{_sampleRate, _channels, {_samples.begin(), end}};
    _samples.erase(_samples.begin(), end);
    return block;
  }

 private:
  int _sampleRate;
  int _channels;
  std::mutex _mutex;
  std::deque<std::int16_t> _samples;
};

AudioStream::AudioStream(int sampleRate, int channels) {
  if (AudioDevice* device = AudioDevice::Current()) {
    _queue = std::make_shared<Queue>(sampleRate, channels);
    device->Play(_queue);
  }
}

AudioStream::~AudioStream() {
  // The device still shares the queue, so this flag is what makes it let go; samples not yet heard
  // are lost.
  if (_queue) _queue->cancelled = true;
}

void AudioStream::Write(std::span<const std::int16_t> samples) {
  if (_queue) _queue->Write(samples);
}

void AudioStream::SetVolume(float volume) {
  if (_queue) _queue->volume = volume;
}
