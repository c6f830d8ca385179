#pragma once

#include <utility>

#include "engine/platform/screen.h"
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

/// A fixture on a screen of the width and height that the test takes as its parameter, and at 1280x720 again
/// after it.
template <class Fixture>
class OnScreens : public Fixture, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    Screen::Open(this->GetParam().first, this->GetParam().second);
    Fixture::SetUp();
  }
  void TearDown() override {
    Fixture::TearDown();
    Screen::Open(1280, 720);
  }
};
