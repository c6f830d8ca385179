/*
 * Feeds made-up samples to the audio device and measures the mix that comes out. Most tests open a
 * loopback, where Render returns the next interleaved stereo frames on request, so no real time
 * passes and single frames can be compared. The speaker tests open the device on a driver chosen
 * through the environment, and there the mixing goes on in threads of its own. Several tests keep
 * only a weak pointer to a source, to see when the device drops the last reference.
 */
#include "engine/audio/audio_device.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>

#include "engine/audio/sample_source.h"
#include "tests/support/real_time.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/world.h"

namespace {

constexpr int kRate = AudioDevice::kLoopbackSampleRate;
// One over the square root of two: a mono source is put into both sides at this gain, which keeps
// its total power.
constexpr float kMonoGain = 0.70710678f;

/// The samples that it is given, handed out in the blocks asked for; then the end.
class Samples : public SampleSource {
 public:
  Samples(int sampleRate, int channels, std::vector<std::int16_t> samples)
      : _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {}

  /// The same sample all along, in each channel.
  static std::shared_ptr<Samples> Steady(float seconds, std::vector<float> channels, int sampleRate = kRate) {
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * static_cast<float>(sampleRate)); ++frame) {
      // Full scale is 32767 here while the mix is read in units of 32768, and the cast cuts off
      // the fraction: 0.25 becomes 8191 and comes back as 0.24997. Comparisons with steady sources
      // need a small tolerance for this.
      for (const float value : channels) samples.push_back(static_cast<std::int16_t>(value * 32767));
    }
    return std::make_shared<Samples>(sampleRate, static_cast<int>(channels.size()), std::move(samples));
  }

  /// Stereo frames counting up from 1, the same in both channels.
  static std::shared_ptr<Samples> Counting(int frames) {
    // Each frame's value is its own position, so a lost, repeated or shifted frame is seen at
    // once. The count must stay within 32767 to fit a sample.
    std::vector<std::int16_t> samples;
    for (int frame = 1; frame <= frames; ++frame)
      samples.insert(samples.end(), 2, static_cast<std::int16_t>(frame));
    return std::make_shared<Samples>(kRate, 2, std::move(samples));
  }

  std::optional<SampleBlock> Read(int maxFrames) override {
    // An empty result, not an empty block, marks the end. The last block before it may be shorter
    // than asked for.
    if (_next == _samples.size()) return {};
    // Counts samples, not frames: 100 frames of stereo are 200 samples. Blocks thus end on whole
    // frames as long as the samples given do.
    const std::size_t count =
        std::min(_samples.size() - _next, static_cast<std::size_t>(maxFrames * _channels));
    SampleBlock block{_sampleRate, _channels, {_samples.begin() + _next, _samples.begin() + _next + count}};
    _next += count;
    return block;
  }

 private:
  int _sampleRate;
  int _channels;
  std::vector<std::int16_t> _samples;
  std::size_t _next = 0;
};

std::vector<float> Left(const std::vector<float>& mix) {
  std::vector<float> left;
  // The mix alternates left and right, so every second sample from the first belongs to the left.
  for (std::size_t sample = 0; sample < mix.size(); sample += 2) left.push_back(mix[sample]);
  return left;
}

