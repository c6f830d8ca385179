#pragma once

#include <functional>
#include <future>

#include "engine/scene/component.h"

namespace Wubo {

/// The one hand-over from other threads: any thread queues an action, and the main thread runs it in this
/// component's next frame. Actions run in order, and those that they queue run in the same frame.
class MainThreadQueue : public Component {
 public:
  ~MainThreadQueue() override;

  /// Throws while there is no dispatcher. Like `Exists` and `Enqueue`, for any thread.
  static MainThreadQueue& Instance();
  static bool Exists();

  /// An action with an owner is skipped if that is gone by then. Naming the owner by a `Ref` needs the main
  /// thread; naming it by `this` does not.
  void Enqueue(Callback<> action);
  void Enqueue(Routine routine);
  /// The future becomes true once the action has run, or holds what it threw.
  std::future<bool> EnqueueAsync(Callback<> action);

 private:
  void onCreated() override;
  void onFrame() override;
};

}  // namespace Wubo
