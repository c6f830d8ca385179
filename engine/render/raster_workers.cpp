#include "engine/render/raster_workers.h"

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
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

struct RasterJob::Bands {
  Bands(ArtworkPtr art, float scale, int rowsPerBand, int mostHeld)
      : width(Raster::SideFor(art->Area().width * scale)),
        height(Raster::SideFor(art->Area().height * scale)),
        rowsPerBand(std::max(rowsPerBand, 1)),
        mostHeld(std::max(mostHeld, 1)),
        art(std::move(art)),
        ink(width, height) {}

  const int width;
  const int height;
  const int rowsPerBand;
  const std::size_t mostHeld;
  mutable std::mutex mutex;
  mutable std::condition_variable ended;
  /// Let go of once the last band is painted, as a whole job lets go of it.
  ArtworkPtr art;
  std::deque<Band> painted;
  /// The first row of the next band.
  int next = 0;
  bool isPainting = false;
  bool isDone = false;
  std::exception_ptr error;
  /// Only the thread that paints touches these.
  bool isOpaque = true;
  bool isWhite = true;
  InkCells::Measure ink;
};

RasterJob::RasterJob(ArtworkPtr art, float scale)
    : _scale(scale),
      // The job lets go of the artwork before its result is told, so that a cache that sees the result also
      // sees the artwork as unused once nothing else shows it.
      _task([art = std::move(art), scale]() mutable {
        const ArtworkPtr held = std::move(art);
        return Rasterise(*held, scale);
      }) {}

RasterJob::RasterJob(ArtworkPtr art, float scale, int rowsPerBand, int mostHeld)
    : _scale(scale),
      _task([] { return Result{Raster(0, 0)}; }),
      _bands(std::make_unique<Bands>(std::move(art), scale, rowsPerBand, mostHeld)) {}

RasterJob::~RasterJob() = default;

void RasterJob::Run() {
  if (_bands) {
    RunBands();
  } else if (!_begun.test_and_set()) {
    _task();
  }
}

void RasterJob::RunBands() {
  Bands& bands = *_bands;
  std::unique_lock lock(bands.mutex);
  // The band being painted counts as held.
  while (!bands.isPainting && !bands.isDone && bands.painted.size() < bands.mostHeld) {
    bands.isPainting = true;
    const int first = bands.next;
    const int count = std::min(bands.rowsPerBand, bands.height - first);
    lock.unlock();
    std::optional<Band> band;
    std::exception_ptr error;
    try {
      Raster rows = bands.art->RasteriseRows(_scale, first, count);
      if (rows.Width() != bands.width || rows.Height() != count)
        throw std::logic_error("a band of another size");
      for (int y = 0; y < count; ++y) {
        const std::uint32_t* row = rows.Row(y);
        bands.isOpaque = bands.isOpaque && std::all_of(row, row + bands.width, [](std::uint32_t texel) {
                           return texel >> 24 == 0xff;
                         });
        bands.isWhite =
            bands.isWhite && bands.isOpaque &&
            std::all_of(row, row + bands.width, [](std::uint32_t texel) { return texel == 0xffffffff; });
        bands.ink.AddRow(first + y, row);
      }
      band = Band{first, std::move(rows)};
    } catch (...) {
      error = std::current_exception();
    }
    const bool isLast = error || first + count == bands.height;
    if (isLast) bands.art.reset();
    lock.lock();
    bands.isPainting = false;
    bands.next = first + count;
    if (band) bands.painted.push_back(std::move(*band));
    if (isLast) {
      bands.error = error;
      bands.isDone = true;
      bands.ended.notify_all();
    }
  }
}

bool RasterJob::IsDone() const { return WaitFor(std::chrono::microseconds(0)); }

bool RasterJob::WaitFor(std::chrono::microseconds most) const {
  if (_bands) {
    std::unique_lock lock(_bands->mutex);
    return _bands->ended.wait_for(lock, most, [&] { return _bands->isDone; });
  }
  return _result.wait_for(most) == std::future_status::ready;
}

RasterJob::Result RasterJob::Take() {
  if (_bands) throw std::logic_error("a raster painted in bands is taken a band at a time");
  Run();
  return _result.get();
}

int RasterJob::Width() const { return _bands ? _bands->width : 0; }

int RasterJob::Height() const { return _bands ? _bands->height : 0; }

std::optional<RasterJob::Band> RasterJob::TakeBand() {
  const std::scoped_lock lock(_bands->mutex);
  if (_bands->painted.empty()) return std::nullopt;
  Band band = std::move(_bands->painted.front());
  _bands->painted.pop_front();
  return band;
}

bool RasterJob::WantsRun() const {
  const std::scoped_lock lock(_bands->mutex);
  return !_bands->isPainting && !_bands->isDone && _bands->painted.size() < _bands->mostHeld;
}

RasterJob::Result RasterJob::TakeBandsResult() {
  const std::scoped_lock lock(_bands->mutex);
  if (!_bands->isDone) throw std::logic_error("a raster taken before its last band is painted");
  if (_bands->error) std::rethrow_exception(_bands->error);
  const bool isOpaque = _bands->isOpaque;
  return {Raster(0, 0), isOpaque, isOpaque && _bands->isWhite,
          isOpaque ? InkCells() : _bands->ink.Measured()};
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
