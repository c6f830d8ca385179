#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/workers.h"
#include "engine/render/artwork.h"
#include "engine/render/ink_cells.h"

/// The rasterising of one artwork at one scale, done by whichever thread gets to it first.
class RasterJob {
 public:
  struct Result {
    Raster raster;
    bool isOpaque = false;
    bool isWhite = false;
    /// Unknown where it is opaque: there is nothing to leave out.
    InkCells ink;
  };

  RasterJob(ArtworkPtr art, float scale);

  float Scale() const { return _scale; }
  /// Does nothing if another thread has begun.
  void Run();
  bool IsDone() const;
  /// Waits at most so long for the end; returns whether it has come.
  bool WaitFor(std::chrono::microseconds most) const;
  /// Waits for the end. Throws what the artwork threw.
  Result Take();

 private:
  float _scale;
  std::packaged_task<Result()> _task;
  std::future<Result> _result = _task.get_future();
  std::atomic_flag _begun;
};

/// So much free memory at the heap's top is kept rather than given back. The software rasteriser takes the
/// commands of a frame from the heap and frees them when it has drawn them: a frame of a few hundred calls
/// over many boxes takes megabytes, and with the heap's top given back after each frame, the next touches
/// those pages anew (3,000 page faults a frame at 2560x1440).
inline constexpr int kKeptHeapTopBytes = 8 << 20;

/// Threads that run raster jobs, all cores but the game's.
class RasterWorkers : public Workers<RasterJob> {
 public:
  RasterWorkers();
};

/// Rasters begun before any texture cache wants them, on threads of their own, in the order given: the
/// first scene's, while the window that shows it is made. A cache that orders one of those artworks at the
/// same scale takes its job.
namespace EarlyRasters {

/// Starts the threads, to wait for the rasters that `Begin` gives them. A thread is started sooner than a
/// library is loaded: so much as a thread's start waits for the loader while it loads the graphics driver.
void StartThreads();
/// Gives the threads started the rasters to make, or starts threads for them.
void Begin(std::vector<std::pair<ArtworkPtr, float>> rasters);
/// The job begun for the artwork at that scale, if there is one that no cache has taken.
std::shared_ptr<RasterJob> Take(const ArtworkPtr& art, float scale);
/// Lets go of those that no cache has taken: those not begun yet are never run.
void Forget();

}  // namespace EarlyRasters
