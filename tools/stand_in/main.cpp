#include <csignal>
#include <iostream>

#include "tools/stand_in/samples.h"

namespace {

/// Often enough to see an interstitial without waiting for one.
constexpr const char* kEagerSettings = "m_interstitialPeriodShow: 20\nm_eventsUID: sample\n";
constexpr timespec kLogPeriod{.tv_sec = 0, .tv_nsec = 200'000'000};

void Print(const StandIn::Request& request) {
  std::cerr << request.method << ' ' << request.path;
  for (const auto& [name, value] : request.form) std::cerr << ' ' << name << '=' << value;
  std::cerr << '\n';
}

}  // namespace

/// Serves the sample advertisements and offers until it is interrupted. The matching settings for
/// `mall --config` go to standard output, and each request to standard error.
int main() {
  // Blocked before the server's threads start, so that they inherit that and only this one hears them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  StandIn standIn;
  ServeSamples(standIn);
  std::cout << standIn.Config() << kEagerSettings << std::flush;
  std::cerr << "Standing in at " << standIn.Address() << " until Ctrl+C\n";

  for (size_t printed = 0; sigtimedwait(&endings, nullptr, &kLogPeriod) < 0;) {
    for (const auto requests = standIn.Requests(); printed < requests.size(); ++printed)
      Print(requests[printed]);
  }
}
