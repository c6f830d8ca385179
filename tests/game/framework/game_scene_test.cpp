#include <cstdlib>
#include <numeric>

#include "engine/content/files.h"
#include "engine/content/registry.h"
#include "engine/content/templates.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/camera/camera_fade_controller.h"
#include "game/framework/celebration/balloons.h"
#include "game/framework/characters/characters.h"
#include "game/framework/levels/game_main_class.h"
#include "game/framework/levels/level_manager.h"
#include "tests/support/fake_service.h"
#include "tests/support/heard.h"
#include "tests/support/world.h"

/// A level that only notes its hooks.
class BareLevel : public GameMainClass {
 public:
  // Static because two levels write to it during one swap, and a destroyed level has to leave its
  // last entry behind.
  static inline WorldLocal<std::vector<std::string>> hooks;

 private:
  void awake() override { hooks->push_back("awake"); }
  void onAudioPlay() override { hooks->push_back("audio on"); }
  void init() override { hooks->push_back("init"); }
  void onSceneStart() override { hooks->push_back("clear"); }
  void onButtonsController_Click(BUTTONS_TYPE) override { hooks->push_back("click"); }
  void onSceneChange() override { hooks->push_back("change"); }
  void onAudioStop() override { hooks->push_back("audio off"); }
  void onSceneChange_Delay(float) override { hooks->push_back("waited"); }
  void onSceneComplete() override { hooks->push_back("black"); }
  void onDestroy() override { hooks->push_back("gone"); }
};

// Makes the name BareLevel usable in the templates below.
REGISTER_COMPONENT(BareLevel, GameMainClass);

namespace {

using namespace std::chrono_literals;
using enum LEVEL_TYPE;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The real game scene, with bare levels in place of the game's.
class GameScene : public testing::Test {
 protected:
  GameScene() {
    // The offset of [5, 5] shows whether a level is moved to the origin when it is built. Each
    // level below reuses this base and sets only _levelCur, so all of them share Map_Food as the
    // previous level and Cash as the next.
    Content::Provide("bare/base.yaml", R"(
      at: [5, 5]
      BareLevel: {_levelPrev: Map_Food, _levelNext: Cash, _buttonsController: buttons}
      children: {buttons: {use: framework/buttons/group}}
    )");
    for (const LEVEL_TYPE level : {Menu, Map, Map_Food, Cash, Food_Breads}) {
      Content::Provide(fmt::format("bare/{}.yaml", NameOf(level)),
                       fmt::format("{{use: base, BareLevel: {{_levelCur: {}}}}}", NameOf(level)));
    }
  }

  // Spawns the scene without stepping it. The second argument is pasted into the manager's YAML,
  // so a test can replace the list of templates or add other fields.
  static void Open(LEVEL_TYPE first,
                   const std::string& managerFields =
                       "_prefabs: [bare/Menu, bare/Map, bare/Map_Food, bare/Cash, bare/Food_Breads]") {
    Spawn(fmt::format("{{use: scenes/game, LevelManager: {{_levelAwake: {}, {}}}}}", NameOf(first),
                      managerFields));
  }

  static void Start(LEVEL_TYPE first) {
    Open(first);
    AwaitClear(first);
  }

  static void AwaitClear(LEVEL_TYPE level) {
    StepUntil([&] {
      // There is no level at all in the middle of a swap, so the reference is tested before it is
      // used. An alpha of 0 means that the fade has finished as well.
      return Level() && Level()->_levelCur == level && CameraFadeController::instance->Alpha() == 0;
    });
  }

  static void Tap(Vec2 point) {
    const Vec2 pixel = Camera::Main()->WorldToScreen(point);
    // Press and release both arrive before the next frame, as in a very quick tap, and the two
    // steps let them be handled.
    Input::Press(0, pixel);
    Input::Release(0, pixel);
    StepFrames(2);
  }

