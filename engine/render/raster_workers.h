#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/workers.h"
#include "engine/render/artwork.h"
#include "engine/render/ink_cells.h"

/// The rasterising of one artwork at one scale, done by whichever thread gets to it first: whole, or a band
/// of rows at a time, each handed over to be written into its texture before the next few are painted, so
/// that the whole raster is never held.
class RasterJob {
 public:
  struct Result {
    Raster raster;
    bool isOpaque = false;
    bool isWhite = false;
    /// Unknown where it is opaque: there is nothing to leave out.
    InkCells ink;
  };
  /// Rows painted in bands, from the `first`.
  struct Band {
    int first = 0;
    Raster rows;
  };

  RasterJob(ArtworkPtr art, float scale);
  /// Painted in bands of so many rows, at most `mostHeld` painted and not taken at once.
  RasterJob(ArtworkPtr art, float scale, int rowsPerBand, int mostHeld);
  ~RasterJob();

  float Scale() const { return _scale; }
  bool IsBanded() const { return _bands != nullptr; }
  /// Does nothing if another thread has begun, or, in bands, is painting one, or while so many bands wait to
  /// be taken: run it again once one is.
  void Run();
  /// Whether every band is painted, or the whole raster.
  bool IsDone() const;
  /// Waits at most so long for the end; returns whether it has come.
  bool WaitFor(std::chrono::microseconds most) const;
  /// Waits for the end of a whole raster. Throws what the artwork threw.
  Result Take();

  /// In bands: the size of the whole raster, without its frame.
  int Width() const;
  int Height() const;
  /// The band painted first of those waiting, if any.
  std::optional<Band> TakeBand();
  /// Whether a band is left to paint that no thread is painting and that there is room for.
  bool WantsRun() const;
  /// Once every band is done: what the rows told, with no raster. Throws what the artwork threw.
  Result TakeBandsResult();

 private:
  struct Bands;

  void RunBands();

  float _scale;
  std::packaged_task<Result()> _task;
  std::future<Result> _result = _task.get_future();
  std::atomic_flag _begun;
  std::unique_ptr<Bands> _bands;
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
