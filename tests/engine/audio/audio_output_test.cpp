/*
 * Plays clips and streams through outputs and judges them by game time or by loudness. Without a
 * device an output keeps time from the frames stepped. With a loopback open, rendering moves the
 * sound on and no frame is stepped; the loopback is not passed to the outputs, yet they are heard
 * in it.
 */
#include "engine/audio/audio_output.h"

#include <numeric>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/world.h"

namespace {

constexpr char kShortSound[] = "Audio/Sound/Common_BtnBack";

/// The root mean square of the device's next seconds.
float Loudness(AudioDevice& device, float seconds) {
  const auto mix = device.Render(static_cast<int>(seconds * AudioDevice::kLoopbackSampleRate));
  // Takes both channels together: a steady 0.25 on each side gives 0.25.
  return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0f) /
                   static_cast<float>(mix.size()));
}

TEST(AudioOutput, KeepsTheClipsTimeWithoutADevice) {
  EXPECT_FALSE(AudioClip::Load("Audio/Sound/Nothing"));
  const AudioClip clip = AudioClip::Load(kShortSound).value();
  AudioOutput once;
  AudioOutput looping;
  once.Play(clip);
  looping.Play(clip, true);

  const int frames = StepUntil([&] { return !once.IsPlaying(); });
  // The clip must end on the frame nearest its length, give or take one step.
  EXPECT_NEAR(frames * Time::kStep, clip.length, Time::kStep);
  EXPECT_TRUE(looping.IsPlaying());
  looping.Stop();
  EXPECT_FALSE(looping.IsPlaying());
}

TEST(AudioClip, AMissingClipIsSilentAndADamagedOneNamedOnce) {
  const TemporaryFolder folder;
  const std::string damaged = (folder.Path() / "damaged").string();
  // Begins like an Ogg file, so the file is found and only decoding it fails. A file that is
  // absent gives no warning at all.
  folder.Write("damaged.opus", "OggS and then nothing that decodes");
  TakeWarnings();
  EXPECT_FALSE(AudioClip::Load((folder.Path() / "missing").string()));
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
  EXPECT_FALSE(AudioClip::Load(damaged));
  EXPECT_FALSE(AudioClip::Load(damaged));
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Cannot play " + damaged + ".opus: the clip is damaged"));
}

TEST(AudioOutput, IsHeardInTheMixAtItsVolumeUntilItEndsOrStops) {
  constexpr float kSilence = 1e-5f;
  const auto device = AudioDevice::OpenLoopback();
  const AudioClip clip = AudioClip::Load(kShortSound).value();
  const auto loudnessOfOnePlay = [&](float volume) {
    AudioOutput output;
    output.SetVolume(volume);
    output.Play(clip);
    const float loudness = Loudness(*device, clip.length + 0.05f);
    // The render before this one covers the whole clip and a little more, so any sound here would
    // be a clip that outlasts its length.
    EXPECT_LT(Loudness(*device, 0.2f), kSilence);
    return loudness;
  };
  const float full = loudnessOfOnePlay(1);
  EXPECT_GT(full, 0.005f);
  // Volume scales the samples, so half the volume halves this measure; a scaling of power would
  // give about 0.7.
  EXPECT_NEAR(loudnessOfOnePlay(0.5f) / full, 0.5f, 0.02f);

  AudioOutput looping;
  looping.Play(clip, true);
  Loudness(*device, 5 * clip.length);
  // One clip length of a loop holds one full pass wherever it begins, so it is about as loud as a
  // single play. A gap between passes would lower it.
  EXPECT_GT(Loudness(*device, clip.length), 0.9f * full);
  looping.Stop();
  Loudness(*device, 0.05f);
  EXPECT_LT(Loudness(*device, clip.length), kSilence);
}

TEST(AudioStream, GoesOnAfterRunningDry) {
  const auto device = AudioDevice::OpenLoopback();
  AudioStream stream(AudioDevice::kLoopbackSampleRate, 2);
  // As many samples as a second has frames, which in stereo is half a second; 8192 of 32768 is a
  // quarter.
  const std::vector<std::int16_t> halfASecondAtAQuarter(AudioDevice::kLoopbackSampleRate, 8192);
  for (int round = 0; round < 2; ++round) {
    stream.Write(halfASecondAtAQuarter);
    EXPECT_NEAR(Loudness(*device, 0.5f), 0.25f, 0.01f);
    // The stream is empty here but stays attached: the second round must be heard like the first.
    EXPECT_LT(Loudness(*device, 0.5f), 0.01f);
  }
}

}  // namespace