  static Ref<GameMainClass> Level() { return GameMainClass::instance; }
  // Empties the list as it reads it, so each check sees only the hooks called since the one
  // before.
  static std::vector<std::string> TakeHooks() { return std::exchange(*BareLevel::hooks, {}); }

  FakeService service;
  Heard heard;
};

TEST_F(GameScene, LevelsAreSwappedBehindTheFadeWithTheirHooksInOrder) {
  Start(Menu);
  EXPECT_THAT(TakeHooks(), ElementsAre("awake", "audio on", "init", "clear"));
  EXPECT_THAT(Level()->Position(), IsAt(0, 0));
  EXPECT_EQ(LevelManager::instance->LevelPrev(), NONE);
  // Moves the camera away so that the check on Map can tell that the swap brought it back.
  Camera::Main()->GetNode().SetX(7);

  const auto menu = Level();
  menu->SetLevelNext(Map);
  // All three hooks run inside SetLevelNext, before any frame is stepped, because no voice is
  // playing that would have to be waited for.
  EXPECT_THAT(TakeHooks(), ElementsAre("change", "audio off", "waited"));
  // Once the level is being left, new sounds are refused until the next level opens.
  EXPECT_FALSE(AudioController::instance->Play(ASound::Menu_Play));
  StepUntil([&] { return !menu; });
  // The old level is destroyed only when the screen is fully covered, and for a moment no level
  // exists.
  EXPECT_EQ(CameraFadeController::instance->Alpha(), 1);
  EXPECT_FALSE(Level());

  AwaitClear(Map);
  // The first two entries come from the menu and the rest from the map, so the old level is gone
  // before the new one wakes.
  EXPECT_THAT(TakeHooks(), ElementsAre("black", "gone", "awake", "audio on", "init", "clear"));
  EXPECT_EQ(LevelManager::instance->LevelPrev(), Menu);
  EXPECT_THAT(Camera::Main()->Position(), IsAt(0, 0));
  EXPECT_TRUE(AudioController::instance->Play(ASound::Menu_Play));

  Level()->SetLevelNext(Menu);
  AwaitClear(Menu);
  // Covers Menu, Map and Menu again. StartingFrom50 is called on the first visit only, and the
  // banner is shown and hidden around the map.
  EXPECT_THAT(service.calls,
              ElementsAre("StartingFrom50", "GameOfferShow", "BannerShow", "BannerHide", "GameOfferShow"));
  Level()->SetLevelNext(EXIT);
  StepSeconds(1);
  EXPECT_EQ(Application::ExitStatus(), 0);
}

TEST_F(GameScene, MusicThatBothLevelsListPlaysOnAndAllElseFadesOut) {
  Start(Map);
  AudioController& audio = *AudioController::instance;
  const auto mallMusic = audio.GetPlayers(AMusic::All);
  audio.Play(ASound::Cash_LineMove, {.IsLoop = true});
  Level()->SetLevelNext(Map_Food);
  AwaitClear(Map_Food);
  // Comparing the players themselves, and not just their number, shows that the music was carried
  // over. The count of one confirms that it was not restarted.
  EXPECT_EQ(audio.GetPlayers(AMusic::All), mallMusic);
  EXPECT_EQ(heard.Count(AMusic::Supermarket), 1);
  EXPECT_EQ(audio.CheckPlay(ASound::All), 0);

  Level()->SetLevelNext(Food_Breads);
  AwaitClear(Food_Breads);
  EXPECT_EQ(audio.CheckPlay(AMusic::All), 1);
  EXPECT_EQ(audio.CheckPlay(AMusic::Game), 1);
}

TEST_F(GameScene, TheFirstCallSetsTheWaitAndTheLastOneTheTarget) {
  Start(Food_Breads);
  const auto voice = AudioController::instance->Play(
      AVoice::v7_We_need_to_go_shopping_to_buy_everything_we_need_from_the_list);
  const float speech = voice->LengthTotal();
  TakeHooks();
  Level()->SetLevelNext(1, {AVoice::v5_Well_done, AVoice::All});
  // This second call comes while the first is still waiting for the voice. The wait stays as it
  // was, but the target becomes _levelPrev, so the game arrives at Map_Food.
  Level()->SetLevelBack();
  // "change" is noted at once, so the count must pass 1 to mark the end of the wait. That has to
  // match the length of the voice already playing, to within a step.
  EXPECT_NEAR(StepUntil([] { return BareLevel::hooks->size() > 1; }) * Time::kStep, speech, Time::kStep);
  EXPECT_THAT(TakeHooks(), ElementsAre("change", "audio off", "waited"));
  AwaitClear(Map_Food);
}

TEST_F(GameScene, TheBackButtonLeavesForThePreviousLevel) {
  Start(Food_Breads);
  TakeHooks();
  Tap(Level()->_buttonsController->GetButton(BUTTONS_TYPE::Back)->Position());
  // The level's own click handler is told last, after the leaving hooks have run.
  EXPECT_THAT(TakeHooks(), ElementsAre("change", "audio off", "waited", "click"));
  // No touchable objects remain after the tap, so a second one cannot start another change.
  EXPECT_THAT(TouchController::instance->Objects(), IsEmpty());
  AwaitClear(Map_Food);
}

TEST_F(GameScene, AnInterstitialHoldsTheNextLevelBackUntilItHasClosed) {
  service.interstitial = Wubo::EAdUnitStatus::_READY;
  Start(Food_Breads);
  // Drops the calls made while opening, so that the list below holds only those of this change.
  service.calls.clear();
  Level()->SetLevelNext(Cash);
  // Long enough for an ordinary swap. The old level is gone, but the new one is held back with
  // touches and music off.
  StepSeconds(5);
  EXPECT_FALSE(Level());
  EXPECT_FALSE(TouchController::instance->IsActiveAndEnabled());
  EXPECT_FALSE(AudioController::instance->IsPlayMusic());

  // Even an interstitial that reports failure must release the game, or the next level would never
  // open.
  service.closeInterstitial(Wubo::EAdUnitStatus::_FAILED);
  AwaitClear(Cash);
  EXPECT_THAT(service.calls, ElementsAre("BannerHide", "ShowLoading", "InterstitialShow", "BannerShow"));
  EXPECT_TRUE(TouchController::instance->IsActiveAndEnabled());
  EXPECT_EQ(AudioController::instance->GetPlayer(AMusic::Supermarket)->VolumeGet(), 1);
}

TEST_F(GameScene, TheMenusOffersHoldTheGameWhileTheyCoverIt) {
  Start(Menu);
  const auto music = AudioController::instance->GetPlayer(AMusic::Menu);
  service.openOffers();
  // The button is still there under the offers, but tapping it must not start a level change.
  Tap(Level()->_buttonsController->GetButton(BUTTONS_TYPE::Back)->Position());
  EXPECT_FALSE(Level()->IsSceneChange());
  EXPECT_EQ(music->VolumeGet(), 0);

  service.sound = false;
  // The new setting arrives while the offers are open. Closing them must bring the music back
  // without turning sound effects on again.
  service.reportSettings();
  service.closeOffers();
  EXPECT_EQ(music->VolumeGet(), 1);
  EXPECT_FALSE(AudioController::instance->IsPlaySfx());
}

TEST(InterstitialPacing, OffersOneOnlyAfterThePairsInterval) {
  constexpr int kNever = -1;
  struct Case {
    LEVEL_TYPE from, to;
    /// Seconds since the hall and its department were entered: before the date, and after it.
    std::array<int, 2> due;
  };
  constexpr Case kCases[] = {
      {Menu, Map, {kNever, kNever}},
      {Map, Menu, {kNever, kNever}},
      {NONE, Menu, {kNever, kNever}},
      {Map, Map_Attractions, {kNever, kNever}},
      {Map_Food, Food_Fruits, {kNever, kNever}},
      {Map_Toys, Map, {40, 25}},
      {Toys_Find, Map_Toys, {21, 13}},
      {NONE, Map_Food, {21, 13}},
      {Food_Milk, Cash, {0, 0}},
      {NONE, Cash, {0, 0}},
      {Map_Food, Cash, {50, 30}},
      {Cash, Map, {50, 30}},
      {Cash, Map_Food, {50, 30}},
      {Kafe_Pizza, Kafe_Pizza, {50, 30}},
  };
  // The exact second of the date still uses the longer waits, and one second later the shorter
  // ones apply.
  for (const int secondsPastTheDate : {0, 1}) {
    for (const auto& [from, to, due] : kCases) {
      Time::SetDate(std::chrono::sys_days(2025y / 9 / 14) + 12h + std::chrono::seconds(secondsPastTheDate));
      // A fresh object for each case, since its marks carry over from call to call. The clock is
      // set first because CheckDateTime reads it, and the two changes after that mark the entry to
      // the hall and to its department.
      InterstitialPacing pacing;
      pacing.CheckDateTime();
      pacing.OnLevelChange(Map, Map_Food);
      pacing.OnLevelChange(Map_Food, Food_Milk);
      int firstOffer = kNever;
      // Asks once a second, so the number of the first accepted question is the wait itself. A
      // refused question must not restart the count, or the longer waits would never be reached.
      for (int second = 0; second < 60 && firstOffer == kNever; ++second, StepSeconds(1)) {
        if (pacing.OnLevelChange(from, to)) firstOffer = second;
      }
      EXPECT_EQ(firstOffer, due[secondsPastTheDate]) << NameOf(from) << " to " << NameOf(to);
    }
  }
}

TEST(InterstitialPacing, CountsTheHallsTimeFromItsOwnMark) {
  InterstitialPacing pacing;
  pacing.OnLevelChange(Map, Map_Food);
  StepSeconds(40);
  pacing.OnLevelChange(Map_Food, Food_Milk);
  // The department was entered only just now, so going back to the hall is too early. The hall was
  // entered 40 seconds ago, which is enough for leaving it, provided that the return from the
  // department did not reset its mark.
  EXPECT_FALSE(pacing.OnLevelChange(Food_Milk, Map_Food));
  EXPECT_TRUE(pacing.OnLevelChange(Map_Food, Map));
}

TEST_F(GameScene, TheTemplatesOfTheLevelsBeforeTheOneLeftAreLetGoAndBuiltAnewOnReturn) {
  Start(Menu);
  // This reference does not keep the template alive: it turns false once the manager lets the
  // template go.
  const Ref<Node> menu = Templates::Load("bare/Menu");
  Level()->SetLevelNext(Map);
  AwaitClear(Map);
  const Ref<Node> map = Templates::Load("bare/Map");
  EXPECT_TRUE(menu) << "the level left";

  // The manager keeps the templates of the current level and of the one just left. In each of
  // these steps Map is one of the two, so it stays, while Menu is two levels back and goes. Moving
  // on to Cash leaves Map_Food and Cash, and only then is Map dropped.
  for (const LEVEL_TYPE level : {Map_Food, Map, Map_Food}) {
    Level()->SetLevelNext(level);
    AwaitClear(level);
    EXPECT_FALSE(menu) << NameOf(level);
    EXPECT_TRUE(map) << NameOf(level);
  }
  Level()->SetLevelNext(Cash);
  AwaitClear(Cash);
  EXPECT_FALSE(map);
  Level()->SetLevelNext(Menu);
  AwaitClear(Menu);
  EXPECT_NE(Templates::Load("bare/Menu"), menu);
}

TEST_F(GameScene, OnlyTheWantedLevelIsBuiltAndAnUnlistedOneFallsBackToTheFirst) {
  // Names a component that does not exist, so the search for a level has to pass over this
  // template without building it.
  Content::Provide("bare/broken.yaml", "{NoSuchController: {_levelCur: Toys_Find}}");
  // Holds no _levelCur of its own. The manager must follow the use to bare/Cash to learn which
  // level this is.
  Content::Provide("bare/indirect.yaml", "{use: Cash}");
  Open(Cash, "_prefabs: [bare/Map, bare/broken, bare/indirect]");
  AwaitClear(Cash);
  // No template in the list has this level, so the first one, Map, opens instead.
  Level()->SetLevelNext(Kafe_Pizza);
  AwaitClear(Map);
}

/// A tar archive of one file.
std::string Archive(const std::string& name, std::string bytes) {
  constexpr std::size_t kBlock = 512;
  std::string header(kBlock, '\0');
  const auto put = [&](std::size_t offset, std::string_view field) {
    field.copy(&header[offset], field.size());
  };
  put(0, name);
  // The size is written as 11 octal digits and must be taken before the contents are padded below.
  put(124, fmt::format("{:011o}", bytes.size()));
  put(148, "        0");  // blanks for the checksum, then "a plain file"
  // The checksum is the sum of all header bytes with its own field counted as blanks, so it can
  // only be filled in last. Seven digits leave the eighth blank in place.
  put(148, fmt::format("{:07o}", std::accumulate(header.begin(), header.end(), 0)));
  // Pads the contents to whole blocks and adds the empty blocks that end an archive. 60 bytes grow
  // to 3 blocks, one of data and two of zeros, while exactly 512 grow to 4, with one zero block to
  // spare.
  bytes.resize((bytes.size() / kBlock + 3) * kBlock);
  return header + bytes;
}

TEST_F(GameScene, ALevelComesFromItsBundleOrFromTheListWhenThatIsUnreadable) {
  Content::Provide("bundles/toys.tar",
                   Archive("find/level.yaml", "{use: bare/base, BareLevel: {_levelCur: Toys_Find}}"));
  Content::Provide("bundles/torn.tar", "not an archive");
  // Bundles come first here. Toys_Find is found only in its archive, while the archive for Map
  // cannot be read, so Map comes from _prefabs with a single warning.
  Open(Toys_Find, R"(_defaultInstantiate: bundleAssets, _prefabs: [bare/Menu, bare/Map], _bundleAssets: [
      {_levelType: Map, _bundlePath: {_url: bundles/torn.tar, _name: level}},
      {_levelType: Toys_Find, _bundlePath: {_url: bundles/toys.tar, _name: find/level}}])");
  AwaitClear(Toys_Find);
  Level()->SetLevelNext(Map);
  AwaitClear(Map);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("torn.tar")));
}

