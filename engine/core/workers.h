#pragma once

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// How many processors this program may run on: those that it is let run on, which the user or a container
/// may narrow, rather than all that the machine has; at least one.
inline unsigned UsableProcessors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
  return std::max(1U, std::thread::hardware_concurrency());
}

/// Threads that run the jobs given to them, each job once, the urgent first and the others in turn. A job
/// that nothing holds any more by its turn is skipped.
template <class Job>
class Workers {
 public:
  using Run = void (*)(Job& job);

  Workers(unsigned threads, Run run) : _run(run) {
    while (_threads.size() < threads) {
      _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
  }

  /// Ends the threads once the jobs in their hands are done; those still waiting are never run.
  void Stop() {
    for (auto& thread : _threads) thread.request_stop();
    for (auto& thread : _threads) {
      if (thread.joinable()) thread.join();
    }
  }

  void Add(std::weak_ptr<Job> job, bool isUrgent = false) {
    const std::scoped_lock lock(_mutex);
    _jobs.insert(isUrgent ? _jobs.begin() : _jobs.end(), std::move(job));
    _hasJob.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    for (;;) {
      std::unique_lock lock(_mutex);
      _hasJob.wait(lock, stop, [this] { return !_jobs.empty(); });
      if (stop.stop_requested()) return;
      const auto job = _jobs.front().lock();
      _jobs.pop_front();
      lock.unlock();
      if (job) _run(*job);
    }
  }

  Run _run;
  std::mutex _mutex;
  std::condition_variable_any _hasJob;
  std::deque<std::weak_ptr<Job>> _jobs;
  /// Last, so that they stop before what they use goes.
  std::vector<std::jthread> _threads;
};
