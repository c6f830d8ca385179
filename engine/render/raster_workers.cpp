#include "engine/render/raster_workers.h"

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace {

constexpr unsigned kMaxThreads = 6;
/// Rasters are megabytes each. Above this size an allocation is mapped on its own and given back when freed.
constexpr int kMappedAllocationBytes = 256 << 10;
/// Each thread's freed rasters would otherwise stay in an arena of its own.
constexpr int kMaxMallocArenas = 2;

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
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTopBytes);
  mallopt(M_ARENA_MAX, kMaxMallocArenas);
  return true;
}();

/// How many raster workers to start: one core is left to the game.
unsigned WorkerCount() { return std::clamp(UsableProcessors(), 2u, kMaxThreads + 1) - 1; }

/// The jobs that the early threads run, in order, handed to them once.
struct EarlyQueue {
  std::mutex mutex;
  std::condition_variable_any handed;
  bool isHanded = false;
  std::vector<std::weak_ptr<RasterJob>> jobs;
  std::atomic<std::size_t> next = 0;

  void Run() {
    for (std::size_t index = next++; index < jobs.size(); index = next++) {
      if (const auto job = jobs[index].lock()) job->Run();
    }
  }
};

struct Early {
  struct Job {
    std::weak_ptr<const Artwork> art;
    std::shared_ptr<RasterJob> job;
  };
  std::mutex mutex;
  std::vector<Job> jobs;
  /// That of the threads started ahead, until it is handed to them.
  std::shared_ptr<EarlyQueue> waiting;
  /// Last, so that they end before the jobs go.
  std::vector<std::jthread> threads;
};

std::vector<std::jthread> StartEarlyThreads(const std::shared_ptr<EarlyQueue>& queue) {
  std::vector<std::jthread> threads;
  for (unsigned thread = 0; thread < WorkerCount(); ++thread) {
    threads.emplace_back([queue](std::stop_token stop) {
      {
        std::unique_lock lock(queue->mutex);
        if (!queue->handed.wait(lock, stop, [&] { return queue->isHanded; })) return;
      }
      queue->Run();
    });
  }
  return threads;
}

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

void StartThreads() {
  auto queue = std::make_shared<EarlyQueue>();
  auto threads = StartEarlyThreads(queue);
  Early& early = TheEarly();
  std::vector<std::jthread> before;
  {
    const std::scoped_lock lock(early.mutex);
    before = std::exchange(early.threads, std::move(threads));
    early.waiting = std::move(queue);
  }
}

void Begin(std::vector<std::pair<ArtworkPtr, float>> rasters) {
  Early& early = TheEarly();
  std::shared_ptr<EarlyQueue> queue;
  std::vector<std::jthread> before;
  {
    const std::scoped_lock lock(early.mutex);
    queue = std::exchange(early.waiting, nullptr);
    if (!queue) {
      queue = std::make_shared<EarlyQueue>();
      before = std::exchange(early.threads, StartEarlyThreads(queue));
    }
    // A job that no cache took once the early ones are let go is not run.
    for (auto& [art, scale] : rasters) {
      auto job = std::make_shared<RasterJob>(art, scale);
      queue->jobs.push_back(job);
      early.jobs.push_back({art, std::move(job)});
    }
  }
  {
    const std::scoped_lock lock(queue->mutex);
    queue->isHanded = true;
  }
  queue->handed.notify_all();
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