TEST_F(GameScene, WithoutAnyTemplateTheGameSaysSoAndFails) {
  Open(Menu, "_prefabs: []");
  StepFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no template for the level Menu")));
  EXPECT_EQ(Application::ExitStatus(), EXIT_FAILURE);
}

TEST_F(GameScene, TheRosterHandsOutEachAnimalOnceALevelBeforeRepeatingAny) {
  Start(Map);
  Common_Characters& roster = *Common_Characters::instance;
  const std::vector blacklist{CHARACTER::cat};
  const auto drawTypes = [&](int draws) {
    std::set<CHARACTER> types;
    for (int i = 0; i < draws; ++i) types.insert(roster.GetRndType(blacklist));
    return types;
  };
  EXPECT_FALSE(roster.Create(CHARACTER::NONE));
  // Passing true counts the dog as handed out, while passing false leaves the bear available. The
  // first seven draws therefore give every animal but the dog and the blacklisted cat.
  EXPECT_EQ(roster.Get(CHARACTER::dog, true)->_characterType, CHARACTER::dog);
  roster.Get(CHARACTER::bear, false);
  using enum CHARACTER;
  EXPECT_THAT(drawTypes(7), ElementsAre(bear, giraffe, monkey, panda, rabbit, rhino, tiger));
  // With all eight used up, the roster starts again and the dog returns, but the cat stays out
  // however many draws are made.
  EXPECT_THAT(drawTypes(100), ElementsAre(bear, dog, giraffe, monkey, panda, rabbit, rhino, tiger));

  Level()->SetLevelNext(Map_Food);
  AwaitClear(Map_Food);
  // The 100 draws ended partway through a round of eight, so eight different animals in a row show
  // that the new level started a new round.
  EXPECT_EQ(drawTypes(8).size(), 8u);
}

