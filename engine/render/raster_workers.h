#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <mutex>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/workers.h"
#include "engine/render/artwork.h"
#include "engine/render/ink_cells.h"

/// Counts the bytes of the rasters that are done and not yet let go, and holds the raster workers back from
/// beginning another while more than so many wait: so that a frame that makes its textures one after another
/// does not find all the others done and held beside them.
class RasterHold {
 public:
  /// Counts a raster's bytes for as long as it lives.
  class Lease {
   public:
    Lease() = default;
    Lease(std::shared_ptr<RasterHold> hold, std::size_t bytes);
    Lease(Lease&& other) noexcept;
    Lease& operator=(Lease&& other) noexcept;
    ~Lease();

   private:
    std::shared_ptr<RasterHold> _hold;
    std::size_t _bytes = 0;
  };

  explicit RasterHold(std::size_t mostBytes) : _mostBytes(mostBytes) {}

  std::size_t HeldBytes() const;
  /// Whether a worker would wait before beginning another raster.
  bool IsHolding() const;
  /// Waits while more than the most is held, until `isBegun` (checked whenever what is held changes) or until
  /// the hold is let go.
  void WaitForRoom(const std::function<bool()>& isBegun);
  /// For good: no worker waits any more.
  void LetGo();

 private:
  void Change(std::size_t added, std::size_t removed);

  std::size_t _mostBytes;
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::size_t _heldBytes = 0;
  bool _isLetGo = false;
};

/// The rasterising of one artwork at one scale, done by whichever thread gets to it first.
class RasterJob : public std::enable_shared_from_this<RasterJob> {
 public:
  struct Result {
    Raster raster;
    bool isOpaque = false;
    /// Unknown where it is opaque: there is nothing to leave out.
    InkCells ink;
    /// Counts the raster in its job's hold until the result goes.
    RasterHold::Lease lease;
  };

  /// A job with a hold counts its raster there once done, and a worker begins it only when the hold has room.
  RasterJob(ArtworkPtr art, float scale, std::shared_ptr<RasterHold> hold = nullptr);

  float Scale() const { return _scale; }
  /// Does nothing if another thread has begun.
  void Run();
  /// Runs it once its hold has room, or at once if it has none; does nothing if another thread has begun, or
  /// if by then nothing else holds it.
  void RunWhenRoom();
  bool IsBegun() const { return _begun.test(); }
  bool IsDone() const;
  /// Waits at most so long for the end; returns whether it has come.
  bool WaitFor(std::chrono::microseconds most) const;
  /// Waits for the end. Throws what the artwork threw.
  Result Take();

 private:
  float _scale;
  std::shared_ptr<RasterHold> _hold;
  std::packaged_task<Result()> _task;
  std::future<Result> _result = _task.get_future();
  std::atomic_flag _begun;
};

/// Threads that run raster jobs, all cores but the game's.
class RasterWorkers : public Workers<RasterJob> {
 public:
  /// More rasters done and not taken in than this, and the workers begin no other job that has this hold.
  static constexpr std::size_t kMostHeldBytes = 4 << 20;

  explicit RasterWorkers(std::size_t mostHeldBytes = kMostHeldBytes);
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;
  ~RasterWorkers();

  /// For the jobs given to these workers.
  const std::shared_ptr<RasterHold>& Hold() const { return _hold; }
  void Stop();

 private:
  std::shared_ptr<RasterHold> _hold;
};

/// Rasters begun before any texture cache wants them, on threads of their own, in the order given: the
/// first scene's, while the window that shows it is made. A cache that orders one of those artworks at the
/// same scale takes its job.
namespace EarlyRasters {

void Begin(std::vector<std::pair<ArtworkPtr, float>> rasters);
/// The job begun for the artwork at that scale, if there is one that no cache has taken.
std::shared_ptr<RasterJob> Take(const ArtworkPtr& art, float scale);
/// Lets go of those that no cache has taken: those not begun yet are never run.
void Forget();

}  // namespace EarlyRasters
