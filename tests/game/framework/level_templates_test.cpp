/*
 * Reads the level templates out of the game scene's own file and checks that each playable level
 * name leads to a controller made for that level. The second test pins down the fallback that
 * makes the first one compare more than mere presence.
 */
#include "game/framework/levels/level_templates.h"

#include <set>

#include "engine/content/files.h"
#include "engine/content/read.h"
#include "game/framework/levels/game_main_class.h"
#include "tests/support/world.h"

namespace {

/// The templates that the game scene's level manager is given.
LevelTemplates GameLevels() {
  const std::string file = "scenes/game.yaml";
  const ContentValue scene = ContentValue::Parse(Content::Read(file).value_or(""), file);
  return scene.At("LevelManager").At("_prefabs").As<LevelTemplates>();
}

/// The names in the list that are no level to play.
bool IsLevel(LEVEL_TYPE type) {
  using enum LEVEL_TYPE;
  // True for a level that can be played; these four names are skipped by the count below.
  return type != EXIT && type != Preloader && type != RANDOM && type != NONE;
}

TEST(LevelTemplates, EveryLevelThatTheGameNamesLoadsItsOwn) {
  constexpr int kLevels = 30;
  const LevelTemplates templates = GameLevels();
  std::set<const Node*> built;
  int levels = 0;
  for (const LEVEL_TYPE level : ValuesOf<LEVEL_TYPE>()) {
    if (!IsLevel(level)) continue;
    SCOPED_TRACE(NameOf(level));
    ++levels;
    const Ref<GameMainClass> controller = templates.Find(level);
    ASSERT_TRUE(controller);
    // A controller alone proves nothing, since Find answers a name without a template with another
    // level's controller.
    EXPECT_EQ(controller->_levelCur, level);
    built.insert(&controller->GetNode());
  }
  EXPECT_EQ(levels, kLevels);
  // Nodes are compared by address, so two names that share one template would leave fewer than 30
  // here.
  EXPECT_EQ(built.size(), static_cast<size_t>(kLevels));
}

TEST(LevelTemplates, ALevelWithoutOneSilentlyGetsTheFirst) {
  const LevelTemplates templates = GameLevels();
  const Ref<GameMainClass> controller = templates.Find(LEVEL_TYPE::Preloader);
  ASSERT_TRUE(controller);
  EXPECT_NE(controller->_levelCur, LEVEL_TYPE::Preloader);
}

}  // namespace
