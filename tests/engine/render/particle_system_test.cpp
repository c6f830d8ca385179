/*
 * Plays particle systems built from YAML for a set number of frames and checks their particle
 * count, their picture and how often they report stopping. `Make` hooks `onStopped` to the
 * fixture's `stops`, so a test steps frames first and then reads the counter. Sixty frames make
 * one second.
 */
#include "engine/render/particle_system.h"

#include "tests/engine/render/picture_test.h"

namespace {

class Particles : public PictureTest {
 protected:
  Ref<ParticleSystem> Make(const std::string& yaml) {
    const auto system = Spawn<ParticleSystem>(yaml);
    system->onStopped = [this] { ++stops; };
    return system;
  }

  int stops = 0;
};

TEST_F(Particles, ABurstFliesAndReportsOnceWhenItsLastParticleIsGone) {
  const auto system = Make(R"(
    angle: 90
    Particles: {burst: 5, duration: 0, lifetime: 1, direction: 0, speed: 1, size: 0.2, colors: "#ff0000"}
    children:
      smoke: {at: [0, 1], Particles: {burst: 1, duration: 0, lifetime: 2}})");
  StepFrames(10);
  EXPECT_TRUE(system->IsStopped());

  system->Play();
  StepFrames(31);
  // Particles already in flight stay behind when the node moves: they are still found around x =
  // 0. Size 0.2 reaches 0.1 to either side, so 0.07 is red and 0.13 black.
  system->GetNode().SetX(1);
  EXPECT_EQ(system->ParticleCount(), 5);
  ExpectPicture({{{0.07f, 0.5f}, kRed}, {{0.13f, 0.5f}, kBlack}, {{0, 0}, kBlack}});

  // 111 frames after `Play` the burst's one second is over, but not the smoke's two, which end at
  // frame 120.
  StepFrames(80);
  EXPECT_TRUE(system->IsPlaying()) << "the smoke is still in the air";
  StepFrames(60);
  EXPECT_TRUE(system->IsStopped());
  EXPECT_EQ(stops, 1);
}

TEST_F(Particles, ALoopFollowsItsRateAndSwitchUntilStopped) {
  const auto system = Make("Particles: {autoPlay: true, loop: true, duration: 0.25, rate: 30, lifetime: 3}");
  StepFrames(60);
  EXPECT_NEAR(system->ParticleCount(), 30, 1);
  system->emission = false;
  StepFrames(60);
  EXPECT_NEAR(system->ParticleCount(), 30, 1);

  // Stopping ends emission, not the particles: the youngest, born near frame 60, live three
  // seconds, to about frame 240 of the 250 stepped.
  system->Stop();
  EXPECT_EQ(stops, 0);
  StepFrames(130);
  EXPECT_EQ(stops, 1);
}

TEST_F(Particles, DeactivationEndsThemSilentlyAndTheRulesDrawTheSameNumbers) {
  const auto system = Make("Particles: {burst: 20, speed: [1, 2]}");
  Random::Seed(7);
  const int undisturbed = Random::Range(0, 1'000'000);
  Random::Seed(7);
  system->Play();
  StepFrames(5);
  EXPECT_EQ(Random::Range(0, 1'000'000), undisturbed);

  system->GetNode().SetActive(false);
  system->GetNode().SetActive(true);
  StepFrames(5);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_EQ(stops, 0);
}

}  // namespace