class Celebration : public GameScene {
 protected:
  Celebration() {
    Start(Food_Breads);
    Common_Complete::instanse->Play([this] { ++reports; });
  }

  static std::vector<Ref<Common_CompleteBall>> Balloons() {
    auto balloons = World::FindAll<Common_CompleteBall>();
    // Balloons in the pool stay in the world as inactive nodes, so they have to be left out.
    std::erase_if(balloons, [](const auto& balloon) { return !balloon->IsActiveAndEnabled(); });
    return balloons;
  }

  static std::vector<Ref<ParticleSystem>> Confetti() {
    return World::Root().FindByName("confetti")->GetComponentsInChildren<ParticleSystem>();
  }

  int reports = 0;
};

TEST_F(Celebration, EndsAfterFiveSecondsWhileItsBalloonsRiseOnUntilTheLevelIsLeft) {
  EXPECT_EQ(heard.Count(ASound::Common_LevelComplete), 1);
  // 300 steps are five seconds. The balloons keep rising for the next 20, but the callback must
  // not come a second time.
  EXPECT_EQ(StepUntil([&] { return reports > 0; }), 300);
  StepSeconds(20);
  EXPECT_EQ(reports, 1);

  const Rect view = Camera::Main()->ViewBounds();
  std::set<int> slots;
  ASSERT_GT(Balloons().size(), 8u);
  for (const auto& balloon : Balloons()) {
    // No two balloons in the air may share a slot. A number given back by one that has flown away
    // may be used again, which keeps the highest below 30.
    EXPECT_TRUE(slots.insert(balloon->Iid()).second);
    EXPECT_LT(std::abs(balloon->Position().x), view.Right());
  }
  EXPECT_LT(*slots.rbegin(), 30) << "the slots of balloons that have flown away are used again";

  Level()->SetLevelBack();
  AwaitClear(Map_Food);
  EXPECT_THAT(Balloons(), IsEmpty());
}

