#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/artwork.h"

/// The rasterising of one artwork at one scale, done by whichever thread gets to it first.
class RasterJob {
 public:
  struct Result {
    std::vector<Raster> mipmaps;  ///< Largest first.
    bool isOpaque = false;
  };

  RasterJob(ArtworkPtr art, float scale);

  float Scale() const { return _scale; }
  /// Does nothing if another thread has begun.
  void Run();
  bool IsDone() const;
  /// Waits for the end. Throws what the artwork threw.
  Result Take();

 private:
  float _scale;
  ArtworkPtr _art;  ///< Until the job runs.
  std::packaged_task<Result()> _task;
  std::future<Result> _result = _task.get_future();
  std::atomic_flag _begun;
};

/// Threads that run raster jobs. A job that its owner has dropped is skipped.
class RasterWorkers {
 public:
  RasterWorkers();

  void Add(std::weak_ptr<RasterJob> job, bool isUrgent);

 private:
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _hasJob;
  std::deque<std::weak_ptr<RasterJob>> _jobs;
  std::vector<std::jthread> _threads;
};
