#include "engine/content/files.h"
#include "engine/content/registry.h"
#include "engine/platform/screen.h"
#include "game/framework/levels/game_main_class.h"
#include "game/framework/levels/service_views.h"
#include "tests/support/servers.h"
#include "tests/support/service.h"
#include "tests/support/world.h"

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
class WholeStart : public testing::Test {
 protected:
  WholeStart() {
    Content::Provide("touched/menu.yaml", "TouchedLevel: {_levelCur: Menu}");
    Content::Provide("touched/map.yaml", "TouchedLevel: {_levelCur: Map}");
    Templates::Replace(
        "scenes/game",
        Templates::FromText("{use: scenes/game, LevelManager: {_prefabs: [touched/menu, touched/map]}}"));
    World::LoadScene("scenes/startup");
  }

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

}  // namespace