TEST_F(Celebration, WaitsForConfettiThatOutlastsTheBalloons) {
  // Seven seconds is longer than the usual five, so the end has to wait for the last particle, at
  // least 420 steps.
  Confetti().front()->lifetime = {7, 7};
  EXPECT_GE(StepUntil([&] { return reports > 0; }), 7 * 60);
}

TEST_F(Celebration, OnceStoppedLeavesNothingInTheAirAndNeverCallsBack) {
  StepSeconds(1);
  Common_Complete::instanse->Stop();
  // Checked without stepping a frame: Stop has to clear the particles at once, not just end their
  // emission.
  for (const auto& burst : Confetti()) EXPECT_EQ(burst->ParticleCount(), 0);
  StepSeconds(10);
  EXPECT_EQ(reports, 0);
}

TEST_F(Celebration, ATappedBalloonPopsOnceAndGoesBackToThePool) {
  const auto balloon = Balloons().front();
  // The balloon rises from below the view, whose lower edge is at -1, so the tap waits until it
  // has come into sight.
  StepUntil([&] { return balloon->Position().y > -0.9f; });
  balloon->GetNode().SetLocalZ(-1);  // in front of any that followed it
  Tap(balloon->Position());
  EXPECT_EQ(heard.Count(ASound::Common_BallonBang), 1);
  // The popped balloon is hidden and cannot be touched again, and soon afterwards its node is
  // switched off for reuse.
  EXPECT_FALSE(balloon->GetNode().GetComponentInChildren<SpriteRenderer>()->IsEnabled());
  EXPECT_FALSE(balloon->GetComponent<TouchObject>()->IsTouchable());
  StepUntil([&] { return !balloon->IsActiveAndEnabled(); }, 1);
}

}  // namespace