TEST(AudioDevice, MixesItsSourcesInEachChannelAndClipsAtFullScale) {
  struct Case {
    std::string what;
    std::vector<std::vector<float>> sources;  // the steady value of each channel of each
    float left;
    float right;
  };
  const Case cases[] = {
      {"stereo", {{0.25f, -0.5f}}, 0.25f, -0.5f},
      {"mono, from both sides", {{0.5f}}, 0.5f * kMonoGain, 0.5f * kMonoGain},
      {"two added", {{0.25f, 0.25f}, {0.5f, -0.125f}}, 0.75f, 0.125f},
      {"two beyond full scale", {{0.75f, -0.75f}, {0.75f, -0.75f}}, 1, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const auto device = AudioDevice::OpenLoopback();
    for (const auto& channels : test.sources) device->Play(Samples::Steady(0.2f, channels));
    const std::vector<float> mix = device->Render(kRate / 10);
    // Looks at the frame in the middle of the rendered 0.1 s, times two for the interleaving. The
    // sources last 0.2 s, so none has ended by then.
    EXPECT_NEAR(mix[kRate / 20 * 2], test.left, 1e-4f);
    EXPECT_NEAR(mix[kRate / 20 * 2 + 1], test.right, 1e-4f);
    EXPECT_LE(std::ranges::max(mix), 1);
    EXPECT_GE(std::ranges::min(mix), -1);
  }
}

TEST(AudioDevice, HearsASourceToItsLastFrameOnlyAndThenLetsItGo) {
  const auto device = AudioDevice::OpenLoopback();
  constexpr int kFrames = 5000;
  auto source = Samples::Counting(kFrames);
  const std::weak_ptr<Samples> heard = source;
  // Moving the pointer leaves the device as the sole owner; a copy kept here would stop the weak
  // pointer from ever expiring.
  device->Play(std::move(source));

  const std::vector<float> left = Left(device->Render(kFrames + 100));
  // Every frame must come back exactly, which also rules out a fade at the start or the end and
  // any resampling at the device's own rate.
  for (int frame = 0; frame < kFrames; ++frame)
    ASSERT_EQ(std::lround(left[frame] * 32768), frame + 1) << frame;
  EXPECT_THAT(std::span(left).subspan(kFrames), testing::Each(0.f));
  // The source need not be gone with its last frame, only after one more render.
  device->Render(1);
  EXPECT_TRUE(heard.expired());
}

TEST(AudioDevice, ACancelledSourceFallsSilentAtOnceAndIsLetGo) {
  const auto device = AudioDevice::OpenLoopback();
  auto source = Samples::Steady(2, {0.5f, 0.5f});
  const std::weak_ptr<Samples> heard = source;
  device->Play(source);
  EXPECT_THAT(device->Render(kRate / 10), testing::Each(testing::FloatNear(0.5f, 1e-4f)));
  source->cancelled = true;
  // The source would last 2 s, so only the flag can end it. Giving up this reference first lets
  // the check below see whether the device has given up its own.
  source.reset();
  EXPECT_THAT(device->Render(kRate / 10), testing::Each(0.f));
  EXPECT_TRUE(heard.expired());
}

TEST(AudioDevice, ASourceAtAnotherRateKeepsItsPitchAndItsLength) {
  constexpr double kPitch = 1000;
  constexpr double kSeconds = 0.5;
  constexpr double kAmplitude = 0.5;
  // What is left of the rest, in dB below the tone: the cubic between each four frames leaves less the more
  // frames a wave of the tone has.
  const std::pair<int, double> cases[] = {{8000, -40}, {22050, -65}, {44100, -80}, {96000, -80}};
  for (const auto [sampleRate, most] : cases) {
    SCOPED_TRACE(sampleRate);
    std::vector<std::int16_t> samples;
    // Half a second holds 500 whole waves at each rate, from 8 frames a wave at 8000 to 96 at
    // 96000.
    for (int frame = 0; frame < static_cast<int>(kSeconds * sampleRate); ++frame) {
      const double value = kAmplitude * std::sin(2 * std::numbers::pi * kPitch * frame / sampleRate);
      samples.insert(samples.end(), 2, static_cast<std::int16_t>(std::lround(value * 32767)));
    }
    const auto device = AudioDevice::OpenLoopback();
    device->Play(std::make_shared<Samples>(sampleRate, 2, std::move(samples)));
    const std::vector<float> left = Left(device->Render(static_cast<int>((kSeconds + 0.1) * kRate)));

    // Whatever is not the tone, at the device's rate, is distortion or images of the tone.
    double error = 0;
    // Leaves out the last 10 ms, where the resampler runs into the end of the source.
    const int heard = static_cast<int>(kSeconds * kRate) - kRate / 100;
    for (int frame = 0; frame < heard; ++frame) {
      const double tone = kAmplitude * std::sin(2 * std::numbers::pi * kPitch * frame / kRate);
      error += (left[frame] - tone) * (left[frame] - tone);
    }
    // Compares the mean square of the error with that of the tone, which for a sine is half its
    // squared amplitude. A result of -40 dB means an error of one hundredth of the tone's
    // amplitude.
    const double decibels = 10 * std::log10(error / heard / (kAmplitude * kAmplitude / 2));
    EXPECT_LT(decibels, most);
    const auto last =
        std::find_if(left.rbegin(), left.rend(), [](float sample) { return std::abs(sample) > 1e-4f; });
    // The distance from the reverse iterator to the end counts the frames up to the last audible
    // one, so this is the length heard, in seconds. A source played at the wrong rate would be too
    // long or too short.
    EXPECT_NEAR(static_cast<double>(left.rend() - last) / kRate, kSeconds, 0.001);
  }
}

TEST(AudioDevice, APausedLoopbackIsSilentAndGoesOnWhereItStopped) {
  const auto device = AudioDevice::OpenLoopback();
  device->Play(Samples::Counting(3000));
  EXPECT_EQ(std::lround(Left(device->Render(1000)).back() * 32768), 1000);
  device->SetPaused(true);
  EXPECT_THAT(device->Render(500), testing::Each(0.f));
  device->SetPaused(false);
  // The 500 silent frames must not have used up the source: after frame 1000 comes 1001.
  EXPECT_EQ(std::lround(Left(device->Render(1)).front() * 32768), 1001);
}

/// The threads of this process.
std::set<std::string> Threads() {
  std::set<std::string> threads;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    threads.insert(task.path().filename());
  }
  return threads;
}

