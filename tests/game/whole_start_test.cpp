#include "engine/content/files.h"
#include "engine/content/registry.h"
#include "engine/platform/screen.h"
#include "game/framework/levels/game_main_class.h"
#include "game/framework/levels/service_views.h"
#include "service/core/build_config.h"
#include "tests/support/parents.h"
#include "tests/support/servers.h"
#include "tests/support/service.h"
#include "tests/support/world.h"
#include "tools/stand_in/samples.h"

/// A level that counts the fingers that come down on it.
class TouchedLevel : public GameMainClass {
 public:
  int touches = 0;

 private:
  void onTouchSimple_Down(const Touches&, int) override { ++touches; }
};
REGISTER_COMPONENT(TouchedLevel, GameMainClass);

namespace {

/// Both real scenes and the real service layer, around two small levels.
void StartWithTwoSmallLevels() {
  Content::Provide("touched/menu.yaml", "TouchedLevel: {_levelCur: Menu}");
  Content::Provide("touched/map.yaml", "TouchedLevel: {_levelCur: Map}");
  Templates::Replace(
      "scenes/game",
      Templates::FromText("{use: scenes/game, LevelManager: {_prefabs: [touched/menu, touched/map]}}"));
  World::LoadScene("scenes/startup");
}

class WholeStart : public testing::Test {
 protected:
  WholeStart() { StartWithTwoSmallLevels(); }

  static Ref<TouchedLevel> Level() { return World::Find<TouchedLevel>(); }

  static void TapUntilFeltIn(LEVEL_TYPE level) {
    StepOnlineUntil(
        [&] {
          TapPixel(Screen::Size() / 2);
          return Level() && Level()->_levelCur == level && Level()->touches > 0;
        },
        5);
  }
};

TEST_F(WholeStart, TheFirstLevelTakesTouchesSoonAfterTheTitle) {
  // Of the 1.5 s that a launch may take, opening the window has the rest.
  constexpr double kMostSeconds = 1.1;
  const double launch = Time::Now();
  TapUntilFeltIn(LEVEL_TYPE::Menu);
  EXPECT_LE(Time::Now() - launch, kMostSeconds);
}

TEST_F(WholeStart, FiveMinutesAwayFromAPausedLevelLeadToAPlayableMenu) {
  TapUntilFeltIn(LEVEL_TYPE::Menu);
  Level()->SetLevelNext(LEVEL_TYPE::Map);
  TapUntilFeltIn(LEVEL_TYPE::Map);
  ServiceViews::SetWuboViewOn();

  StayAway(300);
  TapUntilFeltIn(LEVEL_TYPE::Menu);
  Level()->SetLevelNext(LEVEL_TYPE::Map);
  TapUntilFeltIn(LEVEL_TYPE::Map);
}

// One finger taps the banner while another, already down on the map's back button, lifts: the menu comes up
// behind the gate, and both the gate and then the offers' bar still answer.
TEST(WholeStartOnline, AMenuThatComesUpBehindTheGateLeavesItWorking) {
  StandIn servers;
  ServeSamples(servers);
  UseServers(servers);
  // An interstitial would wait for the gate; without one the menu comes straight up.
  Wubo::BuildConfig::Current().m_interstitialIsUse = false;
  StartWithTwoSmallLevels();
  const auto level = [] { return World::Find<TouchedLevel>(); };
  StepOnlineUntil([&] { return level() && level()->_levelCur == LEVEL_TYPE::Menu; });
  level()->SetLevelNext(LEVEL_TYPE::Map);
  StepOnlineUntil(
      [&] { return level() && level()->_levelCur == LEVEL_TYPE::Map && ViewNode("banner").IsActive(); });

  StepOnline(2);
  TapView(ViewNode("banner/strip"));
  ASSERT_TRUE(IsGateOpen());
  level()->SetLevelNext(LEVEL_TYPE::Menu);
  StepOnlineUntil([&] { return level() && level()->_levelCur == LEVEL_TYPE::Menu; });
  StepSeconds(1);
  CloseGate();
  TapView(ViewNode("offers/hub/bar/slide/settings"));
  StepSeconds(1);
  EXPECT_TRUE(IsGateOpen());
}

}  // namespace
