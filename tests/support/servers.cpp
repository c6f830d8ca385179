/*
 * Joins the stepping of frames to real network traffic, by letting transfers and background jobs
 * end before the condition is looked at, the first time included.
 */
#include "tests/support/servers.h"

#include "engine/core/background_job.h"
#include "service/core/build_config.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/world.h"

namespace {

void LetNetworkFinish() {
  HttpTransfer::WaitForAll(std::chrono::minutes(1));
  BackgroundJobs::WaitForAll();
}

}  // namespace

void UseServers(const StandIn& servers) {
  // The folder goes when this function returns, so the file can be read only until then.
  const TemporaryFolder folder;
  Wubo::BuildConfig::Current().Override(folder.Write("config.yaml", servers.Config()));
}

int StepOnlineUntil(const std::function<bool()>& condition, float mostSeconds,
                    const std::source_location& caller) {
  return StepUntil(
      [&] {
        LetNetworkFinish();
        return condition();
      },
      mostSeconds, caller);
}

void StepOnline(float seconds, const std::source_location& caller) {
  const auto lastFrame = Time::Frame() + std::lround(seconds * Time::kFramesPerSecond);
  // The extra second keeps the time limit from striking before the last frame is reached.
  StepOnlineUntil([&] { return Time::Frame() >= lastFrame; }, seconds + 1, caller);
}
