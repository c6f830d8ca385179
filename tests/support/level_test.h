#pragma once

#include "tests/driver/scripted_child.h"
#include "tests/support/heard.h"
#include "tests/support/world.h"

/// The real game in one level, with a child to touch it and an ear for what it plays.
template <class Controller>
class LevelTest : public testing::Test {
 protected:
  /// Returns when the picture is clear and the level has started.
  void Enter(LEVEL_TYPE levelType, LEVEL_TYPE from = LEVEL_TYPE::Menu) {
    constexpr float kFadeSeconds = 0.85f;
    if (!GameMainClass::instance) StartGame(child);
    EnterLevel(child, levelType, from);
    level = InLevel<Controller>();
    child.WaitSeconds(kFadeSeconds);
  }

  Child child;
  Heard heard;
  Ref<Controller> level;
};
