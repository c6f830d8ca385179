#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "engine/audio/sample_source.h"
#include "engine/core/log.h"

namespace {

// Six blocks of 50 ms: the first is decoded in well under a millisecond, and all outlast a busy machine's
// hiccup.
constexpr int kBlockFrames = 2400;
constexpr int kQueuedBlocks = 6;
constexpr std::chrono::milliseconds kFeedInterval{15};

AudioDevice* current = nullptr;

using DeviceHandle = std::unique_ptr<ALCdevice, decltype([](ALCdevice* device) { alcCloseDevice(device); })>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype([](ALCcontext* context) {
                                        alcMakeContextCurrent(nullptr);
                                        alcDestroyContext(context);
                                      })>;

/// Silences the standard error stream: each sound system that is tried and absent would print a page there.
class QuietErrors {
 public:
  QuietErrors() : _saved(dup(STDERR_FILENO)) {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(sink, STDERR_FILENO);
    close(sink);
  }
  QuietErrors(const QuietErrors&) = delete;
  ~QuietErrors() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }

 private:
  int _saved;
};

/// Keeps one OpenAL source supplied from a sample source.
class Channel {
 public:
  explicit Channel(std::shared_ptr<SampleSource> samples) : _samples(std::move(samples)) {
    alGenSources(1, &_source);
    alGenBuffers(kQueuedBlocks, _buffers.data());
    _spare.assign(_buffers.begin(), _buffers.end());
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  Channel(const Channel&) = delete;
  ~Channel() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(kQueuedBlocks, _buffers.data());
  }

  /// False once there is nothing more to hear.
  bool Feed() {
    if (_samples->cancelled || !alIsSource(_source)) return false;
    alSourcef(_source, AL_GAIN, _samples->volume);
    // Read before reclaiming: a source that runs dry in between would otherwise replay its spent blocks.
    const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
    Reclaim();
    Refill();
    const bool queued = _spare.size() < _buffers.size();
    if (queued && !playing) alSourcePlay(_source);
    return queued || !_ended;
  }

 private:
  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  void Reclaim() {
    for (ALint spent = Get(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
      alSourceUnqueueBuffers(_source, 1, &_spare.emplace_back());
    }
  }

  void Refill() {
    while (!_ended && !_spare.empty()) {
      const std::optional<SampleBlock> block = _samples->Read(kBlockFrames);
      _ended = !block;
      if (_ended || block->samples.empty()) return;
      const std::span bytes = std::as_bytes(std::span(block->samples));
      alBufferData(_spare.back(), block->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, bytes.data(),
                   static_cast<ALsizei>(bytes.size()), block->sampleRate);
      alSourceQueueBuffers(_source, 1, &_spare.back());
      _spare.pop_back();
    }
  }

  std::shared_ptr<SampleSource> _samples;
  ALuint _source = 0;
  std::array<ALuint, kQueuedBlocks> _buffers{};
  std::vector<ALuint> _spare;
  bool _ended = false;
};

}  // namespace

/// The OpenAL device, its channels and the thread that feeds them.
class AudioDevice::Mixer {
 public:
  /// Null when the device or its context cannot be had.
  static std::unique_ptr<Mixer> Create(DeviceHandle device, std::span<const ALCint> attributes) {
    if (!device) return nullptr;
    auto mixer = std::make_unique<Mixer>();
    mixer->_device = std::move(device);
    mixer->_context.reset(alcCreateContext(mixer->_device.get(), attributes.data()));
    if (!mixer->_context || !alcMakeContextCurrent(mixer->_context.get())) return nullptr;
    return mixer;
  }

  void StartFeeding() {
    _feeder = std::jthread([this](const std::stop_token& stop) {
      while (WaitForWork(stop)) Feed();
    });
  }

  void Add(std::shared_ptr<SampleSource> source) {
    const std::scoped_lock lock(_mutex);
    _arrivals.push_back(std::move(source));
    _wake.notify_one();
  }

  void SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device.get());
    const std::scoped_lock lock(_mutex);
    _paused = paused;
    _wake.notify_one();
  }

  void Render(std::span<float> stereo) {
    Feed();
    alcRenderSamplesSOFT(_device.get(), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
  }

 private:
  bool WaitForWork(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, stop, [&] { return !_paused && !(_arrivals.empty() && _channels.empty()); });
    _wake.wait_for(lock, stop, kFeedInterval, [&] { return !_arrivals.empty(); });
    return !stop.stop_requested();
  }

  std::vector<std::shared_ptr<SampleSource>> TakeArrivals() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_arrivals, {});
  }

  void Feed() {
    for (auto& source : TakeArrivals()) _channels.emplace_back(std::move(source));
    _channels.remove_if([](Channel& channel) { return !channel.Feed(); });
  }

  DeviceHandle _device;
  ContextHandle _context;
  std::list<Channel> _channels;  // the feeding thread's own

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::vector<std::shared_ptr<SampleSource>> _arrivals;
  bool _paused = false;

  std::jthread _feeder;  // last, so that it is joined before the rest goes
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  // No effects are used: without their sends, each of the context's voices is smaller (0.75 MiB in all).
  constexpr std::array<ALCint, 5> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
  auto mixer = [&] {
    const QuietErrors quiet;
    return Mixer::Create(DeviceHandle(alcOpenDevice(nullptr)), kAttributes);
  }();
  if (!mixer) {
    Log::Warning("No sound device: the game runs silently");
    return nullptr;
  }
  mixer->StartFeeding();
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(mixer)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  constexpr std::array<ALCint, 9> kAttributes{ALC_MAX_AUXILIARY_SENDS,
                                              0,
                                              ALC_FORMAT_CHANNELS_SOFT,
                                              ALC_STEREO_SOFT,
                                              ALC_FORMAT_TYPE_SOFT,
                                              ALC_FLOAT_SOFT,
                                              ALC_FREQUENCY,
                                              kLoopbackSampleRate,
                                              0};
  auto mixer = Mixer::Create(DeviceHandle(alcLoopbackOpenDeviceSOFT(nullptr)), kAttributes);
  return std::unique_ptr<AudioDevice>(mixer ? new AudioDevice(std::move(mixer)) : nullptr);
}

AudioDevice* AudioDevice::Current() { return current; }

AudioDevice::AudioDevice(std::unique_ptr<Mixer> mixer) : _mixer(std::move(mixer)) { current = this; }

AudioDevice::~AudioDevice() { current = nullptr; }

void AudioDevice::Play(std::shared_ptr<SampleSource> source) { _mixer->Add(std::move(source)); }

void AudioDevice::SetPaused(bool paused) { _mixer->SetPaused(paused); }

std::vector<float> AudioDevice::Render(int frames) {
  constexpr std::size_t kBlockSamples = 2 * kBlockFrames;
  std::vector<float> mix(2 * static_cast<std::size_t>(frames));
  for (std::size_t done = 0; done < mix.size(); done += kBlockSamples) {
    _mixer->Render(std::span(mix).subspan(done, std::min(kBlockSamples, mix.size() - done)));
  }
  return mix;
}
