/*
 * Keeps one atomic count of running jobs, on which `WaitForAll` sleeps.
 */
#include "engine/core/background_job.h"

#include <atomic>

namespace {

std::atomic<int> g_running = 0;

}  // namespace

// Each wake-up reads the count again, until it is zero.
void BackgroundJobs::WaitForAll() {
  while (const int running = g_running) g_running.wait(running);
}

void BackgroundJobs::OnBegun() { ++g_running; }

void BackgroundJobs::OnEnded() {
  --g_running;
  g_running.notify_all();
}