/// How often the thread has been woken or put aside, or nothing once it has gone.
std::optional<long> Switches(const std::string& thread) {
  std::ifstream status("/proc/self/task/" + thread + "/status");
  std::optional<long> switches;
  for (std::string line; std::getline(status, line);) {
    // Matches two lines, the voluntary and the nonvoluntary switches, and adds them up. If the
    // thread has gone, the file does not open, no line is read and the result stays empty.
    if (line.find("ctxt_switches:") != std::string::npos) {
      switches = switches.value_or(0) + std::stol(line.substr(line.find(':') + 1));
    }
  }
  return switches;
}

TEST(AudioDevice, TheSpeakersMixWhatIsPlayedAndTheirThreadsSleepWhilePaused) {
  // A sink of the window library that takes the mix as a sound card would, and plays it nowhere.
  const ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  // The thread checker starts a thread of its own along with the first other thread: that one is not the
  // device's.
  std::thread([] {}).join();
  const std::set<std::string> before = Threads();
  const auto speakers = AudioDevice::Open();
  ASSERT_TRUE(speakers);
  EXPECT_EQ(AudioDevice::Current(), speakers.get());
  std::vector<std::string> own;
  std::ranges::set_difference(Threads(), before, std::back_inserter(own));
  EXPECT_THAT(own, testing::Not(testing::IsEmpty()));

  // A source is let go once its last frame has been mixed.
  const auto playFor = [&](float seconds) {
    auto source = Samples::Steady(seconds, {0.1f});
    const std::weak_ptr<Samples> heard = source;
    speakers->Play(std::move(source));
    return heard;
  };
  const auto start = std::chrono::steady_clock::now();
  const std::weak_ptr<Samples> first = playFor(0.2f);
  WaitInRealTime([&] { return first.expired(); });
  // The 0.2 s must take about their real time. The slack allows for sound that is mixed ahead of
  // being played.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));

  speakers->SetPaused(true);
  const std::weak_ptr<Samples> second = playFor(0.1f);
  // Gives the threads time to come to rest before their switches are counted; the count must then
  // stand still for the next 400 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::map<std::string, std::optional<long>> switches;
  for (const std::string& thread : own) switches[thread] = Switches(thread);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  for (const std::string& thread : own) {
    const std::optional<long> now = Switches(thread);
    if (now) EXPECT_EQ(now, switches[thread]) << "thread " << thread << " woke while paused";
  }
  // Half a second has passed and the source lasts only 0.1 s, so it is still held only because
  // nothing was mixed.
  EXPECT_FALSE(second.expired());

  speakers->SetPaused(false);
  WaitInRealTime([&] { return second.expired(); });
}

TEST(AudioDevice, WithoutSpeakersTheGameIsToldOnceAndGoesOnSilently) {
  const ScopedEnvironment driver("SDL_AUDIODRIVER", "none");
  // Drops warnings left from before, so that the list below holds only what Open reports.
  TakeWarnings();
  EXPECT_FALSE(AudioDevice::Open());
  EXPECT_EQ(AudioDevice::Current(), nullptr);
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre("No sound device: the game runs silently"));
}

}  // namespace
