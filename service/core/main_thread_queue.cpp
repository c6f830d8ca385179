#include "service/core/main_thread_queue.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/content/registry.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Wubo::MainThreadQueue, Component);

namespace Wubo {
namespace {

std::atomic<MainThreadQueue*> _instance = nullptr;

/// Not held while an action runs: that may queue another, or wait for a thread that does.
std::mutex _queueLock;
std::deque<Callback<>> _executionQueue;

const World::ResetHook _forgetActions([] {
  const std::scoped_lock lock(_queueLock);
  _executionQueue.clear();
});

std::optional<Callback<>> TakeNext() {
  const std::scoped_lock lock(_queueLock);
  if (_executionQueue.empty()) return std::nullopt;
  Callback<> action = std::move(_executionQueue.front());
  _executionQueue.pop_front();
  return action;
}

}  // namespace

MainThreadQueue::~MainThreadQueue() {
  if (_instance == this) _instance = nullptr;
}

MainThreadQueue& MainThreadQueue::Instance() {
  MainThreadQueue* instance = _instance;
  if (!instance) throw std::logic_error("The MainThreadQueue object is missing: add it to the scene");
  return *instance;
}

bool MainThreadQueue::Exists() { return _instance != nullptr; }

void MainThreadQueue::Enqueue(Callback<> action) {
  const std::scoped_lock lock(_queueLock);
  _executionQueue.push_back(std::move(action));
}

void MainThreadQueue::Enqueue(Routine routine) {
  Enqueue(
      [held = std::make_shared<Routine>(std::move(routine))] { Instance().StartRoutine(std::move(*held)); });
}

std::future<bool> MainThreadQueue::EnqueueAsync(Callback<> action) {
  const auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
    action();
    return true;
  });
  auto result = task->get_future();
  Enqueue([task] { (*task)(); });
  return result;
}

void MainThreadQueue::onCreated() {
  if (!Exists()) _instance = this;
}

void MainThreadQueue::onFrame() {
  // If an action throws, it is off the queue already, and the others run in the next frame.
  while (const auto action = TakeNext()) (*action)();
}

}  // namespace Wubo
