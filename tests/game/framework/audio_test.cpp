/*
 * Drives a real AudioController against a fake service that supplies the language and the sound
 * switches, while Heard records which clips have started. The tests play something, step the
 * simulated clock and look at the volume, the surviving players and the clips heard. Playing hands
 * back a reference that turns false when its player has ended or when nothing was played, so many
 * checks only test that reference.
 */
#include "engine/render/camera.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "tests/support/fake_service.h"
#include "tests/support/heard.h"
#include "tests/support/world.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kHum = ASound::Cash_LineMove;
constexpr auto kWelcome = AVoice::v1_Welcome_to_the_mall;
constexpr auto kChoose = AVoice::v2_Choose_your_character;

class Audio : public testing::Test {
 protected:
  Audio() { audio->Init(); }

  FakeService service;
  Heard heard;
  // Declared last, so the service and the recorder exist before the controller is spawned.
  Ref<AudioController> audio = Spawn<AudioController>("AudioController: {}");
};

template <class Id>
void ExpectEveryVariantRecorded() {
  for (const Id id : ValuesOf<Id>()) {
    if (id == Id::None || id == Id::All) continue;
    for (const auto& path : AudioEnums::GetPaths(id)) EXPECT_TRUE(AudioClip::Load(path)) << path;
  }
}

TEST_F(Audio, EveryIdentifierHasItsClipsInEveryLanguage) {
  ExpectEveryVariantRecorded<AMusic>();
  ExpectEveryVariantRecorded<ASound>();
  using enum SystemLanguage;
  // Several languages share a folder: French uses "en", so its last variant of v5_Well_done must
  // be "Audio/Voice/en/v5_Well_done_3-en". The check on the path catches a wrong folder, which
  // loading alone would miss.
  const std::pair<SystemLanguage, std::string> kFolders[] = {
      {French, "en"},  {Belarusian, "ru"}, {Russian, "ru"},  {German, "de"},
      {Spanish, "es"}, {Portuguese, "es"}, {Ukrainian, "ua"}};
  for (const auto& [language, folder] : kFolders) {
    service.language = language;
    ExpectEveryVariantRecorded<AVoice>();
    EXPECT_EQ(AudioEnums::GetPaths(AVoice::v5_Well_done).back(),
              fmt::format("Audio/Voice/{0}/v5_Well_done_3-{0}", folder));
  }
}

TEST_F(Audio, ASoundWaitsItsDelayThenLastsItsLength) {
  const auto player = audio->Play(kHum, {.Delay = 1.5f});
  const float length = player->LengthTotal();
  int completions = 0;
  player->OnAudioPlayer_PlayComplete.Subscribe([&] { ++completions; });

  // At 60 steps a second, the delay of 1.5 seconds is 90 steps. The next count begins when the
  // clip starts, so it covers the length alone, give or take one step.
  EXPECT_EQ(StepUntil([&] { return heard.Count(kHum) == 1; }), 90);
  EXPECT_NEAR(StepUntil([&] { return !player; }) * Time::kStep, length, Time::kStep);
  EXPECT_EQ(completions, 1);

  audio->Play(kHum, {.Delay = 1.5f});
  // The player is still in its delay here, so it must be gone at once and not after a fade.
  audio->Stop(kHum, {.FadeTo = 0});
  EXPECT_EQ(audio->CheckPlay(kHum), 0) << "what has not started has nothing to fade";
}

TEST_F(Audio, AChainPlaysBackToBackAndStoppingItDropsTheRest) {
  // The None in the list is skipped without leaving a gap, so four identifiers give three players.
  const auto chain = audio->Play({kWelcome, AVoice::None, kChoose, AVoice::v14_Dairy});
  ASSERT_EQ(chain.size(), 3u);
  StepUntil([&] { return heard.Count(kChoose) == 1; });
  // Once the second voice starts, the first has ended and the third, still waiting, is not listed
  // as playing.
  EXPECT_THAT(audio->GetPlayers(AVoice::All), ElementsAre(chain[1]));

  audio->Stop(AVoice::All);
  StepSeconds(10);
  EXPECT_EQ(heard.Paths().size(), 2u);
  EXPECT_THAT(audio->GetNode().GetComponents<AudioPlayer>(), IsEmpty());
}

TEST_F(Audio, MusicFadesInAndIsHeldInsteadOfDoubled) {
  const auto music = audio->Play(AMusic::Supermarket_back);
  EXPECT_EQ(music->VolumeGet(), 0);
  StepSeconds(0.25f);
  // Music starts at 0 and settles at 0.7, so a quarter of a second in it is halfway there.
  EXPECT_NEAR(music->VolumeGet(), 0.35f, 1e-3f);

  // A second request for music that is already playing yields no player.
  EXPECT_FALSE(audio->Play(AMusic::Supermarket_back));
  audio->Stop(AMusic::Supermarket_back, {.IsPlayOnce = true});
  StepSeconds(music->LengthTotal() + 1);
  EXPECT_FLOAT_EQ(music->VolumeGet(), 0.7f);
  EXPECT_EQ(heard.Count(AMusic::Supermarket_back), 1);

  // The fade out takes 30 steps, half a second. The fade to 1 requested right after it must not
  // cancel the stop.
  audio->Stop(AMusic::Supermarket_back, {.IsPlayOnce = true, .FadeTo = 0});
  audio->VolumeFade(AMusic::Supermarket_back, 1, 1);
  EXPECT_EQ(StepUntil([&] { return !music; }), 30) << "a later fade does not bring a stopped player back";
}

