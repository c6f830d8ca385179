#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "engine/audio/sample_source.h"
#include "engine/core/log.h"

namespace {

// Six blocks of 50 ms are decoded ahead of each voice: the first in well under a millisecond, and all outlast
// a busy machine's hiccup.
constexpr int kBlockFrames = 2400;
constexpr std::size_t kQueuedFrames = 6 * kBlockFrames;
constexpr std::chrono::milliseconds kFeedInterval{15};
// What the speakers are asked for at a time: 21 ms.
constexpr int kCallbackFrames = 1024;
// A mono voice comes from both speakers with the power of one, so that it is as loud beside the stereo music
// as the files were measured to be.
constexpr float kMonoGain = 0.70710678f;
constexpr float kFullScale = 32768;

AudioDevice* current = nullptr;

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

struct Frame {
  float left = 0;
  float right = 0;
};

/// One source in the mix: what has been decoded of it and not yet heard, and where the mix has got to in it.
/// The feeding thread decodes and appends; the mix reads. Both hold the mixer's lock to touch the queue.
class Voice {
 public:
  explicit Voice(std::shared_ptr<SampleSource> source) : _source(std::move(source)) {}

  SampleSource& Source() const { return *_source; }
  bool IsCancelled() const { return _source->cancelled; }

  // Under the lock.
  std::size_t Room() const { return kQueuedFrames - (_samples.size() - _read) / 2; }
  bool HasEnded() const { return _ended; }
  void End() { _ended = true; }
  bool IsDone() const { return _done; }
  void SetDone() { _done = true; }

  /// Queues the block as stereo, at most `Room()` frames of it.
  void Append(const SampleBlock& block) {
    _samples.erase(_samples.begin(), _samples.begin() + static_cast<std::ptrdiff_t>(_read));
    _read = 0;
    _samples.reserve(2 * kQueuedFrames);
    _sampleRate = block.sampleRate;
    if (block.channels == 1) {
      for (const std::int16_t sample : block.samples) {
        const auto scaled = static_cast<std::int16_t>(std::lround(kMonoGain * sample));
        _samples.insert(_samples.end(), {scaled, scaled});
      }
    } else {
      _samples.insert(_samples.end(), block.samples.begin(), block.samples.end());
    }
  }

  /// Adds what is heard of the voice to the frames, at the given rate; false once there is nothing more to
  /// hear. A voice that has run dry and not ended waits where it is.
  bool MixInto(std::span<float> mix, int sampleRate) {
    if (IsCancelled()) return false;
    const float volume = _source->volume;
    if (!_started) _gain = volume;
    _started = true;
    const double step = _sampleRate > 0 ? static_cast<double>(_sampleRate) / sampleRate : 1;
    const float from = _gain;
    const std::size_t frames = mix.size() / 2;
    for (std::size_t frame = 0; frame < frames; ++frame) {
      for (; _phase >= 1; _phase -= 1) {
        if (!Advance()) return true;
        if (_tail >= 3) return false;
      }
      // The volume glides over each call, so that a fade is heard without steps.
      _gain = from + (volume - from) * static_cast<float>(frame + 1) / static_cast<float>(frames);
      const Frame heard = Interpolated(static_cast<float>(_phase));
      mix[2 * frame] += _gain * heard.left;
      mix[2 * frame + 1] += _gain * heard.right;
      _phase += step;
    }
    return true;
  }

 private:
  /// Moves the window of four frames on by one; false when the next frame has not been decoded yet.
  bool Advance() {
    Frame next;
    if (_read < _samples.size()) {
      next = {static_cast<float>(_samples[_read]) / kFullScale,
              static_cast<float>(_samples[_read + 1]) / kFullScale};
      _read += 2;
    } else if (_ended) {
      ++_tail;
    } else {
      return false;
    }
    std::shift_left(_window.begin(), _window.end(), 1);
    _window.back() = next;
    return true;
  }

  /// Between the window's second and third frames, on the cubic through all four: at 0, the second itself.
  Frame Interpolated(float t) const {
    const auto cubic = [t](float a, float b, float c, float d) {
      return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    };
    const auto& [a, b, c, d] = _window;
    return {cubic(a.left, b.left, c.left, d.left), cubic(a.right, b.right, c.right, d.right)};
  }

  std::shared_ptr<SampleSource> _source;

  // Under the lock: decoded stereo frames from `_read` on.
  std::vector<std::int16_t> _samples;
  std::size_t _read = 0;
  int _sampleRate = 0;
  bool _ended = false;  ///< the source has no more
  bool _done = false;   ///< nothing more is heard of it

  // The mix's own.
  std::array<Frame, 4> _window{};
  double _phase = 3;  ///< frames to take in before the first is heard
  int _tail = 0;      ///< silent frames taken in after the end
  float _gain = 0;
  bool _started = false;
};

}  // namespace

