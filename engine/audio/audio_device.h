#pragma once

#include <memory>
#include <vector>

class SampleSource;

/// Where the mix goes, for as long as this object lives. Without one, outputs are silent and keep the same
/// timing. Decoding happens on the device's own thread, never in a frame.
class AudioDevice {
 public:
  static constexpr int kLoopbackSampleRate = 48000;

  /// The system's speakers; null, after one warning, when there are none.
  static std::unique_ptr<AudioDevice> Open();
  /// A device whose mix is fetched with `Render`.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  /// The open device, or null.
  static AudioDevice* Current();

  ~AudioDevice();

  /// Mixes the source in until it ends or is cancelled.
  void Play(std::shared_ptr<SampleSource> source);
  /// Holds every sound where it is and lets the device's threads sleep, as for a minimised game.
  void SetPaused(bool paused);
  /// Loopback only: the next frames of the mix, left and right interleaved.
  std::vector<float> Render(int frames);

 private:
  class Mixer;

  explicit AudioDevice(std::unique_ptr<Mixer> mixer);

  std::unique_ptr<Mixer> _mixer;
};
