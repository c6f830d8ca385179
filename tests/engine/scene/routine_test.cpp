/*
 * Runs coroutines on a component and compares the frame numbers that they note with the expected
 * ones. Ticker holds the coroutines and the shared list of frames, and the fixture gives each test
 * a new Ticker. A frame lasts a sixtieth of a second, so 0.1 seconds are 6 frames.
 */
#include "tests/support/world.h"

namespace {

using testing::ElementsAre;

class Ticker : public Component {
 public:
  Routine Tick(float gap, int times) {
    for (int i = 0; i < times; ++i) {
      frames.push_back(Time::Frame());
      co_await Seconds(gap);
    }
  }

  Routine TickInTurns() {
    co_await Tick(0.1f, 2);
    co_await Tick(0, 2);
    co_await Until([] { return true; });
    frames.push_back(Time::Frame());
  }

  /// Replaces itself in its very first step.
  Routine Restart() {
    RestartRoutine(handle, Tick(1, 1));
    co_await NextFrame();
    frames.push_back(-1);
  }

  static Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("tripped");
  }

  Routine AwaitFailure() {
    co_await Fail();
    // Reached only if the failure did not end the awaiting routine too; the -1 would then show up
    // in the list.
    frames.push_back(-1);
  }

  std::vector<std::int64_t> frames;
  RoutineHandle handle;
};

class Routines : public testing::Test {
 protected:
  Ref<Ticker> ticker = Node::Create("clock")->AddComponent<Ticker>();
};

TEST_F(Routines, RunTheirFirstStepAtOnceAndLetAFramePassEvenForNoTime) {
  const auto handle = ticker->StartRoutine(ticker->TickInTurns());
  EXPECT_THAT(ticker->frames, ElementsAre(0));
  StepSeconds(1);
  // The waits of 0.1 end at 6 and 12, and the second Tick begins in frame 12 itself. Its waits of
  // zero still take a frame each, to 13 and 14, while a condition that already holds takes none.
  EXPECT_THAT(ticker->frames, ElementsAre(0, 6, 12, 13, 14));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, CanRestartThemselves) {
  ticker->RestartRoutine(ticker->handle, ticker->Restart());
  StepFrames(3);
  EXPECT_THAT(ticker->frames, ElementsAre(0));
  // The handle must belong to the inner Tick, still in its wait of one second, and not to the
  // routine that it replaced.
  EXPECT_TRUE(ticker->handle.IsRunning());
}

TEST_F(Routines, EndWhenTheirNodeIsSwitchedOffButWaitIfItIsOffAlready) {
  ticker->StartRoutine(ticker->Tick(0, 100));
  ticker->GetNode().SetActive(false);
  ticker->StartRoutine(ticker->Tick(0, 2));
  StepFrames(5);
  ticker->GetNode().SetActive(true);
  StepFrames(5);
  // The first routine notes 0 and ends with the switch. The second notes its 0 at once although
  // the node is off, then waits until frame 6.
  EXPECT_THAT(ticker->frames, ElementsAre(0, 0, 6));
}

TEST_F(Routines, AFailureEndsAllThatAwaitIt) {
  ticker->StartRoutine(ticker->AwaitFailure());
  StepFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::ContainsRegex("clock.*tripped")));
  EXPECT_TRUE(ticker->frames.empty());
}

TEST_F(Routines, GameTimeFollowsTheScaleAndDelayedTasksDoNot) {
  Time::SetScale(0.5f);
  ticker->StartRoutine(ticker->Tick(0.5f, 2));
  CallAfter(0.5f, [&] { ticker->frames.push_back(Time::Frame()); });
  StepSeconds(2);
  // At half scale 0.5 game seconds take 60 frames, but the delayed task comes after 30.
  EXPECT_THAT(ticker->frames, ElementsAre(0, 30, 60));
}

}  // namespace
