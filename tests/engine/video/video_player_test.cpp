/*
 * Plays real clips through the decoder and checks notices, picture size, time played and sound.
 * The fixture counts what OnPrepared and OnError report, and WaitForNotice steps frames until one
 * of them has come. Decoding needs real time, so playback sleeps for a step after each game frame.
 */
#include "engine/video/video_player.h"

#include <fstream>
#include <numeric>
#include <sstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "tests/support/real_time.h"
#include "tests/support/world.h"

namespace {

/// One of the stand-in's samples: three seconds of 640 x 360, with music.
std::filesystem::path Sample() {
  constexpr const char* kSample = "tools/stand_in/samples/rocket.mp4";
  // Climbs from the folder of the executable until the sample turns up, so the tests do not depend
  // on the working directory. If no folder has it, the path returned names a file that does not
  // exist.
  auto above = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  while (above != above.root_path() && !exists(above / kSample)) above = above.parent_path();
  return above / kSample;
}

class Video : public testing::Test {
 protected:
  Video() {
    player->OnPrepared = [this] { ++prepared; };
    player->OnError = [this](const std::string& reason) { errors.push_back(reason); };
  }

  /// As a display paces the frames: the decoder has the time that it would have.
  static void PlayInRealTime(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / Time::kStep); ++frame) {
      StepFrames();
      std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
    }
  }

  void WaitForNotice() {
    WaitInRealTime([&] {
      StepFrames();
      // Counts both kinds of notice, so a failed preparation ends the wait as well. Notices left
      // from an earlier preparation would end it at once.
      return prepared + errors.size() > 0;
    });
  }

  /// The root mean square of what the player is heard playing, while the game runs for that long.
  float Loudness(AudioDevice& device, float seconds) {
    std::vector<float> mix;
    for (int frame = 0; frame < static_cast<int>(seconds / Time::kStep); ++frame) {
      PlayInRealTime(Time::kStep);
      // Takes one game step's worth of sound per frame, which keeps the mix in line with the
      // picture.
      const auto step = device.Render(static_cast<int>(Time::kStep * AudioDevice::kLoopbackSampleRate));
      mix.insert(mix.end(), step.begin(), step.end());
    }
    // The product of the mix with itself is the sum of its squares. The time asked for must span
    // at least one step, or the mix is empty and this divides zero by zero.
    return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0f) /
                     static_cast<float>(mix.size()));
  }

  Ref<VideoPlayer> player = Node::Create("screen")->AddComponent<VideoPlayer>();
  int prepared = 0;
  std::vector<std::string> errors;
};

TEST_F(Video, PlaysItsFramesWithItsSoundUnlessMuted) {
  const auto device = AudioDevice::OpenLoopback();
  player->PrepareFile(Sample());
  WaitForNotice();
  ASSERT_EQ(prepared, 1);
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_EQ(player->Picture().PixelSize(), Vec2(640, 360));

  player->Play();
  const float heard = Loudness(*device, 1);
  EXPECT_GT(heard, 0.005f);
  EXPECT_NEAR(player->TimePlayed(), 1, 0.1);
  player->SetMuted(true);
  // The first 0.3 seconds after muting are rendered but not judged.
  Loudness(*device, 0.3f);
  EXPECT_LT(Loudness(*device, 0.5f), heard / 20);
  EXPECT_TRUE(player->IsPlaying());

  // Three seconds long, and not looping.
  PlayInRealTime(2);
  // By now 1 + 0.3 + 0.5 + 2 = 3.8 seconds have passed, so the clip has ended and its time stays
  // at 3.
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_NEAR(player->TimePlayed(), 3, 0.1);
  EXPECT_EQ(prepared, 1);
}

TEST_F(Video, AClipOfTheContentLoopsAndPauses) {
  player->isLooping = true;
  player->PrepareResource("Wubo/Views/loading.webm");
  WaitForNotice();
  ASSERT_EQ(prepared, 1) << testing::PrintToString(errors);
  EXPECT_EQ(player->Picture().PixelSize(), Vec2(360, 360));
  player->Play();
  PlayInRealTime(2);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(player->TimePlayed(), 2, 0.1);

  player->Pause();
  PlayInRealTime(0.5f);
  EXPECT_FALSE(player->IsPlaying());
  // Half a second of frames passes during the pause without moving the time; after the next Play
  // it goes on from 2 to 2.5.
  EXPECT_NEAR(player->TimePlayed(), 2, 0.1);
  player->Play();
  PlayInRealTime(0.5f);
  EXPECT_NEAR(player->TimePlayed(), 2.5, 0.1);
}

TEST_F(Video, WhatIsNoVideoGivesTheErrorNotice) {
  // A server's bytes never lead the decoder to a file or to another address.
  const std::string playlist =
      "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\nfile://" + Sample().string() + "\n";
  // Both texts point at the sample, which can be played. If the decoder followed them, it would
  // report a prepared video and the test would fail.
  const std::string concatenation = "ffconcat version 1.0\nfile '" + Sample().string() + "'\n";
  for (const std::string& bytes :
       {std::string("garbage"), std::string(), std::string(4096, '\0'), playlist, concatenation}) {
    // One player serves all the cases, so the notices of the last one must go before the next
    // wait.
    prepared = 0;
    errors.clear();
    player->PrepareBytes(bytes);
    WaitForNotice();
    EXPECT_EQ(prepared, 0);
    EXPECT_THAT(errors, testing::SizeIs(1));
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->Picture());
  }
}

TEST_F(Video, AHalfVideoStopsWithoutAFault) {
  std::ostringstream file;
  file << std::ifstream(Sample(), std::ios::binary).rdbuf();
  const std::string whole = file.str();
  // Only the first third of the file's bytes is given. Which notice follows is left open, and Play
  // must cope with either.
  player->PrepareBytes(whole.substr(0, whole.size() / 3));
  WaitForNotice();
  player->Play();
  // Longer than the whole clip, so playback has to have stopped by itself.
  PlayInRealTime(4);
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
