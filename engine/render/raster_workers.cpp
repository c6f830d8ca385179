#include "engine/render/raster_workers.h"

#include <malloc.h>

#include <algorithm>

namespace {

constexpr int kMaxMipmaps = 5;
constexpr int kSmallestMipmapSide = 8;
constexpr unsigned kMaxThreads = 6;
/// Rasters are megabytes each. Above this size an allocation is mapped on its own and given back when freed.
constexpr int kMappedAllocationBytes = 256 << 10;
/// Each thread's freed rasters would otherwise stay in an arena of its own.
constexpr int kMaxMallocArenas = 2;

RasterJob::Result Rasterise(const Artwork& art, float scale) {
  RasterJob::Result result;
  auto& mipmaps = result.mipmaps;
  mipmaps.push_back(art.Rasterise(scale));
  result.isOpaque = mipmaps.front().IsOpaque();
  while (art.WantsMipmaps() && std::ssize(mipmaps) < kMaxMipmaps &&
         std::min(mipmaps.back().Width(), mipmaps.back().Height()) > kSmallestMipmapSide) {
    mipmaps.push_back(mipmaps.back().Halved());
  }
  return result;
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

bool RasterJob::IsDone() const {
  return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

RasterJob::Result RasterJob::Take() {
  Run();
  return _result.get();
}

RasterWorkers::RasterWorkers() {
  // A fixed threshold also stops the allocator from raising it after each large raster that is freed.
  mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes);
  mallopt(M_ARENA_MAX, kMaxMallocArenas);
  // One core is left to the game.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMaxThreads + 1) - 1;
  while (_threads.size() < count) _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void RasterWorkers::Add(std::weak_ptr<RasterJob> job, bool isUrgent) {
  const std::scoped_lock lock(_mutex);
  _jobs.insert(isUrgent ? _jobs.begin() : _jobs.end(), std::move(job));
  _hasJob.notify_one();
}

void RasterWorkers::Work(const std::stop_token& stop) {
  for (;;) {
    std::unique_lock lock(_mutex);
    _hasJob.wait(lock, stop, [this] { return !_jobs.empty(); });
    if (stop.stop_requested()) return;
    const auto job = _jobs.front().lock();
    _jobs.pop_front();
    lock.unlock();
    if (job) job->Run();
  }
}
