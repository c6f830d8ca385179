#pragma once

#include <atomic>
#include <future>
#include <vector>

#include "engine/core/workers.h"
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
  std::packaged_task<Result()> _task;
  std::future<Result> _result = _task.get_future();
  std::atomic_flag _begun;
};

/// Threads that run raster jobs, all cores but the game's.
class RasterWorkers : public Workers<RasterJob> {
 public:
  RasterWorkers();
};