/// The voices, the thread that decodes for them and, for the speakers, the window library's audio output.
class AudioDevice::Mixer {
 public:
  explicit Mixer(int sampleRate) : _sampleRate(sampleRate) {}
  Mixer(const Mixer&) = delete;
  ~Mixer() {
    CloseOutput();
    if (_hasOutputs) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Opens the speakers and starts feeding them; false when there are none.
  bool OpenSpeakers() {
    if (const QuietErrors quiet; SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    _hasOutputs = true;
    if (!OpenOutput()) return false;
    _feeder = std::jthread([this](const std::stop_token& stop) {
      while (WaitForWork(stop)) Feed();
    });
    return true;
  }

  void Add(std::shared_ptr<SampleSource> source) {
    const std::scoped_lock lock(_mutex);
    if (_isLost) return;
    _arrivals.push_back(std::move(source));
    _wake.notify_one();
  }

  void SetPaused(bool paused) {
    if (_hasOutputs) {
      // Closed, the output's thread ends; the voices keep their places.
      if (paused) {
        CloseOutput();
      } else if (!_output) {
        const bool isLost = !OpenOutput();
        if (isLost && !_isLost) Log::Warning("The sound device has gone: the game runs silently");
        const std::scoped_lock lock(_mutex);
        _isLost = isLost;
        if (isLost) _arrivals.clear();
      }
    }
    const std::scoped_lock lock(_mutex);
    _paused = paused;
    _wake.notify_one();
  }

  /// The loopback's next frames; silence while paused.
  void Render(std::span<float> mix) {
    if (const std::scoped_lock lock(_mutex); _paused) return;
    Feed();
    Mix(mix);
  }

 private:
  bool OpenOutput() {
    const QuietErrors quiet;
    SDL_AudioSpec wanted{};
    wanted.freq = _sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kCallbackFrames;
    wanted.callback = [](void* mixer, Uint8* stream, int bytes) {
      static_cast<Mixer*>(mixer)->Mix(
          std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
    };
    wanted.userdata = this;
    // Whatever the system's own format, the window library converts to it.
    _output = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_output) SDL_PauseAudioDevice(_output, 0);
    return _output != 0;
  }

  void CloseOutput() {
    if (_output) SDL_CloseAudioDevice(_output);
    _output = 0;
  }

  bool WaitForWork(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, stop, [&] { return !_paused && !(_arrivals.empty() && _voices.empty()); });
    _wake.wait_for(lock, stop, kFeedInterval, [&] { return !_arrivals.empty(); });
    return !stop.stop_requested();
  }

  /// Takes in new sources, lets go of those that are over and decodes ahead for the rest. On the feeding
  /// thread, or on the caller's for the loopback; only here does the list of voices change.
  void Feed() {
    std::vector<std::unique_ptr<Voice>> over;
    {
      const std::scoped_lock lock(_mutex);
      for (auto& voice : _voices) {
        if (_isLost || voice->IsDone() || voice->IsCancelled()) over.push_back(std::move(voice));
      }
      std::erase(_voices, nullptr);
      for (auto& source : std::exchange(_arrivals, {}))
        _voices.push_back(std::make_unique<Voice>(std::move(source)));
    }
    for (const auto& voice : _voices) Decode(*voice);
  }

  /// Decodes without the lock, so that the mix never waits for it.
  void Decode(Voice& voice) {
    while (!voice.IsCancelled()) {
      std::size_t room = 0;
      {
        const std::scoped_lock lock(_mutex);
        if (voice.HasEnded()) return;
        room = voice.Room();
      }
      if (room == 0) return;
      const std::optional<SampleBlock> block =
          voice.Source().Read(static_cast<int>(std::min<std::size_t>(room, kBlockFrames)));
      const std::scoped_lock lock(_mutex);
      if (!block) return voice.End();
      if (block->samples.empty()) return;
      voice.Append(*block);
    }
  }

  /// The next frames of the mix, left and right interleaved, none beyond full scale.
  void Mix(std::span<float> mix) {
    std::ranges::fill(mix, 0.f);
    {
      const std::scoped_lock lock(_mutex);
      for (const auto& voice : _voices) {
        if (!voice->IsDone() && !voice->MixInto(mix, _sampleRate)) voice->SetDone();
      }
    }
    for (float& sample : mix) sample = std::clamp(sample, -1.f, 1.f);
  }

  const int _sampleRate;
  bool _hasOutputs = false;  ///< the window library's sound is set up
  SDL_AudioDeviceID _output = 0;

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::vector<std::shared_ptr<SampleSource>> _arrivals;
  std::vector<std::unique_ptr<Voice>> _voices;  ///< changed under the lock, and only by `Feed`
  bool _paused = false;
  bool _isLost = false;

  std::jthread _feeder;  // last, so that it is joined before the rest goes
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  auto mixer = std::make_unique<Mixer>(kLoopbackSampleRate);
  if (!mixer->OpenSpeakers()) {
    Log::Warning("No sound device: the game runs silently");
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(mixer)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_unique<Mixer>(kLoopbackSampleRate)));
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
