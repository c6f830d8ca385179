#include "engine/render/raster_workers.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {

constexpr unsigned kMaxThreads = 6;
/// Rasters are megabytes each. Above this size an allocation is mapped on its own and given back when freed.
constexpr int kMappedAllocationBytes = 256 << 10;
/// Each thread's freed rasters would otherwise stay in an arena of its own.
constexpr int kMaxMallocArenas = 2;

RasterJob::Result Rasterise(const Artwork& art, float scale, const std::shared_ptr<RasterHold>& hold) {
  Raster raster = art.Rasterise(scale);
  const bool isOpaque = raster.IsOpaque();
  InkCells ink = isOpaque ? InkCells() : InkCells(raster);
  RasterHold::Lease lease;
  if (hold) {
    const auto texels = static_cast<std::size_t>(raster.FramedWidth()) * raster.FramedHeight();
    lease = RasterHold::Lease(hold, texels * sizeof(std::uint32_t));
  }
  return {std::move(raster), isOpaque, ink, std::move(lease)};
}

/// Sets the allocator up for rasters made on many threads, before `main` and so before any thread starts.
/// Without a limit each thread that allocates makes an arena of its own, and a limit set later does not take
/// back those made before: the rasteriser's threads, the window's and the sound's start before the raster
/// workers.
[[maybe_unused]] const bool kAllocatorTuned = [] {
  // A fixed threshold also stops the allocator from raising it after each large raster that is freed.
  mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes);
  mallopt(M_ARENA_MAX, kMaxMallocArenas);
  return true;
}();

/// How many raster workers to start: one core is left to the game.
unsigned WorkerCount() { return std::clamp(std::thread::hardware_concurrency(), 2u, kMaxThreads + 1) - 1; }

struct Early {
  struct Job {
    std::weak_ptr<const Artwork> art;
    std::shared_ptr<RasterJob> job;
  };
  std::mutex mutex;
  std::vector<Job> jobs;
  /// Last, so that they end before the jobs go.
  std::vector<std::jthread> threads;
};

Early& TheEarly() {
  static Early early;
  return early;
}

}  // namespace

RasterHold::Lease::Lease(std::shared_ptr<RasterHold> hold, std::size_t bytes)
    : _hold(std::move(hold)), _bytes(bytes) {
  _hold->Change(_bytes, 0);
}

RasterHold::Lease::Lease(Lease&& other) noexcept
    : _hold(std::move(other._hold)), _bytes(std::exchange(other._bytes, 0)) {}

RasterHold::Lease& RasterHold::Lease::operator=(Lease&& other) noexcept {
  if (this != &other) {
    if (_hold) _hold->Change(0, _bytes);
    _hold = std::move(other._hold);
    _bytes = std::exchange(other._bytes, 0);
  }
  return *this;
}

RasterHold::Lease::~Lease() {
  if (_hold) _hold->Change(0, _bytes);
}

std::size_t RasterHold::HeldBytes() const {
  const std::scoped_lock lock(_mutex);
  return _heldBytes;
}

bool RasterHold::IsHolding() const {
  const std::scoped_lock lock(_mutex);
  return !_isLetGo && _heldBytes > _mostBytes;
}

void RasterHold::WaitForRoom(const std::function<bool()>& isBegun) {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return _isLetGo || _heldBytes <= _mostBytes || isBegun(); });
}

void RasterHold::LetGo() {
  {
    const std::scoped_lock lock(_mutex);
    _isLetGo = true;
  }
  _changed.notify_all();
}

void RasterHold::Change(std::size_t added, std::size_t removed) {
  {
    const std::scoped_lock lock(_mutex);
    _heldBytes = _heldBytes + added - removed;
  }
  _changed.notify_all();
}

RasterJob::RasterJob(ArtworkPtr art, float scale, std::shared_ptr<RasterHold> hold)
    : _scale(scale),
      _hold(std::move(hold)),
      // The job lets go of the artwork before its result is told, so that a cache that sees the result also
      // sees the artwork as unused once nothing else shows it.
      _task([art = std::move(art), scale, hold = _hold]() mutable {
        const ArtworkPtr held = std::move(art);
        return Rasterise(*held, scale, hold);
      }) {}

void RasterJob::Run() {
  if (!_begun.test_and_set()) _task();
}

void RasterJob::RunWhenRoom() {
  if (_hold) {
    _hold->WaitForRoom([this] { return IsBegun(); });
    // Only the thread that runs it holds it still: its scene is gone, or what ordered it has what it wanted.
    if (weak_from_this().use_count() == 1) return;
  }
  Run();
}

bool RasterJob::IsDone() const { return WaitFor(std::chrono::microseconds(0)); }

bool RasterJob::WaitFor(std::chrono::microseconds most) const {
  return _result.wait_for(most) == std::future_status::ready;
}

RasterJob::Result RasterJob::Take() {
  Run();
  return _result.get();
}

RasterWorkers::RasterWorkers(std::size_t mostHeldBytes)
    : Workers(WorkerCount(), [](RasterJob& job) { job.RunWhenRoom(); }),
      _hold(std::make_shared<RasterHold>(mostHeldBytes)) {}

// The threads end after this, as the workers that they are part of go: none may be left waiting for room.
RasterWorkers::~RasterWorkers() { _hold->LetGo(); }

void RasterWorkers::Stop() {
  _hold->LetGo();
  Workers::Stop();
}

namespace EarlyRasters {

void Begin(std::vector<std::pair<ArtworkPtr, float>> rasters) {
  Early& early = TheEarly();
  // A job that no cache took once the early ones are let go is not run.
  std::vector<std::weak_ptr<RasterJob>> jobs;
  const std::scoped_lock lock(early.mutex);
  for (auto& [art, scale] : rasters) {
    auto job = std::make_shared<RasterJob>(art, scale);
    jobs.push_back(job);
    early.jobs.push_back({art, std::move(job)});
  }
  early.threads.clear();
  auto next = std::make_shared<std::atomic<std::size_t>>(0);
  const auto run = [jobs = std::move(jobs), next] {
    for (std::size_t index = (*next)++; index < jobs.size(); index = (*next)++) {
      if (const auto job = jobs[index].lock()) job->Run();
    }
  };
  for (unsigned thread = 0; thread < WorkerCount(); ++thread) early.threads.emplace_back(run);
}

std::shared_ptr<RasterJob> Take(const ArtworkPtr& art, float scale) {
  Early& early = TheEarly();
  const std::scoped_lock lock(early.mutex);
  const auto found = std::ranges::find_if(early.jobs, [&](const Early::Job& begun) {
    return begun.art.lock() == art && begun.job->Scale() == scale;
  });
  if (found == early.jobs.end()) return nullptr;
  auto job = std::move(found->job);
  early.jobs.erase(found);
  return job;
}

void Forget() {
  Early& early = TheEarly();
  const std::scoped_lock lock(early.mutex);
  early.jobs.clear();
}

}  // namespace EarlyRasters
