/*
 * Pins down the edge cases of small helpers for random draws, interpolation, text fitting and
 * particle callbacks. Each test passes in plain values or spawns a single component and compares
 * the results.
 */
#include "game/framework/helper.h"
#include "game/framework/particle_system_extensions.h"
#include "game/framework/text_size.h"
#include "tests/support/world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(Helper, DrawsListsWithoutReplacement) {
  // The upper bound is excluded and 1 is barred, so only 0 and 2 remain, and asking for five gives
  // just those two.
  EXPECT_THAT(Helper::RndList(0, 3, 5, {1}), UnorderedElementsAre(0, 2));
  // Each barred entry removes one copy, so one of the two 4s stays.
  EXPECT_THAT(Helper::RndList(std::vector{4, 4, 7}, 3, {4}), UnorderedElementsAre(4, 7));
  EXPECT_EQ(Helper::RndList(0, 10, 3).size(), 3);
  EXPECT_TRUE(Helper::RndList(5, 2, 3).empty());
}

TEST(Helper, InverseLerpCountsWholeRanges) {
  // Results are not clamped: 25 in the range 0 to 10 gives 2.5, and reversed ranges work too.
  const std::array<float, 4> cases[] = {{0, 10, 5, 0.5f}, {10, 0, 2, 0.8f},   {0, 10, 25, 2.5f},
                                        {0, 10, 20, 2},   {0, 10, -5, -0.5f}, {10, 0, 25, -1.5f},
                                        {3, 3, 3, 0}};
  for (const auto& [a, b, value, expected] : cases)
    EXPECT_FLOAT_EQ(Helper::InverseLerp(a, b, value), expected);

  // Huge results stop at 10,000, and an empty range with a value outside it gives -9999. Both log
  // an error.
  EXPECT_EQ(Helper::InverseLerp(0, 1, 1e6f), 10'000);
  EXPECT_EQ(Helper::InverseLerp(3, 3, 2), -9999);
  EXPECT_THAT(TakeErrors(), ElementsAre("InverseLerp watchdog max", "InverseLerp watchdog min"));
}

TEST(TextSize, MeasuresInTheWorldWhateverTheAngle) {
  const auto text = Spawn<TextRenderer>("{angle: 90, scale: 2, Text: {text: 10 ж}}");
  // The width is taken along the line of text, so the turn of 90 degrees does not matter but the
  // scale of 2 does.
  EXPECT_NEAR(TextSize(text).Width(), 2 * text->Size().x, 0.01);
  EXPECT_EQ(text->text, "10 ж");
}

TEST(TextSize, BreaksLinesBetweenWords) {
  const auto text = Spawn<TextRenderer>("Text: {text: aa aa a}");
  TextSize size(text);
  // Room for two words and a little more, but not for three, so five words wrap as two, two and
  // one.
  const float twoWords = size.Width();
  const std::tuple<std::string, int, std::string> cases[] = {
      {"aa \naa", -1, "aa\naa"},
      {"aa aa aa aa aa", -1, "aa aa\naa aa\naa"},
      {"aa aa aa aa aa", 1, "aa aa\naa aa"},
      {"aa\naa\naa", 2, "aa\naa"},
  };
  for (const auto& [given, maxLines, fitted] : cases) {
    text->text = given;
    size.FitToWidth(twoWords, maxLines);
    EXPECT_EQ(text->text, fitted);
  }
}

TEST(ParticleSystemExtensions, ASystemKeepsItsFirstCallback) {
  const auto particles = Spawn<ParticleSystem>("Particles: {burst: 3, duration: 0.1, lifetime: 0.2}");
  std::vector<int> calls;
  for (const int play : {1, 2}) {
    ParticleSystemExtensions::Play(particles, [&calls, play] { calls.push_back(play); });
    StepSeconds(1);
  }
  // The second Play starts the system again but its callback is ignored, so the first one is
  // called twice.
  EXPECT_THAT(calls, ElementsAre(1, 1));
}

}  // namespace
