/*
 * Checks how work reaches the main thread through the queue: which component serves as the
 * instance, how a frame drains plain actions, futures and routines, and whether order survives
 * several producers. Each test adds its own dispatcher node and steps frames by hand to let queued
 * work run.
 */
#include "service/core/main_thread_queue.h"

#include <numeric>

#include "tests/support/real_time.h"
#include "tests/support/world.h"

namespace {

using Wubo::MainThreadQueue;

Ref<MainThreadQueue> AddDispatcher() { return Node::Create("dispatcher")->AddComponent<MainThreadQueue>(); }

Routine WriteOverTwoFrames(std::string* text) {
  *text += "R";
  co_await NextFrame();
  *text += "r";
}

TEST(Dispatcher, TheFirstOneIsTheInstanceForAsLongAsItLives) {
  EXPECT_THROW(MainThreadQueue::Instance(), std::logic_error);
  const auto first = AddDispatcher();
  // A second dispatcher comes and goes without taking over the instance or clearing it.
  AddDispatcher()->GetNode().Destroy();
  StepFrames();
  EXPECT_EQ(&MainThreadQueue::Instance(), first.Get());
  first->GetNode().Destroy();
  StepFrames();
  EXPECT_FALSE(MainThreadQueue::Exists());
}

TEST(Dispatcher, RunsActionsInOrderInOneFrameUnlessOneThrows) {
  const auto queue = AddDispatcher();
  std::string ran;
  queue->Enqueue([&] {
    ran += "A";
    // Added while the queue is being drained, so it lands behind B and still runs in the same
    // frame.
    queue->Enqueue([&] { ran += "C"; });
  });
  queue->Enqueue([&] { ran += "B"; });
  StepFrames();
  EXPECT_EQ(ran, "ABC");

  auto failure = queue->EnqueueAsync([] { throw std::range_error("kept for the future"); });
  queue->Enqueue([] { throw std::runtime_error("logged"); });
  // The throw just before it ends this frame's drain, so the routine starts a frame later and
  // writes R, then r.
  queue->Enqueue(WriteOverTwoFrames(&ran));
  StepFrames();
  EXPECT_EQ(ran, "ABC");
  EXPECT_THROW(failure.get(), std::range_error);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("logged")));
  StepFrames(2);
  EXPECT_EQ(ran, "ABCRr");
}

TEST(Dispatcher, ActionsOfManyThreadsAllRunOnTheMainThreadInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kActionsEach = 2000;
  AddDispatcher();
  const auto mainThread = std::this_thread::get_id();
  // Plain ints suffice because the counters are read and written on the main thread only.
  std::array<int, kThreads> next{};

  std::vector<std::jthread> threads;
  for (int& expected : next) {
    threads.emplace_back([&expected, mainThread] {
      for (int number = 0; number < kActionsEach; ++number) {
        MainThreadQueue::Instance().Enqueue([&expected, mainThread, number] {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          EXPECT_EQ(expected++, number);
        });
      }
    });
  }
  WaitInRealTime([&] {
    StepFrames();
    return std::reduce(next.begin(), next.end()) == kThreads * kActionsEach;
  });
}

}  // namespace
