#include "engine/render/raster_workers.h"

#include <malloc.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace {

constexpr unsigned kMaxThreads = 6;
/// Rasters are megabytes each. Above this size an allocation is mapped on its own and given back when freed.
constexpr int kMappedAllocationBytes = 256 << 10;
/// Each thread's freed rasters would otherwise stay in an arena of its own.
constexpr int kMaxMallocArenas = 2;
/// What the heap keeps at its top when it is freed there, rather than giving it back to the system. The GL
/// rasteriser takes a block of 64 KiB of the heap for each draw call of a frame (fifty calls are 3 MiB), and
/// frees a frame's blocks within a later frame's calls: given back, they would be taken again and their pages
/// faulted in anew, frame after frame, on the drawing thread, and the other threads' address translations
/// flushed each time. Kept small: what lies free at the top counts in the process's memory.
constexpr int kKeptHeapTopBytes = 4 << 20;

RasterJob::Result Rasterise(const Artwork& art, float scale) {
  Raster raster = art.Rasterise(scale);
  const bool isOpaque = raster.IsOpaque();
  const bool isWhite = isOpaque && raster.IsWhite();
  InkCells ink = isOpaque ? InkCells() : InkCells(raster);
  return {std::move(raster), isOpaque, isWhite, ink};
}

/// Sets the allocator up for rasters made on many threads, before `main` and so before any thread starts.
/// Without a limit each thread that allocates makes an arena of its own, and a limit set later does not take
/// back those made before: the rasteriser's threads, the window's and the sound's start before the raster
/// workers.
[[maybe_unused]] const bool kAllocatorTuned = [] {
  // A fixed threshold also stops the allocator from raising it after each large raster that is freed.
  mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes);
  mallopt(M_ARENA_MAX, kMaxMallocArenas);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTopBytes);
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

RasterJob::RasterJob(ArtworkPtr art, float scale)
    : _scale(scale),
      // The job lets go of the artwork before its result is told, so that a cache that sees the result also
      // sees the artwork as unused once nothing else shows it.
      _task([art = std::move(art), scale]() mutable {
        const ArtworkPtr held = std::move(art);
        return Rasterise(*held, scale);
      }) {}

void RasterJob::Run() {
  if (!_begun.test_and_set()) _task();
}

bool RasterJob::IsDone() const { return WaitFor(std::chrono::microseconds(0)); }

bool RasterJob::WaitFor(std::chrono::microseconds most) const {
  return _result.wait_for(most) == std::future_status::ready;
}

RasterJob::Result RasterJob::Take() {
  Run();
  return _result.get();
}

RasterWorkers::RasterWorkers() : Workers(WorkerCount(), [](RasterJob& job) { job.Run(); }) {}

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
