/*
 * Checks the shipped audio against the identifiers, in both directions. Paths are gathered from
 * the music, sound and voice enums, voices once per system language. Each path is then crossed off
 * the listing of the Audio folder, loaded and measured for its peak. Whatever remains in the
 * listing is a file that no identifier leads to.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file.h"
#include "engine/content/files.h"
#include "game/framework/audio/audio_ids.h"
#include "tests/support/fake_service.h"
#include "tests/support/world.h"

namespace {

/// Peaks, in decibels below full scale.
constexpr float kFaintestPeak = -24;
constexpr float kHighestPeak = -1;

template <class Id>
void AddPaths(std::set<std::string>& paths) {
  for (const Id id : ValuesOf<Id>()) {
    if (id == Id::None || id == Id::All) continue;
    std::ranges::copy(AudioEnums::GetPaths(id), std::inserter(paths, paths.end()));
  }
}

// Voice paths depend on the language the fake service reports at the moment of asking, so it
// changes before each pass. The set merges the paths of languages that share recordings.
std::set<std::string> PathsThatTheGameCanAskFor() {
  FakeService service;
  std::set<std::string> paths;
  AddPaths<AMusic>(paths);
  AddPaths<ASound>(paths);
  for (int language = 0; language <= static_cast<int>(SystemLanguage::Unknown); ++language) {
    service.language = static_cast<SystemLanguage>(language);
    AddPaths<AVoice>(paths);
  }
  return paths;
}

float PeakDecibels(const AudioClip& clip) {
  constexpr int kBlockFrames = 16384;
  SoundFile file = SoundFile::Open(clip.file).value();
  int peak = 0;
  for (auto block = file.Decode(kBlockFrames); !block.samples.empty(); block = file.Decode(kBlockFrames)) {
    for (const int sample : block.samples) peak = std::max(peak, std::abs(sample));
  }
  // A peak of 16384 gives about -6 dB. Pure silence gives minus infinity, which fails the lower
  // limit as it should.
  return 20 * std::log10(static_cast<float>(peak) / std::numeric_limits<std::int16_t>::max());
}

TEST(AudioClips, EveryIdentifierHasItsSoundAndNoFileIsLeftOver) {
  std::vector<std::string> leftOver = Content::List("Audio");
  for (const std::string& path : PathsThatTheGameCanAskFor()) {
    // Crossed off before loading, so a file that does not decode is reported once and not also as
    // left over.
    std::erase(leftOver, path + ".opus");
    if (const auto clip = AudioClip::Load(path)) {
      const float peak = PeakDecibels(*clip);
      EXPECT_GT(peak, kFaintestPeak) << path << " is all but silent";
      EXPECT_LT(peak, kHighestPeak) << path << " is about to clip";
    } else {
      ADD_FAILURE() << path << " is missing or does not decode";
    }
  }
  EXPECT_THAT(leftOver, testing::IsEmpty());
}

}  // namespace
