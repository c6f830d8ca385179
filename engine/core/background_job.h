#pragma once

#include <future>
#include <thread>

/// Counts the jobs that are running.
class BackgroundJobs {
 public:
  /// Blocks until there are none: for tests, whose frames outrun any thread.
  static void WaitForAll();

 protected:
  static void OnBegun();
  static void OnEnded();
};

/// Work that is too slow for a frame, on a thread of its own. Destroying it waits for the work's end.
template <class Result>
class BackgroundJob : BackgroundJobs {
 public:
  template <std::invocable Work>
  explicit BackgroundJob(Work work) {
    std::packaged_task<Result()> task(std::move(work));
    _result = task.get_future();
    OnBegun();
    _thread = std::jthread([task = std::move(task)]() mutable {
      task();
      OnEnded();
    });
  }

  bool IsDone() const { return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  /// Once. Throws what the work threw.
  Result Take() { return _result.get(); }

 private:
  std::future<Result> _result;
  std::jthread _thread;
};