TEST_F(Audio, FadesRunAtTheirSpeedFromWhereTheVolumeIs) {
  const auto music = audio->Play(AMusic::ADance);
  // With a speed of 0 there is no gradual fade to wait for. The next call climbs from 0.25 to 1 at
  // 0.5 a second: 0.75 / 0.5 is 1.5 seconds, or 90 steps.
  audio->VolumeFade(AMusic::ADance, 0.25f, 0);
  StepSeconds(1);
  EXPECT_EQ(music->VolumeGet("fade"), 0.25f);
  audio->VolumeFade(AMusic::ADance, 1, 0.5f);
  EXPECT_EQ(StepUntil([&] { return music->VolumeGet("fade") == 1; }), 90);
}

TEST_F(Audio, ARandomLoopGoesOnThroughTheVariants) {
  audio->Play(ASound::Character_Step, {.IsLoop = true, .IsLoopRnd = true});
  // Waits until six different files have been heard, which a loop that repeats its first variant
  // would never reach. The loop must still count as one player.
  StepUntil([&] { return std::set(heard.Paths().begin(), heard.Paths().end()).size() == 6; });
  EXPECT_EQ(audio->CheckPlay(ASound::Character_Step), 1);
}

TEST_F(Audio, RequestsReachOnlyTheirOwnersPlayers) {
  const auto cat = Node::Create("cat");
  const auto dog = Node::Create("dog");
  // Both requests ask for the same sound with IsPlayOnce, yet both play, because that limit
  // applies within one InstanceID.
  const auto cats = audio->Play(kHum, {.InstanceID = cat->Id(), .IsLoop = true, .IsPlayOnce = true});
  const auto dogs =
      audio->Play(kHum, {.InstanceID = dog->Id(), .Transform = dog, .IsLoop = true, .IsPlayOnce = true});
  EXPECT_THAT(audio->GetPlayers(ASound::All), ElementsAre(cats, dogs));
  EXPECT_THAT(audio->GetPlayers(kHum, {.Transform = dog}), ElementsAre(dogs));
  EXPECT_THAT(audio->GetPlayers(AVoice::All), IsEmpty());

  audio->Stop(kHum, {.InstanceID = dog->Id()});
  EXPECT_THAT(audio->GetPlayers(kHum), ElementsAre(cats));
}

TEST_F(Audio, SwitchedOffItPlaysUnheardAndDisabledNotAtAll) {
  service.sound = false;
  audio->UpdateChange();
  // Switching sound off in the service mutes but still creates a player, whereas EnableSet(false)
  // makes Play return nothing. That is why the muted welcome counts among the two clips heard at
  // the end.
  EXPECT_EQ(audio->Play(kWelcome)->VolumeGet(), 0);

  audio->EnableSet(AAudio::Voice, false);
  EXPECT_FALSE(audio->Play(kChoose));
  EXPECT_TRUE(audio->Play(kHum));
  audio->EnableSet(false);
  EXPECT_FALSE(audio->Play(kHum));
  EXPECT_EQ(heard.Paths().size(), 2u);
}

TEST_F(Audio, APauseEndsVoicesAndMutesTheRestUntilTheSwitchesAreReadAgain) {
  const auto music = audio->Play(AMusic::Menu);
  StepSeconds(1);
  const auto sounds = audio->Play({kHum, ASound::Cash_ItemScan});
  // The pause ends the voice chain for good: kChoose, still waiting its turn, is never heard even
  // after the pause is lifted.
  audio->Play({kWelcome, kChoose});

  audio->SetPauseOn();
  for (const auto& player : {music, sounds[0], sounds[1]}) EXPECT_EQ(player->VolumeGet(), 0);
  // Changed during the pause and without a call to UpdateChange, so SetPauseOff has to read the
  // switches itself: music stays at 0 while sounds return to 1.
  service.music = false;
  audio->SetPauseOff();
  EXPECT_EQ(music->VolumeGet(), 0);
  EXPECT_EQ(sounds[1]->VolumeGet(), 1);
  StepSeconds(10);
  EXPECT_EQ(heard.Count(kChoose), 0);
}

TEST_F(Audio, ASoundGrowsQuieterAwayFromTheCamera) {
  const auto camera = Spawn<Camera>("{at: [3, 0], Camera: {}}");
  const auto walker = Node::Create("walker");
  const auto laugh = audio->Play(
      ASound::Character_Laugh,
      {.Transform = walker, .CameraWatch = camera, .CameraAreaX = {-1.25f, -0.75f, 0.75f, 1.25f}});
  // The offsets are in view widths from the camera at x = 3. The volumes follow 0.625 minus the
  // distance, where 0.625 is half of the outer edge 1.25: at 0.3125 that leaves 0.3125, and at 0.7
  // the result stops at 0 instead of going negative.
  for (const auto [viewWidths, volume] :
       {Vec2{0, 0.625f}, {0.3125f, 0.3125f}, {-0.3125f, 0.3125f}, {0.7f, 0}}) {
    walker->SetX(3 + viewWidths * CameraController::CameraSize().x);
    // Recomputes the volume at the new position without stepping a frame.
    audio->CameraUpdate();
    EXPECT_NEAR(laugh->VolumeGet(), volume, 1e-4f) << viewWidths;
  }
}

}  // namespace
